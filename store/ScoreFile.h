#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The text forms of the high-score table: the score lines of the score file and the score in the name prompt.

// A score line: blanks (spaces, tabs) skipped, an optional minus sign and decimal digits; whatever follows the
// digits is ignored, and `onlyBlanksAfter` tells whether that is nothing but blanks.
// No value when the line holds no number or one outside the range of a table score.
std::optional<int16_t> ParseScoreLine(const QString& line, bool* onlyBlanksAfter = nullptr);

// The score file's form: a blank (or a minus sign), the digits, a blank: " 1650 ", " 0 ", "-40 ".
QString ScoreLineText(int16_t score);

// The prompt's form: a blank (or a minus sign) and the digits: " 1650", "-40".
QString SignBlankText(int16_t score);

// A final score as a table entry holds it: limited to -32768..32767.
int16_t TableScore(int32_t score);

// A name as one line of the score file: a CR or LF inside it would split the entry and shift the rest of the file,
// so each one is written as a blank.
QString NameLineText(const QString& name);
