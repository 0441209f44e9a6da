#include "engine/Game.h"

#include "engine/GameState.h"
#include "engine/QuestionFileChoice.h"
#include "engine/Screen.h"
#include "store/Settings.h"

void Game::Form_Load()
{
    st_.questionFile = QLatin1String(kDefaultQuestionFile);
    st_.gameTitle = QStringLiteral("Kestrow--Quillimor");
    st_.scoreFile = QLatin1String(kDefaultScoreFile);
    st_.highScoreCheck = 0;
    st_.gameLength = 180;
    st_.turnsPerGame = 10;
    ReadSettings();
    LoadData();
    LoadScores();
    // The credit title replaces whatever title the defaults or the settings file gave.
    st_.gameTitle = QStringLiteral("Quillimor by Vellmar");
    screen_.SetMainCaption(st_.gameTitle);
    screen_.SetTimerInterval(1000);
}

void Game::ReadSettings()
{
    const Settings settings = ReadSettingsFile(QLatin1String(kSettingsFile), [this](const QString& picture) {
        return screen_.LoadAboutLogo(picture);  // the window keeps the picture itself
    });
    if (settings.gameTitle)
        st_.gameTitle = *settings.gameTitle;
    if (settings.questionFile)
        st_.questionFile = *settings.questionFile;
    if (settings.aboutLogo)
        st_.aboutLogoSet = true;
    if (settings.aboutDescription) {
        st_.aboutDescriptionSet = true;
        st_.aboutDescription = *settings.aboutDescription;
    }
}

void Game::QuitProgram()
{
    // Changes to questions are never lost without a question: Cancel in the editor keeps the program running.
    if (!screen_.CloseEditor())
        return;
    screen_.CloseSecondaryWindows();
    screen_.MinimizeMainWindow();
    screen_.EndProgram();
}

void Game::Command1_Click() { QuitProgram(); }

void Game::mnuExit_Click() { QuitProgram(); }
