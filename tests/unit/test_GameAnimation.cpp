// The pots and the leprechaun: pots shown one after another and all taken away at once, the peeking leprechaun
// caught by a click or a correct answer, the poses and places picked each second, and the last pot picture.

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
// Drives the game's handlers against a screen, clock and random source that the tests control,
// then compares the game state with what the screen shows. Each test builds its own rig, so
// nothing carries over between tests. Random draws are scripted just before the call that uses
// them, because a fraction r becomes a place or pose by scaling and truncation. Some tests run a
// whole game through the buttons, while others call AwardPot, LoseGold or AnimateTick directly,
// which need no running game.
struct Harness : GameRig {
    ScopedWorkDir dir;

    Harness()
    {
        st.scoreFile = QStringLiteral("mirel.scr");
        st.turnsPerGame = 10;
        st.gameLength = 180;
        std::vector<Record> bank;
        for (int k = 1; k <= 12; ++k)
            bank.push_back({QStringLiteral("Pot question %1?").arg(k), "right", "wrong 1", "wrong 2", "wrong 3"});
        LoadBank(bank);
        // With this high draw the shuffle leaves the answers in stored order, so the tests below
        // can click button 1 for right and button 2 for wrong.
        random.fallback = 0.999;
    }
    // Returns the lowest visible place, or -1 if there is none. A second visible place would go
    // unnoticed, so the tick test also counts them.
    int VisiblePlace() const
    {
        for (int16_t i = 0; i < 13; ++i)
            if (screen.IsVisible(Control::lep2, i))
                return i;
        return -1;
    }
    // Checks the counter and all 15 pictures together: pots must fill from index 0 without gaps,
    // and those from n up must be hidden.
    void ExpectPots(int n) const
    {
        EXPECT_EQ(st.potCount, n);
        for (int16_t k = 0; k < 15; ++k)
            EXPECT_EQ(screen.IsVisible(Control::Gold, k), k < n) << "Gold(" << k << ")";
    }
};

TEST(Animation, NothingShowsBeforeTheFirstTickThenOnePlaceAtATime)
{
    Harness h;
    EXPECT_EQ(h.VisiblePlace(), -1);
    // Thirteen places, truncated: 0.5 gives 6, 0.26 gives 3 (from 3.38) and 0.999 gives 12, the
    // last one.
    for (double r : {0.0, 0.5, 0.999, 0.999, 0.26}) {
        h.random.script = {r};
        h.game.Timer1_Timer();
        EXPECT_EQ(h.screen.CountVisible(Control::lep2, 13), 1);
        EXPECT_EQ(h.VisiblePlace(), static_cast<int>(13 * r));  // the same place may come twice in a row
    }
    EXPECT_FALSE(h.screen.IsVisible(Control::Leprechaun));
}

TEST(Animation, ACatchByClickBeforeAGameIsClearedByTheNewGame)
{
    Harness h;
    h.game.Timer1_Timer();
    // Gives the label a known text, so that the check after the click can tell an untouched label
    // from a refreshed one.
    h.screen.SetCaption(Control::lblScore, 0, "0");
    h.random.script = {0.5};
    h.game.lep2_Click(static_cast<int16_t>(h.VisiblePlace()));
    h.ExpectPots(1);
    EXPECT_EQ(h.st.score, 100);
    EXPECT_EQ(h.screen.Caption(Control::lblScore), "0");  // not refreshed by the click
    EXPECT_EQ(h.st.leprechaunCaught, 1);
    EXPECT_EQ(h.screen.CountVisible(Control::lep2, 13), 0);
    EXPECT_TRUE(h.screen.IsVisible(Control::Leprechaun));
    // The first pose is drawn from eight frames: 8 * 0.5 = 4.
    EXPECT_EQ(h.screen.leprechaunFrame, 4);

    h.game.btnBegin_Click();
    h.ExpectPots(0);
    EXPECT_EQ(h.st.leprechaunCaught, 0);
    EXPECT_FALSE(h.screen.IsVisible(Control::Leprechaun));
    EXPECT_EQ(h.st.score, 0);
}

