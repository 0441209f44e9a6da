#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"
#include "store/ScoreFile.h"
#include "store/ScoreTable.h"

#include <utility>

namespace {
const QString kNewEntry = QStringLiteral("***");  // a new entry until its player has named it
}  // namespace

void Game::EndGame()
{
    screen_.DoEvents();
    // Events delivered just now may already have ended the game; the bonus belongs to a running game only, once.
    if (st_.clockRunning == 1)
        st_.score = AddClamped(st_.score, st_.timeBonus);
    screen_.SetCaption(Control::lblScore, 0, QString::number(st_.score));
    screen_.SetCaption(Control::lblBonus, 0, QString());
    st_.clockRunning = 0;
    st_.questionFresh = 0;
    screen_.SetVisible(Control::Frame2, 0, false);
    screen_.SetVisible(Control::btnBegin, 0, true);
    screen_.SetEnabled(Control::Command1, 0, true);
    screen_.SetCaption(Control::lblmin, 0, QString());
    screen_.SetCaption(Control::lblsec, 0, QString());
    screen_.SetCaption(Control::lblTurnsLeft, 0, QString());
    screen_.SetCaption(Control::lblMessage, 0, QString());
    if (st_.highScoreCheck == 1) {
        RecordHighScore();
        st_.highScoreCheck = 0;
    }
}

void Game::LoadScores()
{
    st_.scoreFilesInTable.clear();
    if (LoadScoreTable(st_.scoreFile, st_.highNames, st_.highScores))
        st_.scoreFilesInTable << st_.scoreFile;
}

// Written whole or not at all: a failed save leaves the previous file as it was, and the player hears of it, since
// the new entry then lives only as long as the game runs. A file that holds more than the table (one that was not
// read to its end, or one chosen after start-up) is kept as NAME.bak before it is replaced, and the player is told
// where; once, since from then on the table is what that file should hold.
bool Game::SaveScores()
{
    const bool inTable = st_.scoreFilesInTable.contains(st_.scoreFile);
    const ScoreSave save = SaveScoreTable(st_.scoreFile, st_.highNames, st_.highScores, !inTable);
    if (!inTable && (save.saved || !save.keptAs.isEmpty()))
        st_.scoreFilesInTable << st_.scoreFile;
    if (!save.keptAs.isEmpty()) {
        //: %1 is the score file's name, %2 the name of the copy of the old file.
        screen_.MessageBox(tr("Old Scores Kept"),
                           tr("Not all of the score file \"%1\" was in the high-score table, so the old file was kept "
                              "as \"%2\".")
                               .arg(st_.scoreFile, save.keptAs));
    }
    if (!save.saved) {
        //: %1 is the score file's name, %2 why it could not be written, as "the disk is full".
        screen_.MessageBox(tr("Scores Not Saved"),
                           tr("The score file \"%1\" could not be written: %2. The new score stays in the table only "
                              "until the game is closed.")
                               .arg(st_.scoreFile, save.error));
    }
    return save.saved;
}

void Game::RecordHighScore()
{
    if (st_.score <= st_.highScores[GameState::kTableEntries - 1])
        return;
    if (st_.correctCount < 5)
        return;

    InsertScore(st_.highNames, st_.highScores, TableScore(st_.score), kNewEntry);
    st_.score = 0;
    st_.timeBonus = 0;
    recordingScore_ = true;

    // Every entry still marked as new is named now, a name typed as "***" earlier included.
    for (size_t i = 0; i < GameState::kTableEntries; ++i) {
        if (st_.highNames[i] != kNewEntry)
            continue;
        // The score keeps the blank before it that stands for its plus sign.
        //: %1 is the score with a blank or a minus sign before it.
        const QString prompt = tr("Your score of %1 adds your name to the high score list")
                                   .arg(SignBlankText(st_.highScores[i])) +
                               QLatin1Char('\r') + tr("Enter your name:");
        st_.highNames[i] = screen_.InputBox(tr("High Score"), prompt, QString());
    }
    st_.highScoreCheck = 0;
    SaveScores();
    screen_.OpenHighScores(tr("%1 Scores--%2", "%1 is the game's title, %2 the score file's name")
                               .arg(st_.gameTitle, st_.scoreFile));
    recordingScore_ = false;
    if (!waitingQuestionFile_.isEmpty())
        PlayQuestionFile(std::exchange(waitingQuestionFile_, QString()));
}
