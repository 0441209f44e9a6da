#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"
#include "store/ScoreFile.h"
#include "store/ScoreTable.h"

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

void Game::LoadScores() { LoadScoreTable(st_.scoreFile, st_.highNames, st_.highScores); }

// Written whole or not at all: a failed save leaves the previous file as it was.
void Game::SaveScores() { SaveScoreTable(st_.scoreFile, st_.highNames, st_.highScores); }

void Game::RecordHighScore()
{
    if (st_.score <= st_.highScores[GameState::kTableEntries - 1])
        return;
    if (st_.correctCount < 5)
        return;

    InsertScore(st_.highNames, st_.highScores, TableScore(st_.score), kNewEntry);
    st_.score = 0;
    st_.timeBonus = 0;

    // Every entry still marked as new is named now, a name typed as "***" earlier included.
    for (size_t i = 0; i < GameState::kTableEntries; ++i) {
        if (st_.highNames[i] != kNewEntry)
            continue;
        const QString prompt = QStringLiteral("Your score of ") + SignBlankText(st_.highScores[i]) +
                               QStringLiteral(" adds your name to the high score list") + QLatin1Char('\r') +
                               QStringLiteral("Enter your name:");
        st_.highNames[i] = screen_.InputBox(QStringLiteral("High Score"), prompt, QString());
    }
    st_.highScoreCheck = 0;
    SaveScores();
    screen_.OpenHighScores(st_.gameTitle + QStringLiteral(" Scores--") + st_.scoreFile);
}
