// The application told to quit while a correct answer's pause is running (the main window closed by its frame, the
// session ending): no event loop runs any more, and the rest of the pause must still not spin the processor.
// A program of its own, because the application stays in its quitting state once told.

#include "support/Fakes.h"
#include "support/Form1Rig.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {
class RunningClock final : public TimeSource {
public:
    RunningClock() { elapsed_.start(); }
    double TimeOfDay() override
    {
        ++reads;
        return 3600.0 + static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
    }
    int reads = 0;

private:
    QElapsedTimer elapsed_;
};

TEST(GamePlayQuit, QuittingDuringThePauseDoesNotSpin)
{
    ScopedWorkDir dir;
    dir.Write("mirel.qtn", "Is this the first question?\r\nyes\r\nno\r\nmaybe\r\nnever\r\n"
                           "Is this the second question?\r\nyes\r\nno\r\nmaybe\r\nnever\r\n");
    RunningClock clock;
    FakeRandom random;
    random.fallback = 0.999;
    Form1Rig rig(clock, random);
    static_cast<QPushButton*>(rig.form.ControlWidget(Control::btnBegin))->click();

    QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    const int before = clock.reads;
    QElapsedTimer took;
    took.start();
    static_cast<QPushButton*>(rig.form.ControlWidget(Control::btnAnswer, 1))->click();
    const int reads = clock.reads - before;
    std::printf("[ figures  ] pause with the application quitting: %lld ms, %d clock reads\n",
                static_cast<long long>(took.elapsed()), reads);
    EXPECT_EQ(rig.state.score, 150);
    EXPECT_LT(reads, 50);
}
}  // namespace
