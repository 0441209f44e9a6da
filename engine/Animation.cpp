#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"
#include "platform/RandomSource.h"

namespace {
constexpr int16_t kPots = 15;
constexpr int16_t kPeekingPlaces = 13;
constexpr int kFirstPoses = 8;  // a catch shows one of frames 0..7
constexpr int kAllPoses = 9;
}  // namespace

void Game::AwardPot()
{
    // There are fifteen pot pictures; a sixteenth pot shows nothing new and the count stays at 15.
    if (st_.potCount < kPots) {
        screen_.SetVisible(Control::Gold, st_.potCount, true);
        st_.potCount = static_cast<int16_t>(st_.potCount + 1);
    }
    random_.Reseed();
    for (int16_t i = 0; i < kPeekingPlaces; ++i)
        screen_.SetVisible(Control::lep2, i, false);
    st_.leprechaunCaught = 1;
    screen_.ShowLeprechaunFrame(static_cast<int16_t>(RandomIndex(random_, kFirstPoses)));
    screen_.SetVisible(Control::Leprechaun, 0, true);
}

void Game::LoseGold()
{
    for (int16_t k = 0; k < kPots; ++k)
        screen_.SetVisible(Control::Gold, k, false);
    screen_.SetVisible(Control::Leprechaun, 0, false);
    st_.leprechaunCaught = 0;
    st_.potCount = 0;
}

void Game::AnimateTick()
{
    if (st_.leprechaunCaught == 0) {
        for (int16_t i = 0; i < kPeekingPlaces; ++i)
            screen_.SetVisible(Control::lep2, i, false);
        screen_.SetVisible(Control::lep2, static_cast<int16_t>(RandomIndex(random_, kPeekingPlaces)), true);
    } else {
        screen_.ShowLeprechaunFrame(static_cast<int16_t>(RandomIndex(random_, kAllPoses)));
    }
}

void Game::lep2_Click(int16_t /*index*/)
{
    // The score label is not refreshed here: the clock shows the new score at its next tick.
    st_.score = AddClamped(st_.score, 100);
    AwardPot();
}
