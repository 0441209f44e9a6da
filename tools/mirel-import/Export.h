#pragma once

#include "mirel-import/ImportRun.h"

#include <QByteArray>
#include <vector>

struct QuestionRecord;

// The export: question files read by the game's own loader (every record they hold, those past the 100th too) and
// written as one spreadsheet file, or as Aiken or GIFT text for a learning platform. A record that the format cannot
// hold (Aiken and GIFT want a question, a correct answer and a wrong answer) is left out, and said by its line.

// The bytes of `records` in `format`; the records left out, by their place, go to `leftOut`.
QByteArray ExportBytes(ExportFormat format, const std::vector<QuestionRecord>& records, std::vector<size_t>& leftOut);
