#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"
#include "store/ScoreFile.h"
#include "store/ScoreTable.h"

namespace {
const QString kNewEntry = QStringLiteral("***");  // a new entry until its player has named it
}  // namespace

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
