// The player's language from the locale settings, by the table that the launcher's test reads too
// (tests/data/player-languages.txt), so that the programs and the launcher choose alike.

#include "platform/Translations.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTextStream>

TEST(PlayerLanguage, FollowsTheLocaleSettingsAsTheLauncherDoes)
{
    QFile table(QStringLiteral(MIREL_SOURCE_DIR "/tests/data/player-languages.txt"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&table);
    bool any = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QMap<QString, QString> environment;
        for (const QString& assignment : words.mid(1))
            environment.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
        const QString expected = words.front() == QLatin1String("en") ? QString() : words.front();
        const QString chosen = ChoosePlayerLanguage({QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")},
                                                    [&](const char* name) {
                                                        return environment.value(QString::fromLatin1(name));
                                                    });
        EXPECT_EQ(chosen.toStdString(), expected.toStdString()) << line.toStdString();
        any = true;
    }
    EXPECT_TRUE(any);
}

TEST(PlayerLanguage, OnlyALanguageOnOfferIsChosen)
{
    const auto lang = [](const char* value) {
        return [value](const char* name) { return qstrcmp(name, "LANG") == 0 ? QString::fromLatin1(value) : QString(); };
    };
    EXPECT_EQ(ChoosePlayerLanguage({}, lang("de_DE.UTF-8")), QString());
    EXPECT_EQ(ChoosePlayerLanguage({QStringLiteral("de_AT"), QStringLiteral("de")}, lang("de_AT.UTF-8")),
              QStringLiteral("de_AT"));
}
