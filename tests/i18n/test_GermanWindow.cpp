// A window started in German speaks German: the locale settings as a German desktop has them, the translations
// installed as the programs install them (platform/Translations.h, here from a small German translation of the
// main window's menus), and the main window built after that shows the German captions; Qt's own texts (the buttons
// of its boxes) are German too. Its own program, since it changes the process's environment.

#include "engine/GameState.h"
#include "platform/Translations.h"
#include "ui/main/Form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>

#ifndef MIREL_FIXTURE_TRANSLATIONS
#error "MIREL_FIXTURE_TRANSLATIONS names the folder of the test's German .qm"
#endif

TEST(GermanWindow, TheMainWindowStartedInGermanShowsGermanCaptions)
{
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANGUAGE", "");
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("QUILLIMOR_TRANSLATIONS", MIREL_FIXTURE_TRANSLATIONS);
    InstallTranslations(*qApp);
    EXPECT_EQ(InstalledLanguage(), QStringLiteral("de"));

    GameState state;
    Form1 form1(state);
    form1.SetEndProgram([] {});
    form1.show();
    QStringList bar;
    for (const QAction* action : form1.menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, QStringList({QStringLiteral("&Datei"), QStringLiteral("&Optionen"), QStringLiteral("&Bestenliste"),
                                QStringLiteral("&Hilfe")}));
    const auto* turns = form1.findChild<QLabel*>(QStringLiteral("Label7"));
    ASSERT_NE(turns, nullptr);
    EXPECT_EQ(turns->text(), QStringLiteral("Züge übrig:"));
    // A text the translation does not have stays English.
    const auto* bonus = form1.findChild<QLabel*>(QStringLiteral("Label5"));
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->text(), QStringLiteral("Bonus:"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}
