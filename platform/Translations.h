#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;
class QTranslator;

// The player's language, the way gettext programs choose it: LANGUAGE (a list such as "fr:de") before the locale
// of messages (the first of LC_ALL, LC_MESSAGES and LANG that is set), except where that locale is C or POSIX, or
// none is set: that means English whatever LANGUAGE says. (Qt's own list of UI languages would take LANGUAGE even
// under LC_ALL=C, where every other program of the desktop speaks English.) Each entry is tried as language and
// country ("de_AT"), then as the language alone ("de"), then as that language of another country, the first of
// `available` by name (so "pt_PT" and "pt" find "pt_BR"); an entry that matches nothing is passed over, and English
// ("en") ends the search. Returns one of `available`, or "" for English. scripts/quillimor-launch chooses the files
// it seeds by the same rule.
QString ChoosePlayerLanguage(const QStringList& available,
                             const std::function<QString(const char* name)>& environment);

// Installs the English plural forms into `app`: the code's texts that count say "%n record(s)", and only a
// translation gives each number its form ("1 record", "2 records"), English included. They are built into the
// library, so every program and test can have them; InstallTranslations installs them first, beneath the player's
// language. False only when Qt refuses them.
bool InstallEnglishForms(QCoreApplication& app);

// Qt's own translations, as Debian's qt6-translations-l10n installs them.
QString QtTranslationsFolder();

// Loads Qt's own translation of `language` ("de", "pt_BR") from `folder` into `translator`: qtbase_<language>.qm,
// or, where Qt has the language only without its country, that one (qtbase_pt.qm for "pt_BR"). False when there is
// neither.
bool LoadQtTranslation(QTranslator& translator, const QString& language,
                       const QString& folder = QtTranslationsFolder());

// Installs the English plural forms (InstallEnglishForms), then the translations of the player's language into
// `app`: the program's own (quillimor_<lang>.qm) and Qt's (LoadQtTranslation, for the buttons of its boxes and its
// file dialog), both when they exist. The program's come from $QUILLIMOR_TRANSLATIONS when that is set (tests point
// it at the build tree), otherwise from <the program's folder>/../share/quillimor/translations. Where no translation
// exists the program stays in English, without a word.
void InstallTranslations(QCoreApplication& app);

// The language InstallTranslations chose, as "de"; "" for English or before it ran.
QString InstalledLanguage();

// Where InstallTranslations looks for the program's translations.
QString TranslationsFolder();

// The installed data of the programs: <the program's folder>/../share/quillimor, as under /usr or build/stage.
QString InstalledDataFolder();
