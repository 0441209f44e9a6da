#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QCoreApplication>
#include <QString>

struct GameState;
struct ScoreEntry;
class Screen;
class TimeSource;
class RandomSource;

// The game's procedures, under their designed names. They work on the one GameState that main() makes and reach the
// window only through Screen; the main window's handlers forward to the procedure of the same name.
class Game {
    Q_DECLARE_TR_FUNCTIONS(Game)

public:
    Game(GameState& state, Screen& screen, TimeSource& clock, RandomSource& random);

    // Start-up and shut-down (engine/Startup.cpp)
    void Form_Load();
    void ReadSettings();
    void QuitProgram();
    void Command1_Click();
    void mnuExit_Click();

    // Starting a game, drawing and presenting questions (engine/Drawing.cpp)
    void btnBegin_Click();
    void mnuBegin_Click();
    void NewGame();
    void DrawQuestion();
    void DisplayQuestion();

    // Answers and scoring (engine/Answers.cpp)
    void btnAnswer_Click(int16_t index);
    void Pause(int16_t seconds);

    // Game clock and time bonus (engine/GameClock.cpp)
    void Timer1_Timer();

    // Pots and leprechaun (engine/Animation.cpp)
    void AwardPot();
    void LoseGold();
    void AnimateTick();
    void lep2_Click(int16_t index);

    // The question bank (engine/QuestionBank.cpp)
    void LoadData();

    // The end of a game and the high-score table (engine/ScoreKeeping.cpp)
    void EndGame();
    void LoadScores();
    bool SaveScores();  // false when the file could not be written; the player has been told then
    void RecordHighScore();

    // Menu commands that open the secondary windows (engine/Commands.cpp)
    void mnuGameLength_Click();
    void mnuQuiz_Click();
    void mnuScores_Click();
    void mnuAbout_Click();
    void mnuMirelHelp_Click();
    void mnuEdit_Click();

    // The question editor has saved a question file (engine/Commands.cpp): when it is the game's own, the game plays
    // the saved questions from its next game on.
    void QuestionEditor_Saved(const QString& file);

    // What the answer buttons show, positions 1..4; the answer test compares with these stored texts.
    const QString& AnswerShown(int16_t index) const { return answerOrder_[static_cast<size_t>(index)]; }

private:
    bool HasAskableQuestion() const;
    std::vector<ScoreEntry> TakeInScoresSavedMeanwhile();
    void TellDropped(const std::vector<ScoreEntry>& dropped);  // entries that no longer make the table
    static int32_t AddClamped(int32_t a, int32_t b);  // a + b, held inside the 32 bits of a score

    GameState& st_;
    Screen& screen_;
    TimeSource& clock_;
    RandomSource& random_;
    std::array<QString, 5> answerOrder_;  // DisplayQuestion's answer order, positions 1..4
    bool savedQuestionsWaiting_ = false;  // the question file was saved during a game: reload before the next one
    bool judging_ = false;  // btnAnswer_Click is judging a click and has not yet hidden the buttons
};
