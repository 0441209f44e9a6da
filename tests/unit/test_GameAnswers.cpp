// Judging answers, scoring, the pause after a correct answer and the end of a game, including every way a timer
// tick or a menu command can cut into the answer handler while it lets events in: each game ends exactly once, with
// its bonus added once and the high-score check only for a normal end.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
struct Harness : GameRig {
    ScopedWorkDir dir;  // anything the game writes stays in here
    // What the caller of EndGame asked for, seen at EndGame's first step (where it lets events in): one entry per
    // EndGame, 1 for a normal end with the high-score check, 0 for an abort.
    std::vector<int> endings;
    std::function<void()> duringEndGame;  // fired once, at the next EndGame's first step
    int pauses = 0;
    std::function<void()> duringPause;  // fired once, inside the next pause

    Harness(const std::vector<Record>& bank, int16_t turns = 10, int16_t length = 180)
    {
        st.scoreFile = QStringLiteral("mirel.scr");
        st.turnsPerGame = turns;
        st.gameLength = length;
        LoadBank(bank);
        clock.now = 1000.0;
        random.fallback = 0.999;
        screen.onDoEvents = [this] {
            endings.push_back(st.highScoreCheck);
            if (auto hook = std::exchange(duringEndGame, nullptr))
                hook();
        };
        screen.onWait = [this](double seconds) {
            if (seconds > 0.5)  // a pause first asks for at least half a second; what follows is what is left
                ++pauses;
            if (auto hook = std::exchange(duringPause, nullptr))
                hook();
            clock.now += seconds;
        };
    }
    int16_t Button(bool right) const
    {
        for (int16_t i = 1; i <= 4; ++i)
            if (screen.IsVisible(Control::btnAnswer, i) && (game.AnswerShown(i) == st.correctAnswer) == right)
                return i;
        return 0;
    }
    void Tick(double seconds = 1.0)
    {
        clock.now += seconds;
        game.Timer1_Timer();
    }
    QString ShownScore() const { return screen.Caption(Control::lblScore); }
    void ExpectNoGameOnScreen() const
    {
        EXPECT_EQ(st.clockRunning, 0);
        EXPECT_EQ(st.questionFresh, 0);
        EXPECT_FALSE(screen.IsVisible(Control::Frame2));
        EXPECT_TRUE(screen.IsVisible(Control::btnBegin));
        EXPECT_TRUE(screen.IsEnabled(Control::Command1));
        for (Control c : {Control::lblmin, Control::lblsec, Control::lblTurnsLeft, Control::lblBonus,
                          Control::lblMessage})
            EXPECT_EQ(screen.Caption(c), "");
    }
};

TEST(Answers, APerfectTenTurnGame)
{
    Harness h(NumberedBank(12));
    h.game.btnBegin_Click();
    QStringList asked;
    int32_t lastBonus = 0;
    for (int turn = 1; turn <= 10; ++turn) {
        h.Tick();
        lastBonus = h.st.timeBonus;
        ASSERT_EQ(h.st.clockRunning, 1) << turn;
        EXPECT_EQ(h.screen.Caption(Control::lblTurnsLeft), QString::number(11 - turn));
        asked << h.st.currentQuestion;
        h.game.btnAnswer_Click(h.Button(true));
        if (turn < 10) {
            EXPECT_EQ(h.st.score, 150 * turn);
            EXPECT_EQ(h.ShownScore(), QString::number(150 * turn));
            EXPECT_EQ(h.st.potCount, turn);
        }
    }
    EXPECT_EQ(asked.size(), 10);
    asked.removeDuplicates();
    EXPECT_EQ(asked.size(), 10);
    // Ten ticks and nine pauses of two seconds: 28 seconds of a 3-minute game, the last tick showing 152 left.
    EXPECT_EQ(h.pauses, 9);
    EXPECT_EQ(lastBonus, 152 * 50);
    EXPECT_EQ(h.ShownScore(), QString::number(1500 + 152 * 50));
    EXPECT_EQ(h.st.correctCount, 10);
    EXPECT_EQ(h.st.turnsUsed, 10);
    EXPECT_EQ(h.st.potCount, 10);
    EXPECT_EQ(h.screen.CountVisible(Control::Gold, 15), 10);
    EXPECT_TRUE(h.screen.IsVisible(Control::Leprechaun));
    EXPECT_TRUE(h.screen.messageBoxes.empty());
    EXPECT_EQ(h.endings, std::vector<int>({1}));
    EXPECT_EQ(h.st.highScoreCheck, 0);
    h.ExpectNoGameOnScreen();
}

