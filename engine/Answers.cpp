#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"
#include "platform/Rounding.h"
#include "platform/TimeSource.h"

namespace {
//: Title of the box that shows the correct answer after a wrong one; the box is as wide as its title needs.
const char* const kWrongTitle = QT_TRANSLATE_NOOP("Game", "WRONG!  The correct answer is:");
}  // namespace

void Game::btnAnswer_Click(int16_t index)
{
    // EndGame lets events in before the buttons are hidden; a second click already queued on the same question is
    // not another answer.
    if (index < 1 || index > 4 || judging_)
        return;
    judging_ = true;
    if (st_.questionFresh == 1)
        st_.turnsUsed = static_cast<int16_t>(st_.turnsUsed + 1);

    // The stored text of the button, not a caption read back from a widget: case and every character count.
    const bool right = AnswerShown(index) == st_.correctAnswer;
    if (!right) {
        screen_.MessageBox(tr(kWrongTitle), st_.correctAnswer);
        st_.questionFresh = 0;
        LoseGold();
    } else if (st_.questionFresh == 1) {
        st_.correctCount = static_cast<int16_t>(st_.correctCount + 1);
        if (st_.turnsPerGame > 0)
            st_.score = AddClamped(st_.score, 1500 / st_.turnsPerGame);
        screen_.SetCaption(Control::lblScore, 0, QString::number(st_.score));
        AwardPot();
        if (st_.turnsUsed >= st_.turnsPerGame) {
            st_.highScoreCheck = 1;
            EndGame();
        }
    } else {
        st_.questionFresh = 1;
        if (st_.turnsUsed >= st_.turnsPerGame) {
            st_.highScoreCheck = 1;
            EndGame();
        }
    }

    screen_.SetVisible(Control::Frame2, 0, false);
    for (int16_t i = 1; i <= 4; ++i)
        screen_.SetVisible(Control::btnAnswer, i, false);
    judging_ = false;  // from here on a click can only be on a question that a new game has put up
    if (st_.questionFresh == 1)
        Pause(2);
    screen_.SetVisible(Control::lblQuestion, 0, false);
    screen_.SetEnabled(Control::Command1, 0, true);
    // The clock or a menu command may have ended the game while the box was open or during the pause.
    if (st_.clockRunning == 0)
        return;
    if (st_.questionFresh == 1)
        DrawQuestion();
    else
        DisplayQuestion();
}

void Game::Pause(int16_t seconds)
{
    const int n = seconds <= 0 ? 1 : seconds;
    // The time of day never jumps (see TimeSource), so a pause across midnight still lasts its n seconds.
    const double until = RoundHalfEven<int64_t>(clock_.TimeOfDay()) + static_cast<double>(n);
    for (double now = clock_.TimeOfDay(); now < until; now = clock_.TimeOfDay())
        screen_.WaitForEvents(until - now);
}
