// main() for the unit tests: one QCoreApplication with the English plural forms installed, as every program has them,
// so that a text that counts reads "1 record" and "2 records" here too; and a bound on each test (support/Watchdog.h).

#include "platform/Translations.h"
#include "support/Watchdog.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    if (!InstallEnglishForms(app)) {
        std::fputs("the English plural forms cannot be installed\n", stderr);
        return 1;
    }
    const TestWatchdog watchdog;
    return RUN_ALL_TESTS();
}
