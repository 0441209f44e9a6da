#pragma once

#include "store/ScoreTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>
#include <cstdint>

// Everything the game remembers from one event to the next. Made by main() for the whole run, shared by the game and
// the windows, and never saved as a whole; each run starts from the values that start-up sets.
struct GameState {
    // Files, title and options
    QString gameTitle;
    QString questionFile;
    QString scoreFile;
    int16_t turnsPerGame = 0;
    int16_t gameLength = 0;   // seconds
    int16_t chooserMode = 0;  // 1 while the question-file chooser is open for choosing a file

    // The question being asked
    int16_t drawPool = 0;   // slots 1..drawPool are not yet drawn in this cycle
    int16_t drawIndex = 0;  // slot picked by the last draw
    QString currentQuestion;
    std::array<QString, 5> currentAnswers;  // slots 1..4 in file order, slot 1 correct; slot 0 unused
    QString correctAnswer;
    int16_t questionFresh = 0;

    // Turns and score
    int16_t turnsUsed = 0;
    int16_t correctCount = 0;
    int32_t score = 0;
    int32_t timeBonus = 0;
    int16_t highScoreCheck = 0;

    // Game clock
    int16_t clockRunning = 0;
    int32_t endTime = 0;  // time of day (seconds) at which the clock runs out
    int16_t secondsLeft = 0;

    // Pots and leprechaun
    int16_t potCount = 0;
    int16_t leprechaunCaught = 0;

    // Question bank: records live in slots 1..questionCount (at most 100); the arrays have room for 200.
    static constexpr int kBankSlots = 201;
    static constexpr int kMaxRecords = 100;
    std::array<QString, kBankSlots> questions;
    std::array<std::array<QString, 5>, kBankSlots> answers;  // [slot][1] correct, [slot][2..4] wrong; [slot][0] unused
    int16_t questionCount = 0;

    // High-score table: entries 0..14 best first; entry 15 only receives a 16th entry read from the file.
    static constexpr int kTableEntries = kScoreTableEntries;
    HighNames highNames;
    HighScores highScores{};
    // The score files whose whole contents the table holds (by its own rules, entries dropped off its end aside): the
    // one start-up (or a reading again) read to its end, and each one saved since. A save to any other file keeps
    // its old contents first.
    QStringList scoreFilesInTable;
    // What the game knows of each score file it read or wrote, by name.
    struct KnownScoreFile {
        // How it looked after this game read or wrote it: when it looks otherwise, someone else (another game in
        // the same folder) has written it since, and it is read again before the table goes into it.
        ScoreFileStamp stamp;
        bool windows1252 = false;  // read as Windows-1252, and written so again while every name fits
    };
    std::map<QString, KnownScoreFile> knownScoreFiles;
    // The entries recorded since the last save that worked: a score file read again takes them in, so that no save
    // that failed, or waited for a lock in vain, loses one.
    std::vector<ScoreEntry> unsavedEntries;

    // What the settings file configured for the About window; unset until a line sets it.
    bool aboutLogoSet = false;  // the picture itself is kept by the window layer
    bool aboutDescriptionSet = false;
    QString aboutDescription;
};
