#include "engine/QuestionBank.h"

#include "app/GameState.h"
#include "engine/Game.h"
#include "platform/TextFile.h"

void LoadData(GameState& st)
{
    TextFileReader file(st.questionFile);
    if (!file.Open())
        return;
    if (file.Size() <= 1) {
        st.questionCount = -1;
        return;
    }
    int j = 1;
    for (; j <= GameState::kMaxRecords; ++j) {
        if (file.AtEnd())
            break;
        if (!file.ReadLine(st.questions[static_cast<size_t>(j)]))
            break;
        for (size_t i = 1; i <= 4; ++i) {
            if (file.AtEnd())
                break;
            if (!file.ReadLine(st.answers[static_cast<size_t>(j)][i]))
                break;
        }
        if (file.Failed())
            break;
    }
    // A read that failed keeps the count of the last completed load; the texts read before it stay.
    if (file.Failed())
        return;
    st.questionCount = static_cast<int16_t>(j - 1);
}

void Game::LoadData() { ::LoadData(st_); }