// A catch is worth 100 points; the 32-bit score stops at its largest value instead of wrapping round.
struct CatchCase {
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int32_t before;  // the score when the leprechaun is caught
    const char* shown;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class CatchDuringAGame : public ::testing::TestWithParam<CatchCase> {};

TEST_P(CatchDuringAGame, ShowsItsHundredPointsOnTheNextTick)
{
    const CatchCase& c = GetParam();
    Harness h;
    h.game.btnBegin_Click();
    h.st.score = c.before;
    h.clock.now += 1.0;
    h.game.Timer1_Timer();
    EXPECT_EQ(h.screen.Caption(Control::lblScore), QString::number(c.before));
    // The click counts although the tick's 0.999 put him at place 12, not 0. The label lags behind
    // the score until the following tick.
    h.game.lep2_Click(0);
    EXPECT_EQ(h.screen.Caption(Control::lblScore), QString::number(c.before));
    h.clock.now += 1.0;
    h.game.Timer1_Timer();
    EXPECT_EQ(h.screen.Caption(Control::lblScore), c.shown);
}

// In the second case 2147483607 + 100 would pass the 32-bit limit by 60, so the label must show
// the limit itself.
INSTANTIATE_TEST_SUITE_P(Animation, CatchDuringAGame,
                         ::testing::Values(CatchCase{"FromNothing", 0, "100"},
                                           CatchCase{"ScoreStopsAtTheLargest32BitValue", INT32_MAX - 40,
                                                     "2147483647"}),
                         [](const ::testing::TestParamInfo<CatchCase>& info) { return std::string(info.param.name); });

TEST(Animation, EachCorrectAnswerShowsTheNextPotInANewFirstPose)
{
    Harness h;
    h.game.btnBegin_Click();
    for (int pot = 1; pot <= 5; ++pot) {
        h.game.btnAnswer_Click(1);
        h.ExpectPots(pot);
        EXPECT_TRUE(h.screen.IsVisible(Control::Leprechaun));
    }
    // The first pose after a catch is one of frames 0..7, picked right after a reseed.
    for (auto [r, frame] : {std::pair<double, int>{0.0, 0}, {0.5, 4}, {0.999, 7}}) {
        h.random.script = {r};
        // Taken afresh each round, since only the one reseed made by this AwardPot is to be
        // counted.
        const int reseeds = h.random.reseeds;
        h.game.AwardPot();
        EXPECT_EQ(h.screen.leprechaunFrame, frame) << r;
        EXPECT_EQ(h.random.reseeds, reseeds + 1);
    }
    // Five pots from the answers plus three from the direct calls.
    h.ExpectPots(8);
}

TEST(Animation, AWrongAnswerTakesEveryPotAndTheNextCorrectOneStartsAgain)
{
    Harness h;
    h.game.btnBegin_Click();
    for (int pot = 1; pot <= 5; ++pot)
        h.game.btnAnswer_Click(1);
    h.ExpectPots(5);
    h.game.Timer1_Timer();  // caught: a pose, no place
    EXPECT_EQ(h.screen.CountVisible(Control::lep2, 13), 0);
    // Starts false, so the test also fails if no box appears at all.
    bool potsDuringTheBox = false;
    h.screen.onMessageBox = [&] { potsDuringTheBox = h.screen.CountVisible(Control::Gold, 15) == 5; };
    h.game.btnAnswer_Click(2);
    EXPECT_TRUE(potsDuringTheBox);  // they vanish once the box is closed
    h.ExpectPots(0);
    EXPECT_EQ(h.st.leprechaunCaught, 0);
    EXPECT_FALSE(h.screen.IsVisible(Control::Leprechaun));
    h.game.Timer1_Timer();
    EXPECT_EQ(h.screen.CountVisible(Control::lep2, 13), 1);  // hiding again
    h.game.btnAnswer_Click(1);  // right after wrong: no pot
    h.ExpectPots(0);
    // This is the first try at a new question, so it earns a pot again, starting from index 0.
    h.game.btnAnswer_Click(1);
    h.ExpectPots(1);
}

TEST(Animation, TheCaughtLeprechaunChangesPoseEveryTickWithoutAReseed)
{
    Harness h;
    h.game.AwardPot();
    h.screen.SetVisible(Control::Leprechaun, 0, false);  // the tick leaves his visibility alone
    const int reseeds = h.random.reseeds;
    // Later poses come from nine frames, one more than the first pose: 9 * 0.999 truncates to 8,
    // where AwardPot's draw gives 7. The repeated 0.999 shows that a pose may follow itself.
    for (auto [r, frame] : {std::pair<double, int>{0.0, 0}, {0.5, 4}, {0.999, 8}, {0.999, 8}}) {
        h.random.script = {r};
        h.game.AnimateTick();
        EXPECT_EQ(h.screen.leprechaunFrame, frame) << r;
    }
    EXPECT_EQ(h.random.reseeds, reseeds);
    EXPECT_FALSE(h.screen.IsVisible(Control::Leprechaun));
    EXPECT_EQ(h.screen.CountVisible(Control::lep2, 13), 0);
}

TEST(Animation, TheSixteenthPotShowsNothingNewAndTheRestStillHappens)
{
    Harness h;
    for (int pot = 1; pot <= 15; ++pot)
        h.game.AwardPot();
    h.ExpectPots(15);
    // Undoes by hand what the earlier awards set up, so the checks below pass only if the
    // sixteenth award does these steps again.
    h.screen.SetVisible(Control::Leprechaun, 0, false);
    h.screen.SetVisible(Control::lep2, 4, true);
    h.st.leprechaunCaught = 0;
    h.random.script = {0.0};
    h.game.AwardPot();
    h.ExpectPots(15);
    EXPECT_EQ(h.st.leprechaunCaught, 1);
    EXPECT_TRUE(h.screen.IsVisible(Control::Leprechaun));
    EXPECT_EQ(h.screen.leprechaunFrame, 0);
    EXPECT_EQ(h.screen.CountVisible(Control::lep2, 13), 0);
    // ExpectPots stops at index 14. This looks for the key itself, so even hiding a picture 15
    // would fail.
    EXPECT_EQ(h.screen.visible.count({Control::Gold, 15}), 0u);  // no control beyond the last pot is touched
}

TEST(Animation, LoseGoldLeavesAVisiblePeekingPictureUntilTheNextTick)
{
    Harness h;
    h.screen.SetVisible(Control::lep2, 9, true);
    h.game.AwardPot();
    h.game.AwardPot();
    h.game.LoseGold();
    h.ExpectPots(0);
    EXPECT_EQ(h.st.leprechaunCaught, 0);
    EXPECT_FALSE(h.screen.IsVisible(Control::Leprechaun));
    EXPECT_EQ(h.screen.CountVisible(Control::lep2, 13), 0);  // AwardPot hid them
    // Puts a place back on screen after the awards hid it, to show that LoseGold itself leaves the
    // places alone.
    h.screen.SetVisible(Control::lep2, 9, true);
    h.game.LoseGold();
    EXPECT_TRUE(h.screen.IsVisible(Control::lep2, 9));
}
}  // namespace
