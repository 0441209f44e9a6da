// Starting a game, drawing questions from the bank without repeats, and showing them with shuffled answers: which
// record comes up, in which button order, which buttons show, and that the draw always ends.

#include "engine/Game.h"
#include "engine/GameState.h"
#include "support/GameRig.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QSet>

#include <string>
#include <vector>

namespace {
struct Harness : GameRig {
    ScopedWorkDir dir;  // anything the game writes stays in here

    explicit Harness(const std::vector<Record>& bank, int16_t turns = 10)
    {
        st.scoreFile = QStringLiteral("mirel.scr");
        st.turnsPerGame = turns;
        st.gameLength = 180;
        LoadBank(bank);
        clock.now = 1000.0;
        random.fallback = 0.999;  // the last slot of the pool, answers left in file order
        screen.visible[{Control::btnBegin, 0}] = true;
    }
    QStringList Buttons() const  // captions of the visible answer buttons, "-" for a hidden one
    {
        QStringList shown;
        for (int16_t i = 1; i <= 4; ++i)
            shown << (screen.IsVisible(Control::btnAnswer, i) ? screen.Caption(Control::btnAnswer, i) : "-");
        return shown;
    }
    int16_t RightButton() const
    {
        for (int16_t i = 1; i <= 4; ++i)
            if (screen.IsVisible(Control::btnAnswer, i) && game.AnswerShown(i) == st.correctAnswer)
                return i;
        return 0;
    }
};

TEST(NewGame, StartsFromAFreshStateAndShowsTheFirstQuestion)
{
    Harness h({Numbered(1), Numbered(2), Numbered(3)});
    h.st.score = 777;
    h.st.turnsUsed = 4;
    h.st.correctCount = 4;
    h.st.potCount = 3;
    h.st.leprechaunCaught = 1;
    h.st.chooserMode = 1;
    h.clock.now = 100.3;
    h.game.btnBegin_Click();

    EXPECT_FALSE(h.screen.IsVisible(Control::btnBegin));
    EXPECT_EQ(h.st.score, 0);
    EXPECT_EQ(h.st.turnsUsed, 0);
    EXPECT_EQ(h.st.correctCount, 0);
    EXPECT_EQ(h.st.potCount, 0);
    EXPECT_EQ(h.st.leprechaunCaught, 0);
    EXPECT_EQ(h.st.chooserMode, 0);
    EXPECT_EQ(h.screen.CountVisible(Control::Gold, 15), 0);
    EXPECT_FALSE(h.screen.IsVisible(Control::Leprechaun));
    EXPECT_EQ(h.st.endTime, 280);
    EXPECT_EQ(h.st.clockRunning, 1);

    // The first question is on screen: the pool's last slot, a blank line above it, answers in file order.
    EXPECT_EQ(h.st.currentQuestion, "Question number 3?");
    EXPECT_EQ(h.st.drawPool, 2);
    EXPECT_EQ(h.st.questionFresh, 1);
    EXPECT_EQ(h.screen.Caption(Control::lblQuestion), "\rQuestion number 3?");
    EXPECT_TRUE(h.screen.IsVisible(Control::lblQuestion));
    EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
    EXPECT_EQ(h.Buttons(), QStringList({"right 3", "wrong a3", "wrong b3", "wrong c3"}));
    EXPECT_EQ(h.st.correctAnswer, "right 3");
    EXPECT_EQ(h.screen.Caption(Control::lblMessage), "Select the best answer.");
    EXPECT_FALSE(h.screen.IsEnabled(Control::Command1));
    // The status labels wait for the clock's next tick.
    EXPECT_EQ(h.screen.Caption(Control::lblScore), "");
    EXPECT_EQ(h.screen.Caption(Control::lblTurnsLeft), "");
}

TEST(NewGame, DropsTheBonusOfTheGameBefore)
{
    // A game aborted before its first tick must not be credited with the previous game's bonus.
    Harness h({Numbered(1), Numbered(2)});
    h.st.timeBonus = 8950;
    h.game.btnBegin_Click();
    h.st.highScoreCheck = 0;
    h.game.EndGame();
    EXPECT_EQ(h.st.score, 0);
    EXPECT_EQ(h.screen.Caption(Control::lblScore), "0");
}

struct UnaskableBank {
    const char* name;
    int16_t questionCount;
    std::vector<Record> records;
};
void PrintTo(const UnaskableBank& c, std::ostream* os) { *os << c.name; }

class NothingToAsk : public ::testing::TestWithParam<UnaskableBank> {};

TEST_P(NothingToAsk, BothBeginCommandsStartNothing)
{
    for (void (Game::*begin)() : {&Game::btnBegin_Click, &Game::mnuBegin_Click, &Game::NewGame}) {
        Harness h(GetParam().records);
        h.st.questionCount = GetParam().questionCount;
        h.st.score = 420;
        (h.game.*begin)();
        EXPECT_TRUE(h.screen.IsVisible(Control::btnBegin));
        EXPECT_EQ(h.st.clockRunning, 0);
        EXPECT_EQ(h.st.score, 420);
        EXPECT_FALSE(h.screen.IsVisible(Control::Frame2));
        EXPECT_TRUE(h.screen.captions.empty());
        EXPECT_EQ(h.random.taken, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, NothingToAsk,
    ::testing::Values(UnaskableBank{"MissingFile", 0, {}}, UnaskableBank{"EmptyFile", -1, {}},
                      UnaskableBank{"OnlyShortQuestions", 3, {{"Why?", "a", "b", "c", "d"}, {"", "a", "", "", ""},
                                                              {"1234", "x", "y", "", ""}}}),
    [](const ::testing::TestParamInfo<UnaskableBank>& info) { return std::string(info.param.name); });

TEST(DrawQuestion, EveryUsableRecordOnceBeforeAnyRepeats)
{
    Harness h(NumberedBank(7), 15);
    h.random.fallback = 0.4;
    h.game.NewGame();
    QSet<QString> asked{h.st.currentQuestion};
    for (int turn = 2; turn <= 7; ++turn) {
        h.game.DrawQuestion();
        asked.insert(h.st.currentQuestion);
    }
    EXPECT_EQ(asked.size(), 7);
    // The records asked in this cycle gather behind the pool; the pool is whole again for the next cycle.
    EXPECT_EQ(h.st.drawPool, 7);
    QSet<QString> bankNow;
    for (int slot = 1; slot <= 7; ++slot)
        bankNow.insert(h.st.questions[static_cast<size_t>(slot)]);
    EXPECT_EQ(bankNow, asked);
}

TEST(DrawQuestion, MovesTheWholeRecordWithItsQuestion)
{
    Harness h({Numbered(1), Numbered(2), Numbered(3), Numbered(4)});
    h.random.script = {0.0};  // slot 1 is drawn and changes places with slot 4
    h.game.NewGame();
    EXPECT_EQ(h.st.drawIndex, 1);
    EXPECT_EQ(h.st.currentQuestion, "Question number 1?");
    EXPECT_EQ(h.st.questions[4], "Question number 1?");
    EXPECT_EQ(h.st.answers[4][1], "right 1");
    EXPECT_EQ(h.st.answers[4][4], "wrong c1");
    EXPECT_EQ(h.st.questions[1], "Question number 4?");
    EXPECT_EQ(h.st.answers[1][1], "right 4");
    EXPECT_EQ(h.st.currentAnswers[2], "wrong a1");
}

TEST(DrawQuestion, AJustAskedRecordCanComeBackRightAfterTheCycleEnds)
{
    Harness h({Numbered(1), Numbered(2), Numbered(3)});
    h.game.NewGame();        // slot 3
    h.game.DrawQuestion();   // slot 2
    h.game.DrawQuestion();   // slot 1: the cycle is over, the whole bank is undrawn again at once
    EXPECT_EQ(h.st.currentQuestion, "Question number 1?");
    EXPECT_EQ(h.st.drawPool, 3);
    h.random.script = {0.0};  // slot 1 still holds the record just asked
    h.game.DrawQuestion();
    EXPECT_EQ(h.st.currentQuestion, "Question number 1?");
}

TEST(DrawQuestion, AOneRecordBankAsksItsQuestionEveryTurn)
{
    Harness h({Numbered(1)});
    h.random.fallback = 0.3;
    h.game.NewGame();
    for (int turn = 1; turn <= 10; ++turn) {
        EXPECT_EQ(h.st.currentQuestion, "Question number 1?") << turn;
        EXPECT_EQ(h.st.drawPool, 1) << turn;
        EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
        h.game.btnAnswer_Click(h.RightButton());
    }
    EXPECT_EQ(h.st.clockRunning, 0);
    EXPECT_EQ(h.st.correctCount, 10);
}

TEST(DrawQuestion, ShortQuestionsAreNeverAsked)
{
    const std::vector<Record> bank = {{"", "a", "b", "c", "d"},
                                      Numbered(1),
                                      {"Why?", "a", "b", "c", "d"},
                                      Numbered(2),
                                      {"Hmm", "a", "b", "c", "d"}};
    for (double r : {0.0, 0.3, 0.5, 0.7, 0.999}) {
        Harness h(bank, 15);
        h.random.fallback = r;
        h.game.NewGame();
        for (int turn = 1; turn <= 15 && h.st.clockRunning == 1; ++turn) {
            EXPECT_GE(h.st.currentQuestion.size(), 5) << "r=" << r << " turn " << turn;
            EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
            h.game.btnAnswer_Click(h.RightButton());
        }
        EXPECT_EQ(h.st.correctCount, 15) << "r=" << r;
    }
}

TEST(DrawQuestion, OnlyShortQuestionsLeftInThePoolRefillsItFromTheWholeBank)
{
    Harness h({{"Why?", "a", "b", "c", "d"}, Numbered(1)});
    h.game.NewGame();  // slot 2, the only usable record; the short one is all that stays undrawn
    EXPECT_EQ(h.st.drawPool, 1);
    h.game.DrawQuestion();
    EXPECT_EQ(h.st.currentQuestion, "Question number 1?");
    EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
}

TEST(DrawQuestion, EndsEvenWhenTheGeneratorKeepsPickingAShortQuestion)
{
    // r = 0 always: the draw swaps slots 1 and 3 back and forth, and both hold short questions.
    Harness h({{"Why?", "a", "b", "c", "d"}, Numbered(1), {"Hmm", "a", "b", "c", "d"}});
    h.random.fallback = 0.0;
    h.game.NewGame();
    EXPECT_EQ(h.st.currentQuestion, "Question number 1?");
    EXPECT_EQ(h.st.correctAnswer, "right 1");
    EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
}

TEST(DrawQuestion, APoolLeftBeyondASmallerBankIsBroughtBack)
{
    // The question file may be reloaded with fewer records while the pool still counts the old bank.
    Harness h({Numbered(1), Numbered(2)});
    h.game.NewGame();
    h.st.drawPool = 90;
    h.game.DrawQuestion();
    EXPECT_LE(h.st.drawPool, 2);
    EXPECT_TRUE(h.st.currentQuestion == "Question number 1?" || h.st.currentQuestion == "Question number 2?");
}

struct ShuffleCase {
    const char* name;
    std::vector<QString> answers;  // answers 1..4 as in the file
    std::deque<double> script;     // the draw's number, then one per shuffled position from the top down
    QStringList buttons;           // what the buttons show, "-" hidden
    int numbersTaken;
};
void PrintTo(const ShuffleCase& c, std::ostream* os) { *os << c.name; }

class Shuffle : public ::testing::TestWithParam<ShuffleCase> {};

TEST_P(Shuffle, ShowsTheAnswersInTheShuffledOrder)
{
    const ShuffleCase& c = GetParam();
    Harness h({{"Which one is it?", c.answers[0], c.answers[1], c.answers[2], c.answers[3]}});
    h.random.script = c.script;
    h.game.NewGame();
    EXPECT_EQ(h.Buttons(), c.buttons);
    EXPECT_EQ(h.random.taken, c.numbersTaken);
    EXPECT_EQ(h.st.correctAnswer, c.answers[0]);
    EXPECT_TRUE(h.screen.IsVisible(Control::lblQuestion));
    EXPECT_TRUE(h.screen.IsVisible(Control::Frame2));
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, Shuffle,
    ::testing::Values(
        // Answer 3 empty: all four positions take part, so the gap can land on any button.
        ShuffleCase{"GapStaysAtThree", {"A", "B", "", "D"}, {0.5, .99, .99, .99, .99}, {"A", "B", "-", "D"}, 5},
        ShuffleCase{"GapMovesToFour", {"A", "B", "", "D"}, {0.5, 0.5, .99, .99, .99}, {"A", "B", "D", "-"}, 5},
        ShuffleCase{"GapMovesToTwo", {"A", "B", "", "D"}, {0.5, .99, 0.5, .99, .99}, {"A", "-", "B", "D"}, 5},
        ShuffleCase{"GapMovesToOne", {"A", "B", "", "D"}, {0.5, .99, 0.0, .99, .99}, {"-", "B", "A", "D"}, 5},
        ShuffleCase{"FullReversal", {"A", "B", "C", "D"}, {0.5, 0.0, 0.0, 0.0, 0.0}, {"B", "C", "D", "A"}, 5},
        // Only answers 1 and 2: positions 3 and 4 never take part.
        ShuffleCase{"TwoAnswersSwapped", {"A", "B", "", ""}, {0.5, 0.0, 0.0}, {"B", "A", "-", "-"}, 3},
        ShuffleCase{"TwoAnswersKept", {"A", "B", "", ""}, {0.5, .99, 0.0}, {"A", "B", "-", "-"}, 3},
        ShuffleCase{"NoAnswersNoButtons", {"", "", "", ""}, {0.5}, {"-", "-", "-", "-"}, 1},
        ShuffleCase{"DuplicateCorrectAnswers", {"Same", "Other", "Same", ""}, {0.5, 0.0, 0.0, 0.0},
                    {"Other", "Same", "Same", "-"}, 4}),
    [](const ::testing::TestParamInfo<ShuffleCase>& info) { return std::string(info.param.name); });

TEST(DisplayQuestion, AQuestionAskedAgainGetsANewOrder)
{
    Harness h({{"Which one is it?", "A", "B", "C", "D"}});
    h.random.script = {0.5, .99, .99, .99, .99};
    h.game.NewGame();
    ASSERT_EQ(h.Buttons(), QStringList({"A", "B", "C", "D"}));
    h.random.script = {0.0, 0.0, 0.0, 0.0};
    h.game.btnAnswer_Click(2);  // wrong: the same question comes back
    EXPECT_EQ(h.Buttons(), QStringList({"B", "C", "D", "A"}));
    EXPECT_EQ(h.st.currentQuestion, "Which one is it?");
}

TEST(DisplayQuestion, EndsTheGameInsteadWhenTheTurnsAreUsedUp)
{
    Harness h({Numbered(1), Numbered(2)});
    h.game.NewGame();
    h.screen.SetVisible(Control::Frame2, 0, false);
    h.screen.SetCaption(Control::lblQuestion, 0, "unchanged");
    h.st.turnsUsed = 10;
    h.game.DisplayQuestion();
    EXPECT_EQ(h.st.clockRunning, 0);
    EXPECT_EQ(h.screen.doEvents, 1);
    EXPECT_EQ(h.st.highScoreCheck, 0);  // consumed by the high-score check
    EXPECT_FALSE(h.screen.IsVisible(Control::Frame2));
    EXPECT_EQ(h.screen.Caption(Control::lblQuestion), "unchanged");
    EXPECT_TRUE(h.screen.IsEnabled(Control::Command1));
}

// Records the order of reseeds (R) and numbers taken (N).
class TracingRandom final : public RandomSource {
public:
    std::string trace;
    std::deque<double> script;
    void Reseed() override { trace += 'R'; }
    double Next() override
    {
        trace += 'N';
        if (script.empty())
            return 0.5;
        const double r = script.front();
        script.pop_front();
        return r;
    }
};

TEST(Randomness, ReseedBeforeEveryNumberExceptInTheAnimation)
{
    ScopedWorkDir dir;
    FakeClock clock;
    TracingRandom random;
    FakeScreen screen{clock};
    GameState st;
    Game game{st, screen, clock, random};
    st.turnsPerGame = 10;
    st.gameLength = 180;
    // "Four" is too short: drawn first, then swapped back out.
    LoadBank(st, {{"Four", "A", "B", "C", "D"}, {"Short", "A", "B", "", ""}});
    st.drawPool = 2;
    random.script = {0.0, 0.0};

    game.DrawQuestion();  // two passes of the draw, then two answers to shuffle
    EXPECT_EQ(random.trace, "RNRN" "RNRN");
    random.trace.clear();
    game.DisplayQuestion();
    EXPECT_EQ(random.trace, "RNRN");
    random.trace.clear();
    game.AwardPot();
    EXPECT_EQ(random.trace, "RN");
    random.trace.clear();
    game.lep2_Click(0);
    EXPECT_EQ(random.trace, "RN");
    random.trace.clear();
    game.AnimateTick();  // caught: a pose
    game.LoseGold();
    game.AnimateTick();  // hiding: a place
    EXPECT_EQ(random.trace, "NN");
}
}  // namespace
