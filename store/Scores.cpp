#include "engine/Game.h"

#include "app/GameState.h"

// The score file and the high-score table are not kept yet: the table holds its default entries.
void Game::LoadScores()
{
    for (int i = 0; i < GameState::kTableEntries; ++i) {
        st_.highNames[static_cast<size_t>(i)] = QString(20, QLatin1Char(' '));
        st_.highScores[static_cast<size_t>(i)] = 0;
    }
}

void Game::SaveScores() {}

void Game::RecordHighScore() {}
