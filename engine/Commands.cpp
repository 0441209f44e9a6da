#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"

void Game::mnuGameLength_Click()
{
    screen_.OpenOptions();
    st_.highScoreCheck = 0;
    EndGame();
}

void Game::mnuQuiz_Click()
{
    st_.chooserMode = 1;
    screen_.SetVisible(Control::Frame2, 0, false);
    screen_.PrepareChooser(st_.gameTitle + QStringLiteral("--Load New Questions"));
    st_.highScoreCheck = 0;
    EndGame();
    screen_.RunChooser();
    LoadData();
}

void Game::mnuScores_Click() { screen_.OpenHighScores(st_.gameTitle + QStringLiteral("--") + st_.scoreFile); }

void Game::mnuAbout_Click() { screen_.OpenAbout(); }

void Game::mnuMirelHelp_Click() { screen_.OpenHelp(QStringLiteral("Mirel.hlp")); }
