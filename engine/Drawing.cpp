#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "engine/Screen.h"
#include "platform/RandomSource.h"
#include "platform/Rounding.h"
#include "platform/TimeSource.h"

#include <utility>

namespace {
constexpr int kPotPictures = 15;
// Random draws tried before the draw falls back to the first usable record, so that it ends even with an unlucky
// (or fake) generator.
constexpr int kDrawAttempts = 10000;

void SwapRecords(GameState& st, int a, int b)
{
    if (a == b)
        return;
    std::swap(st.questions[static_cast<size_t>(a)], st.questions[static_cast<size_t>(b)]);
    std::swap(st.answers[static_cast<size_t>(a)], st.answers[static_cast<size_t>(b)]);
}

}  // namespace

void Game::btnBegin_Click()
{
    // Questions saved during the game that is running now are loaded before the next one starts.
    if (savedQuestionsWaiting_) {
        LoadData();
        if (st_.clockRunning == 1 && !HasAskableQuestion()) {
            // The saved file has nothing to ask: the game it was to replace ends, as if its window had been opened.
            st_.highScoreCheck = 0;
            EndGame();
            return;
        }
    }
    // A bank without a question that can be asked starts nothing; the button stays where it is.
    if (!HasAskableQuestion())
        return;
    screen_.SetVisible(Control::btnBegin, 0, false);
    NewGame();
}

void Game::mnuBegin_Click() { btnBegin_Click(); }

void Game::NewGame()
{
    if (!HasAskableQuestion())
        return;
    st_.correctCount = 0;
    st_.chooserMode = 0;
    for (int16_t k = 0; k < kPotPictures; ++k)
        screen_.SetVisible(Control::Gold, k, false);
    st_.leprechaunCaught = 0;
    st_.potCount = 0;
    screen_.SetVisible(Control::Leprechaun, 0, false);
    st_.score = 0;
    // The bonus belongs to the clock of this game; until its first tick there is none, so that a game ended in its
    // first second is not credited with the bonus the previous game had left.
    st_.timeBonus = 0;
    st_.drawPool = st_.questionCount;
    st_.turnsUsed = 0;
    st_.endTime = RoundHalfEven<int32_t>(clock_.TimeOfDay() + st_.gameLength);
    st_.clockRunning = 1;
    DrawQuestion();
}

void Game::DrawQuestion()
{
    auto poolHasAskable = [this] {
        for (int slot = 1; slot <= st_.drawPool; ++slot)
            if (IsAskableQuestion(st_.questions[static_cast<size_t>(slot)]))
                return true;
        return false;
    };
    // Only short questions left undrawn (or a pool out of range): start the cycle over the whole bank.
    if (st_.drawPool < 1 || st_.drawPool > st_.questionCount || !poolHasAskable())
        st_.drawPool = st_.questionCount;
    if (st_.drawPool < 1 || !poolHasAskable())
        return;  // nothing in the bank can be asked; NewGame does not start such a game

    int attempts = 0;
    do {
        if (++attempts > kDrawAttempts) {
            int slot = 1;
            while (!IsAskableQuestion(st_.questions[static_cast<size_t>(slot)]))
                ++slot;
            st_.drawIndex = static_cast<int16_t>(slot);
        } else {
            random_.Reseed();
            st_.drawIndex = static_cast<int16_t>(RandomIndex(random_, st_.drawPool) + 1);
        }
        SwapRecords(st_, st_.drawPool, st_.drawIndex);
        st_.currentQuestion = st_.questions[static_cast<size_t>(st_.drawPool)];
    } while (!IsAskableQuestion(st_.currentQuestion));

    for (size_t i = 1; i <= 4; ++i)
        st_.currentAnswers[i] = st_.answers[static_cast<size_t>(st_.drawPool)][i];
    st_.drawPool = static_cast<int16_t>(st_.drawPool - 1);
    st_.questionFresh = 1;
    DisplayQuestion();
    if (st_.drawPool < 1)
        st_.drawPool = st_.questionCount;
    if (st_.drawPool > st_.questionCount)
        st_.drawPool = st_.questionCount;
}

void Game::DisplayQuestion()
{
    screen_.SetEnabled(Control::Command1, 0, false);
    if (st_.turnsUsed >= st_.turnsPerGame) {
        st_.highScoreCheck = 1;
        EndGame();
        return;
    }
    int last = 0;
    for (size_t i = 1; i <= 4; ++i) {
        answerOrder_[i] = st_.currentAnswers[i];
        if (!answerOrder_[i].isEmpty())
            last = static_cast<int>(i);
    }
    for (int i = last; i >= 1; --i) {
        random_.Reseed();
        const int j = RandomIndex(random_, i) + 1;
        std::swap(answerOrder_[static_cast<size_t>(i)], answerOrder_[static_cast<size_t>(j)]);
    }
    screen_.SetCaption(Control::lblQuestion, 0, QStringLiteral("\r") + st_.currentQuestion);
    screen_.SetVisible(Control::lblQuestion, 0, true);
    screen_.SetVisible(Control::Frame2, 0, true);
    for (int16_t i = 1; i <= 4; ++i) {
        const QString& text = answerOrder_[static_cast<size_t>(i)];
        if (!text.isEmpty()) {
            screen_.SetCaption(Control::btnAnswer, i, text);
            screen_.SetVisible(Control::btnAnswer, i, true);
        } else {
            screen_.SetVisible(Control::btnAnswer, i, false);
        }
    }
    st_.correctAnswer = st_.currentAnswers[1];
    screen_.SetCaption(Control::lblMessage, 0, QCoreApplication::translate("Form1", "Select the best answer."));
}
