/*
 * Handles one timer tick: while the clock runs it refreshes the captions and the time bonus, and
 * ends the game once no seconds are left. The animation moves on with every tick, whether the
 * clock runs or not.
 */
#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"
#include "platform/Rounding.h"
#include "platform/TimeSource.h"

namespace {
// Points per second left, by game length; other lengths leave the bonus as it is.
int BonusFactor(int16_t gameLength)
{
    switch (gameLength) {
    case 60: return 500;
    case 180: return 50;
    case 300: return 15;
    case 600: return 5;
    default: return 0;
    }
}

// Rounds down where plain division rounds toward zero: FloorDiv(-5, 60) is -1, not 0.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
}  // namespace

void Game::Timer1_Timer()
{
    if (st_.clockRunning == 1) {
        // Worked out afresh from the time of day rather than counted down, so late or missed ticks
        // do not slow the clock.
        st_.secondsLeft = RoundHalfEven<int16_t>(st_.endTime - clock_.TimeOfDay());
        const int left = st_.secondsLeft;
        screen_.SetCaption(Control::lblmin, 0, QString::number(FloorDiv(left, 60)));
        screen_.SetCaption(Control::lblsec, 0, QString::number(left % 60));  // carries the sign of left
        screen_.SetCaption(Control::lblScore, 0, QString::number(st_.score));
        screen_.SetCaption(Control::lblTurnsLeft, 0, QString::number(st_.turnsPerGame - st_.turnsUsed));
        if (const int factor = BonusFactor(st_.gameLength))
            st_.timeBonus = static_cast<int32_t>(left) * factor;  // at most 32767 * 500, well inside 32 bits
        screen_.SetCaption(Control::lblBonus, 0, QString::number(st_.timeBonus));
        if (st_.secondsLeft <= 0) {
            st_.highScoreCheck = 1;
            EndGame();
        }
    }
    AnimateTick();
}
