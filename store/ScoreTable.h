#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The high-score table as two parallel arrays: entries 0..14 are the table, best first; slot 15 only receives a 16th
// entry read from a score file and is otherwise never shown, changed or saved.
constexpr int kScoreTableEntries = 15;
using HighNames = std::array<QString, kScoreTableEntries + 1>;
using HighScores = std::array<int16_t, kScoreTableEntries + 1>;

// Sets entries 0..14 to the default entry (a name of 20 blanks, the score 0), then reads the score file over them
// from entry 0 on. A missing file is created empty first, so that it exists from start-up on. Reading stops at the
// first pair of lines that does not fit (a name without its score line, a score line without a table score, a 17th
// entry); what was read before it stays.
void LoadScoreTable(const QString& scoreFile, HighNames& names, HighScores& scores);

// Writes entries 0..14, whole or not at all: a save that fails leaves the previous file as it was. False when the
// file could not be written.
bool SaveScoreTable(const QString& scoreFile, const HighNames& names, const HighScores& scores);

// Carries a new entry down the table: it takes the first entry whose score is lower, and the entry it displaces is
// carried on in the same way, so equal scores keep the older entries above. The entry carried out of entry 14 is
// dropped. Returns the entry the new one took, or -1 when every score in the table is as high as its score.
int InsertScore(HighNames& names, HighScores& scores, int16_t score, const QString& name);
