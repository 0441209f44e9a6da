/*
 * Converts between table scores and their text, and makes names fit on one line. Parsing and
 * formatting agree: what ScoreLineText writes, ParseScoreLine reads back to the same score, with
 * only blanks after it. The functions keep no state and touch no file.
 */
#include "store/ScoreFile.h"

#include <limits>

namespace {
// A tab counts as a blank too: score files edited by hand may line their numbers up with one.
bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
}  // namespace

std::optional<int16_t> ParseScoreLine(const QString& line, bool* onlyBlanksAfter)
{
    qsizetype pos = 0;
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    const bool negative = pos < line.size() && line[pos] == QLatin1Char('-');
    if (negative)
        ++pos;
    const qsizetype firstDigit = pos;
    // Magnitude is capped just past the range, so any run of digits is safe.
    int32_t magnitude = 0;
    for (; pos < line.size() && line[pos] >= QLatin1Char('0') && line[pos] <= QLatin1Char('9'); ++pos) {
        magnitude = magnitude * 10 + (line[pos].unicode() - u'0');
        if (magnitude > 32768)
            return std::nullopt;
    }
    // A minus sign must be followed directly by a digit: "-" and "- 5" give no value, nor does an
    // empty line.
    if (pos == firstDigit)
        return std::nullopt;
    const int32_t value = negative ? -magnitude : magnitude;
    // Only the positive side needs this test. The magnitude may reach 32768, so "-32768" is
    // accepted while "32768" is refused here.
    if (value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    // Set only when a score is returned; on the earlier exits the caller's flag keeps its old
    // value.
    if (onlyBlanksAfter) {
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        *onlyBlanksAfter = pos == line.size();
    }
    return static_cast<int16_t>(value);
}

QString SignBlankText(int16_t score)
{
    // Negated in 32 bits, because -32768 becomes 32768, which int16_t cannot hold.
    const int32_t value = score;
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(value < 0 ? -value : value);
}

QString ScoreLineText(int16_t score) { return SignBlankText(score) + QLatin1Char(' '); }

int16_t TableScore(int32_t score)
{
    if (score > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (score < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(score);
}

QString NameLineText(const QString& name)
{
    QString line = name;
    // One blank for each character, so the name keeps its length and a CR LF pair becomes two
    // blanks.
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}
