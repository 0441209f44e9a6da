#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/QuestionFileChoice.h"
#include "engine/QuestionImport.h"
#include "engine/Screen.h"
#include "store/QuestionFileWrite.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

void Game::mnuOnline_Click()
{
    screen_.OpenOnlineQuestions(tr("%1--Get Questions Online", "%1 is the game's title").arg(st_.gameTitle));
}

// Nothing changes unless the file is written whole: the game goes on with its questions otherwise.
void Game::OnlineQuestions_Fetched(const QString& category, const std::vector<QuestionRecord>& records)
{
    if (records.empty()) {
        screen_.ShowOnlineOutcome(false, tr("There are no questions to write."));
        return;
    }
    //: The name of a question file of questions from every category, as it is written before ".qtn": no dots, no
    //: slashes.
    const QString path = NewQuestionFileName(QDir::currentPath(), category, tr("Mixed Questions"));
    if (path.isEmpty()) {
        screen_.ShowOnlineOutcome(false, tr("The game's folder has no free name left for a question file of these "
                                            "questions."));
        return;
    }
    const QString name = QFileInfo(path).fileName();
    const size_t kept = std::min(records.size(), static_cast<size_t>(GameState::kMaxRecords));  // all the game reads
    const std::vector<QuestionRecord> file(records.begin(), records.begin() + static_cast<qsizetype>(kept));
    QString error;
    if (!WriteQuestionFile(path, file, QuestionFileEncoding::Utf8, &error)) {
        //: %1 is the file's name, %2 why it could not be written, as "the disk is full".
        screen_.ShowOnlineOutcome(false, tr("The questions could not be written to \"%1\": %2.").arg(name, error));
        return;
    }
    PlayQuestionFile(path);
    //: %1 is the file's name.
    screen_.ShowOnlineOutcome(
        true, tr("%n question(s) written to \"%1\", which the game plays from now on.", "", static_cast<int>(kept))
                  .arg(name));
}

void Game::PlayQuestionFile(const QString& path)
{
    // A file can come in while the player names a high score (a fetch ends whenever it ends): the score belongs to
    // the file it was played on and is saved under that file's score file first.
    if (recordingScore_) {
        waitingQuestionFile_ = path;
        return;
    }
    const QFileInfo file(path);
    screen_.SetVisible(Control::Frame2, 0, false);
    st_.highScoreCheck = 0;
    EndGame();
    const QuestionFileChoice choice = ChooseQuestionFile(file.absolutePath(), file.fileName());
    st_.questionFile = choice.questionFile;
    st_.scoreFile = choice.scoreFile;
    LoadData();
}
