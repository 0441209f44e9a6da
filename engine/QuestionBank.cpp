#include "engine/QuestionBank.h"

#include "engine/Game.h"
#include "engine/GameState.h"
#include "platform/FileBudgets.h"
#include "platform/TextFile.h"

void LoadData(GameState& st, LoadDataObserver* observer)
{
    LoadDataObserver quiet;
    LoadDataObserver& watch = observer ? *observer : quiet;
    TextFileReader file(st.questionFile, FileBudget::kQuestionFile);
    if (!file.Open())
        return;
    watch.FileOpened(file.Size());
    if (file.Size() <= 1) {
        st.questionCount = -1;
        watch.LoadEnded(file);
        return;
    }
    int j = 1;
    for (; j <= GameState::kMaxRecords; ++j) {
        if (file.AtEnd())
            break;
        QString& question = st.questions[static_cast<size_t>(j)];
        if (!file.ReadLine(question))
            break;
        watch.LineRead(j, 0, question, file);
        for (size_t i = 1; i <= 4; ++i) {
            if (file.AtEnd())
                break;
            QString& answer = st.answers[static_cast<size_t>(j)][i];
            if (!file.ReadLine(answer))
                break;
            watch.LineRead(j, static_cast<int>(i), answer, file);
        }
        if (file.Failed())
            break;
    }
    watch.LoadEnded(file);
    // A read that failed keeps the count of the last completed load; the texts read before it stay.
    if (file.Failed())
        return;
    st.questionCount = static_cast<int16_t>(j - 1);
}

void Game::LoadData()
{
    ::LoadData(st_);
    savedQuestionsWaiting_ = false;  // what the file holds now is in the bank
}
