#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/Screen.h"

#include <QFileInfo>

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
    screen_.PrepareChooser(tr("%1--Load New Questions", "%1 is the game's title").arg(st_.gameTitle));
    st_.highScoreCheck = 0;
    EndGame();
    screen_.RunChooser();
    LoadData();
}

void Game::mnuScores_Click() { screen_.OpenHighScores(st_.gameTitle + QStringLiteral("--") + st_.scoreFile); }

void Game::mnuAbout_Click() { screen_.OpenAbout(); }

void Game::mnuMirelHelp_Click() { screen_.OpenHelp(QStringLiteral("Mirel.hlp")); }

void Game::mnuEdit_Click() { screen_.OpenEditor(st_.questionFile); }

void Game::QuestionEditor_Saved(const QString& file)
{
    const auto same = [](const QString& a, const QString& b) {
        const QFileInfo x(a), y(b);
        const QString cx = x.canonicalFilePath(), cy = y.canonicalFilePath();
        return !cx.isEmpty() && !cy.isEmpty() ? cx == cy : x.absoluteFilePath() == y.absoluteFilePath();
    };
    if (st_.questionFile.isEmpty() || !same(file, st_.questionFile))
        return;
    // Never under a running game: its questions stay until the next game starts.
    if (st_.clockRunning == 1)
        savedQuestionsWaiting_ = true;
    else
        LoadData();
}

void Game::QuestionEditor_Play(const QString& file)
{
    PlayQuestionFile(file);
    // While a high score is being named, the file waits for it (PlayQuestionFile), and so does the new game.
    if (!recordingScore_)
        btnBegin_Click();
}
