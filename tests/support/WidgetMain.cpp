// main() for widget tests: one QApplication in the Fusion style with the English plural forms, as the game runs, and
// a bound on each test (support/Watchdog.h).

#include "platform/Translations.h"
#include "support/Watchdog.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Widget tests never need a screen, also when CTest lists their cases.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns on every start without a runtime folder; give it a private one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        static QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    // The player's preferences (the editor's size and recent files) go to a folder of the run's own, never to the
    // real ~/.config.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    // As the game does: one face in every window, at the platform's size where the design gives none.
    QApplication::setFont(WithDesignFace(QApplication::font()));
    // As every program: a text that counts reads "1 record", "2 records".
    InstallEnglishForms(app);
    const TestWatchdog watchdog;
    return RUN_ALL_TESTS();
}
