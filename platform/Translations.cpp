/*
 * Picks the player's language from the environment and the translation files on hand, then stacks
 * translators on the application: English plural forms at the bottom, the program's own texts
 * above them, Qt's texts last. InstallTranslations drives this, and the chosen language is
 * recorded for InstalledLanguage only once the program's own translation is in place. The
 * application object must exist first, since the installed folder is found from its path and it
 * owns the translators.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
QString installedLanguage;

bool IsUntranslatedLocale(const QString& locale)
{
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}

// "de_AT.UTF-8@euro" -> "de_AT"; "de-AT" -> "de_AT".
QString WithoutEncoding(QString name)
{
    // left() returns the whole string for a negative length, so a name without "@" or "." passes
    // through uncut.
    name = name.left(name.indexOf(QLatin1Char('@'))).left(name.indexOf(QLatin1Char('.')));
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}
}  // namespace

QString ChoosePlayerLanguage(const QStringList& available,
                             const std::function<QString(const char* name)>& environment)
{
    // An empty variable counts as unset: an empty LC_ALL with LANG="de_DE.UTF-8" gives the German
    // locale.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    if (IsUntranslatedLocale(locale))
        return QString();
    QStringList wanted = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The locale comes last, so it serves only when nothing in LANGUAGE matched.
    wanted << locale;
    for (const QString& entry : wanted) {
        const QString full = WithoutEncoding(entry);
        const QString language = full.section(QLatin1Char('_'), 0, 0).toLower();
        // With "fr:en:de" and no French file, the search stops here and German is never tried.
        if (language == QLatin1String("en"))
            return QString();
        for (const QString& candidate : {full, language}) {
            if (available.contains(candidate))
                return candidate;
        }
        // Another country's translation serves better than none; the first by name, as the launcher's folders sort.
        if (language.isEmpty())
            continue;
        QStringList variants;
        for (const QString& offered : available)
            if (offered.startsWith(language + QLatin1Char('_')))
                variants << offered;
        if (!variants.isEmpty()) {
            variants.sort();
            return variants.front();
        }
    }
    return QString();
}

QString InstalledDataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillimor"));
}

QString TranslationsFolder()
{
    const QString given = qEnvironmentVariable("QUILLIMOR_TRANSLATIONS");
    if (!given.isEmpty())
        return given;
    return InstalledDataFolder() + QStringLiteral("/translations");
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool LoadQtTranslation(QTranslator& translator, const QString& language, const QString& folder)
{
    // QTranslator tries the name as given, then without its last "_" part: qtbase_pt_BR.qm, then qtbase_pt.qm.
    return !language.isEmpty() && translator.load(QStringLiteral("qtbase_") + language, folder);
}

bool InstallEnglishForms(QCoreApplication& app)
{
    // The application is the parent and deletes the translator with itself; one that failed is
    // deleted at once.
    auto* english = new QTranslator(&app);
    if (!english->load(QStringLiteral(":/quillimor/translations/quillimor_en.qm")) ||
        !QCoreApplication::installTranslator(english)) {
        delete english;
        return false;
    }
    return true;
}

void InstallTranslations(QCoreApplication& app)
{
    // The translator installed last is asked first: the player's language, then English for what it lacks.
    InstallEnglishForms(app);
    const QDir folder(TranslationsFolder());
    QStringList available;
    // Matched by hand: a name filter would compile a regular expression at every start, for a folder of a few files.
    const QLatin1String prefix("quillimor_"), suffix(".qm");
    for (const QString& file : folder.entryList(QDir::Files | QDir::Readable)) {
        // The strict size test leaves at least one character for the language: "quillimor_.qm" is
        // passed over, "quillimor_de.qm" gives "de".
        if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) && file.endsWith(suffix))
            available << file.mid(prefix.size()).chopped(suffix.size());
    }
    const QString language =
        ChoosePlayerLanguage(available, [](const char* name) { return qEnvironmentVariable(name); });
    if (language.isEmpty())
        return;
    auto* own = new QTranslator(&app);
    if (!own->load(QStringLiteral("quillimor_") + language, folder.path()) ||
        !QCoreApplication::installTranslator(own)) {
        delete own;
        return;
    }
    // Set only here, so a file that fails to load leaves InstalledLanguage empty.
    installedLanguage = language;
    // Qt's texts are optional: a failure here keeps the program's own translation.
    auto* qt = new QTranslator(&app);
    if (!LoadQtTranslation(*qt, language) || !QCoreApplication::installTranslator(qt))
        delete qt;
}

QString InstalledLanguage() { return installedLanguage; }