// A right first answer is worth 1500 / turns; on the last turn the game then ends and adds the time bonus. The score
// is 32 bits wide and stops at its largest value instead of wrapping round to a negative one.
struct PointsCase {
    const char* name;
    int16_t turns;
    int16_t turnsUsed;  // before the answer
    int32_t before;     // the score before the answer
    int32_t bonus;      // what the last tick left as the time bonus
    int32_t after;      // the score the label shows
};
void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.name; }

class RightFirstAnswer : public ::testing::TestWithParam<PointsCase> {};

TEST_P(RightFirstAnswer, AddsItsPointsAndOnTheLastTurnTheBonus)
{
    const PointsCase& c = GetParam();
    Harness h(NumberedBank(3), c.turns);
    h.game.NewGame();
    h.st.turnsUsed = c.turnsUsed;
    h.st.score = c.before;
    h.st.timeBonus = c.bonus;
    h.game.btnAnswer_Click(h.Button(true));
    EXPECT_EQ(h.st.score, c.after);
    EXPECT_EQ(h.ShownScore(), QString::number(c.after));
    EXPECT_EQ(h.st.clockRunning, c.turnsUsed + 1 < c.turns ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RightFirstAnswer,
    ::testing::Values(PointsCase{"FiveTurns", 5, 0, 0, 0, 300}, PointsCase{"TenTurns", 10, 0, 0, 0, 150},
                      PointsCase{"FifteenTurns", 15, 0, 0, 0, 100},
                      PointsCase{"SevenTurnsRoundDown", 7, 0, 0, 0, 214},
                      PointsCase{"LastTurnAddsTheBonus", 5, 4, 1200, 5000, 6500},
                      PointsCase{"PointsStopTheScoreAtTheLargest32BitValue", 5, 0, INT32_MAX - 100, 0, INT32_MAX},
                      PointsCase{"BonusStopsTheScoreAtTheLargest32BitValue", 5, 4, INT32_MAX - 1000, 5000,
                                 INT32_MAX}),
    [](const ::testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

TEST(Answers, WrongThenRight)
{
    Harness h(NumberedBank(5));
    h.game.NewGame();
    h.game.btnAnswer_Click(h.Button(true));  // one pot first, so that it can be lost
    ASSERT_EQ(h.st.potCount, 1);
    const QString question = h.st.currentQuestion;
    h.random.script = {0.0, 0.0, 0.0, 0.0};  // the question comes back in a new order
    const int16_t wrong = h.Button(false);
    h.game.btnAnswer_Click(wrong);

    ASSERT_EQ(h.screen.messageBoxes.size(), 1u);
    EXPECT_EQ(h.screen.messageBoxes[0].first, "WRONG!  The correct answer is:");
    EXPECT_EQ(h.screen.messageBoxes[0].second, h.st.correctAnswer);
    EXPECT_EQ(h.st.turnsUsed, 2);
    EXPECT_EQ(h.st.questionFresh, 0);
    EXPECT_EQ(h.st.score, 150);
    EXPECT_EQ(h.st.potCount, 0);
    EXPECT_EQ(h.st.leprechaunCaught, 0);
    EXPECT_EQ(h.screen.CountVisible(Control::Gold, 15), 0);
    EXPECT_FALSE(h.screen.IsVisible(Control::Leprechaun));
    EXPECT_EQ(h.pauses, 1);  // only after the first, correct, answer
    EXPECT_EQ(h.st.currentQuestion, question);
    EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
    EXPECT_EQ(h.screen.Caption(Control::btnAnswer, 4), h.st.correctAnswer);  // reshuffled

    // Wrong again: another box, the turn is still counted once.
    h.game.btnAnswer_Click(h.Button(false));
    EXPECT_EQ(h.screen.messageBoxes.size(), 2u);
    EXPECT_EQ(h.st.turnsUsed, 2);

    h.game.btnAnswer_Click(h.Button(true));
    EXPECT_EQ(h.st.turnsUsed, 2);
    EXPECT_EQ(h.st.score, 150);  // no points
    EXPECT_EQ(h.st.correctCount, 1);
    EXPECT_EQ(h.st.potCount, 0);  // no pot
    EXPECT_EQ(h.pauses, 2);  // the next question follows after two seconds
    EXPECT_NE(h.st.currentQuestion, question);
    EXPECT_EQ(h.st.questionFresh, 1);
    EXPECT_TRUE(h.endings.empty());
}

TEST(Answers, EitherOfTwoButtonsWithTheCorrectTextIsRight)
{
    for (int16_t pick : {2, 3}) {
        // Shuffled to "Other", "Same", "Same": buttons 2 and 3 both show the correct text.
        Harness h({{"Which is the same?", "Same", "Other", "Same", ""}});
        h.random.script = {0.5, 0.0, 0.0, 0.0};
        h.game.NewGame();
        ASSERT_EQ(h.game.AnswerShown(pick), "Same");
        h.game.btnAnswer_Click(pick);
        EXPECT_TRUE(h.screen.messageBoxes.empty()) << pick;
        EXPECT_EQ(h.st.score, 150) << pick;
    }
}

TEST(Answers, TheComparisonIsExact)
{
    // Texts that differ only in case, blanks or a look-alike are wrong; markup and "&" compare as stored.
    Harness h({{"Which text exactly?", "Salt & <b>Pepper</b>", "salt & <b>pepper</b>", "Salt & <b>Pepper</b> ",
                "Salt && <b>Pepper</b>"}});
    h.random.script = {0.5, .99, .99, .99, .99};
    h.game.NewGame();
    for (int16_t i = 2; i <= 4; ++i) {
        h.random.script = {.99, .99, .99, .99};
        h.game.btnAnswer_Click(i);
        EXPECT_EQ(h.screen.messageBoxes.size(), static_cast<size_t>(i - 1)) << i;
    }
    h.game.btnAnswer_Click(1);
    EXPECT_EQ(h.screen.messageBoxes.size(), 3u);
    EXPECT_EQ(h.screen.messageBoxes.back().second, "Salt & <b>Pepper</b>");
    EXPECT_EQ(h.st.questionFresh, 1);
}

TEST(Answers, AQuestionWithAnEmptyFirstAnswerCannotBeAnsweredRight)
{
    Harness h({{"Nothing is right here?", "", "no", "nope", "never"}});
    h.game.NewGame();
    EXPECT_FALSE(h.screen.IsVisible(Control::btnAnswer, 1));
    for (int16_t i = 2; i <= 4; ++i)
        h.game.btnAnswer_Click(i);
    EXPECT_EQ(h.screen.messageBoxes.size(), 3u);
    EXPECT_EQ(h.screen.messageBoxes[0].second, "");
    EXPECT_EQ(h.st.turnsUsed, 1);
    EXPECT_EQ(h.st.score, 0);
}

TEST(Answers, RightOnTheLastTurnEndsAtOnceWithoutAPause)
{
    Harness h(NumberedBank(6), 5);
    h.game.NewGame();
    for (int turn = 1; turn < 5; ++turn) {
        h.Tick();
        h.game.btnAnswer_Click(h.Button(true));
    }
    h.Tick();
    ASSERT_EQ(h.pauses, 4);
    const int32_t bonus = h.st.timeBonus;
    h.game.btnAnswer_Click(h.Button(true));
    EXPECT_EQ(h.pauses, 4);
    EXPECT_EQ(h.endings, std::vector<int>({1}));
    EXPECT_EQ(h.ShownScore(), QString::number(1500 + bonus));
    h.ExpectNoGameOnScreen();
    // Later ticks leave the final score alone.
    h.Tick();
    EXPECT_EQ(h.ShownScore(), QString::number(1500 + bonus));
    EXPECT_EQ(h.endings.size(), 1u);
}

TEST(Answers, WrongOnTheLastTurnShowsTheBoxThenEndsWithoutAskingAgain)
{
    Harness h(NumberedBank(6), 5);
    h.game.NewGame();
    for (int turn = 1; turn < 5; ++turn) {
        h.Tick();
        h.game.btnAnswer_Click(h.Button(true));
    }
    h.Tick();
    const int32_t bonus = h.st.timeBonus;
    bool boxWhileRunning = false;
    h.screen.onMessageBox = [&] { boxWhileRunning = h.st.clockRunning == 1 && h.endings.empty(); };
    h.screen.SetCaption(Control::lblQuestion, 0, "not asked again");
    h.game.btnAnswer_Click(h.Button(false));

    EXPECT_TRUE(boxWhileRunning);  // the box first
    EXPECT_EQ(h.screen.messageBoxes.size(), 1u);
    EXPECT_EQ(h.st.potCount, 0);  // then the pots go
    EXPECT_EQ(h.screen.CountVisible(Control::Gold, 15), 0);
    EXPECT_EQ(h.endings, std::vector<int>({1}));  // then the game ends, normally
    EXPECT_EQ(h.screen.Caption(Control::lblQuestion), "not asked again");
    EXPECT_EQ(h.ShownScore(), QString::number(1200 + bonus));
    EXPECT_EQ(h.st.turnsUsed, 5);
    h.ExpectNoGameOnScreen();
}

TEST(Answers, RightAfterWrongWhenTheTurnsWereLoweredMeanwhileEndsTheGame)
{
    Harness h(NumberedBank(8), 10);
    h.game.NewGame();
    for (int turn = 1; turn <= 5; ++turn)
        h.game.btnAnswer_Click(h.Button(true));
    h.game.btnAnswer_Click(h.Button(false));
    h.st.turnsPerGame = 5;  // the Options window stays open during a game
    h.Tick();
    const int32_t bonus = h.st.timeBonus;
    h.game.btnAnswer_Click(h.Button(true));
    EXPECT_EQ(h.endings, std::vector<int>({1}));
    EXPECT_EQ(h.ShownScore(), QString::number(750 + bonus));
    h.ExpectNoGameOnScreen();
}

TEST(Answers, TheExitButtonIsDisabledWhileAQuestionIsOnScreen)
{
    Harness h(NumberedBank(4), 5);
    h.screen.SetEnabled(Control::Command1, 0, true);
    h.game.NewGame();
    EXPECT_FALSE(h.screen.IsEnabled(Control::Command1));
    bool enabledDuringBox = true, enabledDuringPause = true;
    h.screen.onMessageBox = [&] { enabledDuringBox = h.screen.IsEnabled(Control::Command1); };
    h.duringPause = [&] { enabledDuringPause = h.screen.IsEnabled(Control::Command1); };
    h.game.btnAnswer_Click(h.Button(false));
    EXPECT_FALSE(enabledDuringBox);
    EXPECT_FALSE(h.screen.IsEnabled(Control::Command1));  // asked again
    h.game.btnAnswer_Click(h.Button(true));
    EXPECT_FALSE(enabledDuringPause);
    EXPECT_FALSE(h.screen.IsEnabled(Control::Command1));  // the next question
    h.st.highScoreCheck = 0;
    h.game.EndGame();
    EXPECT_TRUE(h.screen.IsEnabled(Control::Command1));
}

TEST(Answers, DuringThePauseTheQuestionIsHiddenAndEventsAreDelivered)
{
    Harness h(NumberedBank(4));
    h.game.NewGame();
    bool frameShown = true, buttonShown = true;
    int poses = 0;
    h.duringPause = [&] {
        frameShown = h.screen.IsVisible(Control::Frame2);
        buttonShown = h.screen.CountVisible(Control::btnAnswer, 5) > 0;
        const int before = h.random.taken;
        h.Tick(0.0);  // the leprechaun keeps dancing meanwhile
        poses = h.random.taken - before;
    };
    h.game.btnAnswer_Click(h.Button(true));
    EXPECT_FALSE(frameShown);
    EXPECT_FALSE(buttonShown);
    EXPECT_EQ(poses, 1);
    EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
    EXPECT_TRUE(h.screen.IsVisible(Control::lblQuestion));
}

TEST(Answers, AGameEndedByTheCommandsGetsNoHighScoreCheck)
{
    for (void (Game::*command)() : {&Game::mnuGameLength_Click, &Game::mnuQuiz_Click}) {
        Harness h(NumberedBank(4));
        h.st.questionFile = h.dir.Path("missing.qtn");  // the reload after the chooser keeps the bank
        h.game.NewGame();
        h.Tick();
        h.game.btnAnswer_Click(h.Button(true));
        (h.game.*command)();
        EXPECT_EQ(h.endings, std::vector<int>({0}));
        EXPECT_EQ(h.ShownScore(), QString::number(150 + 179 * 50));
        h.ExpectNoGameOnScreen();
        // Once more after the game: no bonus again.
        (h.game.*command)();
        EXPECT_EQ(h.endings, std::vector<int>({0, 0}));
        EXPECT_EQ(h.ShownScore(), QString::number(150 + 179 * 50));
    }
}

// The interruptions that can reach the answer handler while it waits.

TEST(Reentrancy, TheClockRunsOutDuringThePause)
{
    Harness h(NumberedBank(6), 10, 60);
    h.game.NewGame();
    h.Tick();
    const QString question = h.st.currentQuestion;
    const int16_t pool = h.st.drawPool;
    h.duringPause = [&] {
        h.clock.now = h.st.endTime + 0.2;
        h.game.Timer1_Timer();
    };
    h.game.btnAnswer_Click(h.Button(true));

    EXPECT_EQ(h.endings, std::vector<int>({1}));
    EXPECT_EQ(h.st.timeBonus, 0);
    EXPECT_EQ(h.ShownScore(), "150");
    // No further question after the pause.
    EXPECT_EQ(h.st.currentQuestion, question);
    EXPECT_EQ(h.st.drawPool, pool);
    h.ExpectNoGameOnScreen();
    EXPECT_EQ(h.st.potCount, 1);  // the pots of the last moment stay
}

TEST(Reentrancy, TheClockRunsOutWhileTheWrongAnswerBoxIsOpen)
{
    Harness h(NumberedBank(6), 10, 60);
    h.game.NewGame();
    h.game.btnAnswer_Click(h.Button(true));
    h.screen.SetCaption(Control::lblQuestion, 0, "not asked again");
    h.screen.onMessageBox = [&] {
        h.clock.now = h.st.endTime + 0.7;  // more than half a second late: one second less than nothing
        h.game.Timer1_Timer();
    };
    h.game.btnAnswer_Click(h.Button(false));

    EXPECT_EQ(h.endings, std::vector<int>({1}));
    EXPECT_EQ(h.st.timeBonus, -500);
    EXPECT_EQ(h.ShownScore(), QString::number(150 - 500));
    // The handler still finishes its wrong answer: the pots go, and the question is not shown again.
    EXPECT_EQ(h.st.potCount, 0);
    EXPECT_EQ(h.screen.CountVisible(Control::Gold, 15), 0);
    EXPECT_FALSE(h.screen.IsVisible(Control::Leprechaun));
    EXPECT_EQ(h.screen.Caption(Control::lblQuestion), "not asked again");
    h.ExpectNoGameOnScreen();
}

TEST(Reentrancy, BeginNewGameDuringThePause)
{
    Harness h(NumberedBank(6));
    h.game.NewGame();
    h.game.btnAnswer_Click(h.Button(true));
    h.Tick();
    QString newGamesFirst;
    h.duringPause = [&] {
        h.game.mnuBegin_Click();
        newGamesFirst = h.st.currentQuestion;
        EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
    };
    h.game.btnAnswer_Click(h.Button(true));

    // The new game runs; when the pause is over the handler draws another question in place of its first one.
    EXPECT_TRUE(h.endings.empty());
    EXPECT_EQ(h.st.clockRunning, 1);
    EXPECT_EQ(h.st.score, 0);
    EXPECT_EQ(h.st.turnsUsed, 0);
    EXPECT_EQ(h.st.potCount, 0);
    EXPECT_EQ(h.screen.CountVisible(Control::Gold, 15), 0);
    EXPECT_FALSE(newGamesFirst.isEmpty());
    EXPECT_NE(h.st.currentQuestion, newGamesFirst);
    EXPECT_EQ(h.st.drawPool, 4);
    EXPECT_EQ(h.st.questionFresh, 1);
    EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
    EXPECT_TRUE(h.screen.IsVisible(Control::lblQuestion));
    EXPECT_FALSE(h.screen.IsVisible(Control::btnBegin));
    EXPECT_FALSE(h.screen.IsEnabled(Control::Command1));
    // The new game plays on normally.
    h.game.btnAnswer_Click(h.Button(true));
    EXPECT_EQ(h.st.score, 150);
    EXPECT_EQ(h.st.turnsUsed, 1);
}

struct AbortCommand {
    const char* name;
    void (Game::*command)();
    const char* opened;
};
void PrintTo(const AbortCommand& c, std::ostream* os) { *os << c.name; }

class CommandDuringThePause : public ::testing::TestWithParam<AbortCommand> {};

TEST_P(CommandDuringThePause, EndsTheGameOnceWithoutTheHighScoreCheck)
{
    Harness h(NumberedBank(6));
    h.st.questionFile = h.dir.Path("missing.qtn");
    h.game.NewGame();
    h.Tick();
    const QString question = h.st.currentQuestion;
    h.duringPause = [&] { (h.game.*GetParam().command)(); };
    h.game.btnAnswer_Click(h.Button(true));

    EXPECT_EQ(h.endings, std::vector<int>({0}));
    EXPECT_TRUE(h.screen.log.contains(GetParam().opened));
    EXPECT_EQ(h.ShownScore(), QString::number(150 + 179 * 50));
    EXPECT_EQ(h.st.currentQuestion, question);
    h.ExpectNoGameOnScreen();
}

INSTANTIATE_TEST_SUITE_P(Reentrancy, CommandDuringThePause,
                         ::testing::Values(AbortCommand{"GameLength", &Game::mnuGameLength_Click, "OpenOptions"},
                                           AbortCommand{"NewQuestions", &Game::mnuQuiz_Click, "RunChooser"}),
                         [](const ::testing::TestParamInfo<AbortCommand>& info) {
                             return std::string(info.param.name);
                         });

TEST(Reentrancy, ATickThatEndsTheGameWhileTheLastAnswerEndsItToo)
{
    // The last answer's EndGame lets events in; the tick delivered there finds the time up as well.
    // (Four correct first answers: too few for the table, so the shown score is the game's alone.)
    Harness h(NumberedBank(6), 5, 60);
    h.game.NewGame();
    h.game.btnAnswer_Click(h.Button(false));
    for (int turn = 1; turn < 5; ++turn)
        h.game.btnAnswer_Click(h.Button(true));
    h.Tick();
    h.duringEndGame = [&] {
        h.clock.now = h.st.endTime + 0.8;
        h.game.Timer1_Timer();
    };
    h.game.btnAnswer_Click(h.Button(true));
    EXPECT_EQ(h.endings, std::vector<int>({1, 1}));  // entered twice, but only one of them ends the game
    EXPECT_EQ(h.ShownScore(), "700");                 // 4 x 300 with the tick's -500 added once
    h.ExpectNoGameOnScreen();
}

TEST(Reentrancy, ACommandWhileTheClockEndsTheGameEndsItOnce)
{
    Harness h(NumberedBank(6), 10, 60);
    h.game.NewGame();
    h.game.btnAnswer_Click(h.Button(true));
    h.duringEndGame = [&] { h.game.mnuGameLength_Click(); };
    h.clock.now = h.st.endTime + 0.6;
    h.game.Timer1_Timer();  // the time is up; the Options command comes in while the clock ends the game
    EXPECT_EQ(h.endings, std::vector<int>({1, 0}));
    EXPECT_EQ(h.ShownScore(), QString::number(150 - 500));
    h.ExpectNoGameOnScreen();
}

TEST(Reentrancy, AClickWaitingBehindTheLastAnswerIsNotCountedAgain)
{
    // A quick second click on the same button can be delivered while the last answer ends the game.
    Harness h(NumberedBank(6), 5);
    h.game.NewGame();
    for (int turn = 1; turn < 5; ++turn)
        h.game.btnAnswer_Click(h.Button(true));
    h.Tick();
    const int32_t bonus = h.st.timeBonus;
    const int16_t right = h.Button(true);
    h.duringEndGame = [&] { h.game.btnAnswer_Click(right); };
    h.game.btnAnswer_Click(right);
    EXPECT_EQ(h.st.turnsUsed, 5);
    EXPECT_EQ(h.st.correctCount, 5);
    EXPECT_EQ(h.st.potCount, 5);
    EXPECT_EQ(h.endings, std::vector<int>({1}));
    EXPECT_EQ(h.ShownScore(), QString::number(1500 + bonus));
}

TEST(Answers, AFifteenTurnGameReachesTheSixteenthPot)
{
    Harness h(NumberedBank(20), 15, 600);
    h.game.NewGame();
    h.game.lep2_Click(3);  // caught before the first answer: the first pot
    ASSERT_EQ(h.st.potCount, 1);
    int32_t bonus = 0;
    for (int turn = 1; turn <= 15; ++turn) {
        h.Tick();
        bonus = h.st.timeBonus;
        h.game.btnAnswer_Click(h.Button(true));
        EXPECT_EQ(h.st.potCount, std::min(turn + 1, 15)) << turn;
    }
    EXPECT_EQ(h.screen.CountVisible(Control::Gold, 15), 15);
    EXPECT_TRUE(h.screen.IsVisible(Control::Leprechaun));
    EXPECT_EQ(h.st.leprechaunCaught, 1);
    EXPECT_EQ(h.endings, std::vector<int>({1}));
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(h.ShownScore(), QString::number(100 + 1500 + bonus));
}

TEST(Pause, WaitsForTheRemainingTimeFromARoundedStart)
{
    struct Case {
        int16_t seconds;
        double start;
        double firstWait;  // the start rounded half to even, plus the seconds (at least 1), minus the time now
    };
    for (const Case& c : {Case{2, 100.0, 2.0}, Case{2, 100.4, 1.6}, Case{2, 100.5, 1.5}, Case{2, 101.5, 2.5},
                          Case{0, 50.0, 1.0}, Case{-3, 50.0, 1.0}, Case{1, 86399.7, 1.3}, Case{5, 7.25, 4.75}}) {
        Harness h(NumberedBank(1));
        h.clock.now = c.start;
        std::vector<double> asked;
        // The window lets the pause go on after every event; the pause then asks again for what is left.
        h.screen.onWait = [&](double seconds) {
            asked.push_back(seconds);
            h.clock.now += std::min(seconds, 0.4);
        };
        h.game.Pause(c.seconds);
        ASSERT_FALSE(asked.empty());
        EXPECT_NEAR(asked.front(), c.firstWait, 1e-9) << c.start;
        const double until = c.start + c.firstWait;
        EXPECT_GE(h.clock.now, until - 1e-9) << c.start;
        EXPECT_LT(h.clock.now, until + 0.4) << c.start;
        for (size_t k = 1; k < asked.size(); ++k)
            EXPECT_NEAR(asked[k], asked[k - 1] - 0.4, 1e-9) << c.start;
    }
}

TEST(Pause, LastsItsTwoSecondsAcrossMidnight)
{
    // The time of day keeps counting past 86400 instead of starting again at 0.
    Harness h(NumberedBank(1));
    h.clock.now = 86399.2;
    h.game.Pause(2);
    EXPECT_NEAR(h.clock.now, 86401.0, 1e-9);
    EXPECT_EQ(h.pauses, 1);
}
}  // namespace
