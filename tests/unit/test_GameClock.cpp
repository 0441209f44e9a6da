// The game clock: the end time and the seconds left rounded half to even, the five labels of the top bar, the
// bonus factors, the end of a game by time with a bonus that can be negative, and games across midnight.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Harness : GameRig {
    ScopedWorkDir dir;
    int endings = 0;

    explicit Harness(int16_t length, double start)
    {
        st.scoreFile = QStringLiteral("mirel.scr");
        st.turnsPerGame = 10;
        st.gameLength = length;
        std::vector<Record> bank;
        for (int k = 1; k <= 3; ++k)
            bank.push_back({QStringLiteral("Clock question %1?").arg(k), "right", "wrong 1", "wrong 2", "wrong 3"});
        LoadBank(bank);
        random.fallback = 0.999;
        screen.onDoEvents = [this] { ++endings; };
        clock.now = start;
        game.btnBegin_Click();
    }
    QStringList TopBar() const
    {
        QStringList bar;
        for (Control c : {Control::lblmin, Control::lblsec, Control::lblScore, Control::lblTurnsLeft,
                          Control::lblBonus})
            bar << screen.Caption(c);
        return bar;
    }
};

struct TickCase {
    const char* name;
    int16_t length;
    double start;
    int32_t endTime;
    double tickAt;
    int16_t secondsLeft;
    QStringList bar;  // what the tick shows: minutes, seconds, score, turns left, bonus
    bool ends;
};
void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class ClockTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(ClockTick, ShowsTheTimeLeftAndTheBonus)
{
    const TickCase& c = GetParam();
    Harness h(c.length, c.start);
    EXPECT_EQ(h.st.endTime, c.endTime);
    QStringList atTheEnd;
    h.screen.onDoEvents = [&] {
        ++h.endings;
        atTheEnd = h.TopBar();  // EndGame's first step, before it clears the labels
    };
    h.clock.now = c.tickAt;
    h.game.Timer1_Timer();
    EXPECT_EQ(h.st.secondsLeft, c.secondsLeft);
    EXPECT_EQ(QString::number(h.st.timeBonus), c.bar[4]);
    if (!c.ends) {
        EXPECT_EQ(h.TopBar(), c.bar);
        EXPECT_EQ(h.st.clockRunning, 1);
        EXPECT_EQ(h.endings, 0);
    } else {
        EXPECT_EQ(atTheEnd, c.bar);
        // The end clears the time, turns and bonus again; the score label shows the score with the bonus.
        EXPECT_EQ(h.TopBar(), QStringList({"", "", c.bar[4], "", ""}));
        EXPECT_EQ(h.st.clockRunning, 0);
        EXPECT_EQ(h.endings, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clock, ClockTick,
    ::testing::Values(
        TickCase{"ThreeMinutesAt100_3", 180, 100.3, 280, 101.3, 179, {"2", "59", "0", "10", "8950"}, false},
        TickCase{"FirstTickOfAMinute", 60, 500.0, 560, 501.0, 59, {"0", "59", "0", "10", "29500"}, false},
        TickCase{"FiveMinutes", 300, 10.0, 310, 11.0, 299, {"4", "59", "0", "10", "4485"}, false},
        TickCase{"TenMinutes", 600, 10.0, 610, 11.0, 599, {"9", "59", "0", "10", "2995"}, false},
        TickCase{"EndTimeHalfRoundsDownToEven", 180, 100.5, 280, 100.5, 180, {"3", "0", "0", "10", "9000"}, false},
        TickCase{"EndTimeHalfRoundsUpToEven", 180, 101.5, 282, 102.0, 180, {"3", "0", "0", "10", "9000"}, false},
        TickCase{"SecondsHalfRoundsToEven", 180, 100.0, 280, 101.5, 178, {"2", "58", "0", "10", "8900"}, false},
        TickCase{"OneSecondLeft", 60, 0.0, 60, 59.0, 1, {"0", "1", "0", "10", "500"}, false},
        TickCase{"HalfASecondLeftIsTheEnd", 60, 0.0, 60, 59.5, 0, {"0", "0", "0", "10", "0"}, true},
        TickCase{"ExactlyTheEnd", 60, 0.0, 60, 60.0, 0, {"0", "0", "0", "10", "0"}, true},
        TickCase{"OneSecondLateGivesMinus500", 60, 0.0, 60, 61.0, -1, {"-1", "-1", "0", "10", "-500"}, true},
        TickCase{"LateInALongGame", 600, 0.0, 600, 601.2, -1, {"-1", "-1", "0", "10", "-5"}, true},
        // Minutes are rounded down, the seconds carry the sign.
        TickCase{"AMinuteAndASecondLate", 60, 0.0, 60, 121.0, -61, {"-2", "-1", "0", "10", "-30500"}, true},
        // Past midnight the time of day counts on, so a game begun late in the day counts down as usual.
        TickCase{"AcrossMidnight", 180, 86390.0, 86570, 86400.2, 170, {"2", "50", "0", "10", "8500"}, false},
        TickCase{"EndsAfterMidnight", 60, 86380.0, 86440, 86440.3, 0, {"0", "0", "0", "10", "0"}, true}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

TEST(Clock, ScoreAndTurnsLeftFollowThePlay)
{
    Harness h(180, 0.0);
    h.game.lep2_Click(0);       // caught while peeking: 100 points, shown by the next tick
    EXPECT_EQ(h.screen.Caption(Control::lblScore), "");
    h.game.btnAnswer_Click(1);  // right: 150 points, the next question after the pause
    h.clock.now += 1.0;
    h.game.Timer1_Timer();
    EXPECT_EQ(h.screen.Caption(Control::lblScore), "250");
    EXPECT_EQ(h.screen.Caption(Control::lblTurnsLeft), "9");
    h.st.turnsPerGame = 5;  // lowered in the Options window during the game
    h.st.turnsUsed = 7;
    h.game.Timer1_Timer();
    EXPECT_EQ(h.screen.Caption(Control::lblTurnsLeft), "-2");
}

TEST(Clock, ALengthChangedDuringTheGameChangesTheFactorNotTheEndTime)
{
    Harness h(600, 0.0);
    h.clock.now = 1.0;
    h.st.gameLength = 60;  // the Options window is open during the game
    h.game.Timer1_Timer();
    EXPECT_EQ(h.st.endTime, 600);
    EXPECT_EQ(h.st.secondsLeft, 599);
    EXPECT_EQ(h.st.timeBonus, 599 * 500);  // beyond 16 bits, well inside 32
    EXPECT_EQ(h.screen.Caption(Control::lblBonus), "299500");
    h.st.gameLength = 120;  // a length with no factor leaves the bonus as it was
    h.clock.now = 2.0;
    h.game.Timer1_Timer();
    EXPECT_EQ(h.st.timeBonus, 599 * 500);
    EXPECT_EQ(h.screen.Caption(Control::lblmin), "9");
    EXPECT_EQ(h.screen.Caption(Control::lblsec), "58");
}

TEST(Clock, WithoutAGameOnlyTheAnimationRuns)
{
    Harness h(180, 0.0);
    h.st.highScoreCheck = 0;
    h.game.EndGame();
    ASSERT_EQ(h.endings, 1);
    h.screen.SetCaption(Control::lblScore, 0, "final");
    h.clock.now = 5000.0;  // long after the end time
    h.random.taken = 0;
    h.game.Timer1_Timer();
    EXPECT_EQ(h.endings, 1);
    EXPECT_EQ(h.TopBar(), QStringList({"", "", "final", "", ""}));
    EXPECT_EQ(h.random.taken, 1);  // the animation's one number
}

TEST(Clock, TheEndByTimeAddsTheBonusOfThatTickOnce)
{
    Harness h(60, 0.0);
    h.game.btnAnswer_Click(1);
    h.clock.now = 61.4;
    h.game.Timer1_Timer();
    EXPECT_EQ(h.endings, 1);
    EXPECT_EQ(h.screen.Caption(Control::lblScore), QString::number(150 - 500));
    h.clock.now = 62.4;
    h.game.Timer1_Timer();
    EXPECT_EQ(h.endings, 1);
    EXPECT_EQ(h.screen.Caption(Control::lblScore), QString::number(150 - 500));
}
}  // namespace
