// The player's language from the locale settings, by the table that the launcher's test reads too
// (tests/data/player-languages.txt), so that the programs and the launcher choose alike.

#include "platform/Translations.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>

#include <string>

TEST(PlayerLanguage, FollowsTheLocaleSettingsAsTheLauncherDoes)
{
    QFile table(QStringLiteral(MIREL_SOURCE_DIR "/tests/data/player-languages.txt"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&table);
    QStringList offer;
    bool any = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // An offer line holds for all the cases after it until the next offer line replaces it.
        // Any other line starts with the expected language, followed by settings in the form
        // NAME=value.
        if (words.front() == QLatin1String("offer")) {
            offer = words.mid(1);
            continue;
        }
        ASSERT_FALSE(offer.isEmpty()) << "the table names the languages on offer before its cases";
        QMap<QString, QString> environment;
        // The text is split at the first equals sign only, so a value that has one itself stays
        // whole.
        for (const QString& assignment : words.mid(1))
            environment.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
        // English is the language of the programs' own texts and needs no translation, so the
        // function answers it with an empty string where the table says "en".
        const QString expected = words.front() == QLatin1String("en") ? QString() : words.front();
        const QString chosen = ChoosePlayerLanguage(
            offer, [&](const char* name) { return environment.value(QString::fromLatin1(name)); });
        EXPECT_EQ(chosen.toStdString(), expected.toStdString()) << line.toStdString();
        any = true;
    }
    // A table of nothing but remarks and offers would otherwise pass without one case being
    // checked.
    EXPECT_TRUE(any);
}

TEST(PlayerLanguage, OnlyALanguageOnOfferIsChosen)
{
    // This builds a lookup that answers only LANG and gives an empty string for every other
    // setting. It keeps the bare pointer, so the value has to outlive it, as a string literal
    // does.
    const auto lang = [](const char* value) {
        return [value](const char* name) {
            return qstrcmp(name, "LANG") == 0 ? QString::fromLatin1(value) : QString();
        };
    };
    EXPECT_EQ(ChoosePlayerLanguage({}, lang("de_DE.UTF-8")), QString());
    EXPECT_EQ(ChoosePlayerLanguage({QStringLiteral("de_AT"), QStringLiteral("de")}, lang("de_AT.UTF-8")),
              QStringLiteral("de_AT"));
}

// A language of several countries: the player's own country first, then the language alone, then the first of the
// other countries by name, whatever order they are offered in.
TEST(PlayerLanguage, AnotherCountrysTranslationOnlyWhenTheLanguageHasNoneOfItsOwn)
{
    struct Case {
        QStringList offer;
        const char* locale;
        const char* chosen;
    };
    // For pt_AO there is neither pt_AO nor pt on offer, so the first name in order wins: pt_BR,
    // although pt_PT is offered first. A plain pt on offer beats pt_BR for a player from Portugal.
    // The ptx case shows that the language must match as a whole and not just by its first
    // letters.
    const Case cases[] = {
        {{"pt_PT", "pt_BR"}, "pt_PT.UTF-8", "pt_PT"},
        {{"pt_PT", "pt_BR"}, "pt_AO.UTF-8", "pt_BR"},
        {{"pt_PT", "pt_BR"}, "pt", "pt_BR"},
        {{"pt_BR", "pt"}, "pt_PT.UTF-8", "pt"},
        {{"pt_BR"}, "ptx_BR.UTF-8", ""},
        {{"de_AT"}, "de_DE.UTF-8", "de_AT"},
    };
    for (const Case& c : cases) {
        const auto environment = [&](const char* name) {
            return qstrcmp(name, "LANG") == 0 ? QString::fromLatin1(c.locale) : QString();
        };
        EXPECT_EQ(ChoosePlayerLanguage(c.offer, environment).toStdString(), std::string(c.chosen))
            << c.locale << " with " << c.offer.join(QLatin1Char(' ')).toStdString() << " on offer";
    }
}

// Qt's own translation of a language with a country, under either name Qt may give it.
TEST(PlayerLanguage, QtsOwnTranslationIsFoundWithOrWithoutItsCountry)
{
    // One real translation file is copied under every name in the table, because QTranslator
    // refuses a file without valid contents. What language it holds does not matter here, only
    // which name gets loaded.
    QFile real(QtTranslationsFolder() + QStringLiteral("/qtbase_de.qm"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly)) << "Qt's translations are missing (package qt6-translations-l10n)";
    const QByteArray qm = real.readAll();
    struct Case {
        QStringList files;
        const char* language;
        const char* found;  // the file loaded, "" for none
    };
    const Case cases[] = {
        {{"qtbase_pt_BR.qm"}, "pt_BR", "qtbase_pt_BR.qm"},
        {{"qtbase_pt.qm"}, "pt_BR", "qtbase_pt.qm"},
        {{"qtbase_pt.qm", "qtbase_pt_BR.qm"}, "pt_BR", "qtbase_pt_BR.qm"},
        {{"qtbase_pt_PT.qm"}, "pt_BR", ""},
        {{"qtbase_nl.qm"}, "nl", "qtbase_nl.qm"},
        {{"qtbase_nl.qm"}, "", ""},
    };
    for (const Case& c : cases) {
        // Each case has its own folder, so a file from an earlier case cannot be the one that is
        // found.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        for (const QString& name : c.files) {
            QFile file(folder.filePath(name));
            // The file is closed when this round of the loop ends, so its contents are fully
            // written before the translator opens it.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(qm) == qm.size());
        }
        QTranslator translator;
        // With both files present the one with the country wins. Another country's file is not
        // taken instead: qtbase_pt_PT.qm alone gives nothing for pt_BR. An empty language loads
        // nothing.
        const bool loaded = LoadQtTranslation(translator, QString::fromLatin1(c.language), folder.path());
        // The path is asked for only after a successful load, so a failure compares as the empty
        // name of the table.
        const QString found = loaded ? QFileInfo(translator.filePath()).fileName() : QString();
        EXPECT_EQ(found.toStdString(), std::string(c.found))
            << c.language << " with " << c.files.join(QLatin1Char(' ')).toStdString();
    }
}
