#pragma once

#include "store/ImportedFile.h"
#include "store/QuestionRecord.h"

#include <QString>

#include <vector>

// What becomes of a record that comes from another format: how its texts are cleaned so that each fits on one line
// of a question file, and which records the game could never ask.

// Line breaks, tabs and other control characters, with the blanks around them, become one blank; leading and
// trailing blanks go (a byte-order mark among them). A lone surrogate becomes U+FFFD, the character UTF-8 can write.
QString CleanImportedText(const QString& text);
QString CleanImportedText(QString&& text);  // the same text, not copied, when it is clean already

struct ImportJudgement {
    bool kept = false;
    QuestionRecord record;               // the record to write, when kept
    std::vector<ImportFinding> findings;  // at the record's line
};

// Cleans the texts, then leaves the record out when the game could never ask it: a question the game skips (under
// 5 characters), no correct answer, no wrong answer, or texts so long that the record takes more than the game reads
// of a question file (FileBudget::kQuestionFile). A wrong answer equal to the correct one (it would count as
// correct) and a wrong answer given twice are dropped; of more than three wrong answers the first three are kept.
// Everything dropped is reported.
ImportJudgement JudgeImportedRecord(const ImportedRecord& raw);
ImportJudgement JudgeImportedRecord(ImportedRecord&& raw);  // the same, taking the texts over


// A question that an earlier record has too is kept, and said: the finding at `line`, naming the first record by its
// line and, when it is in another file, by that file's name (`firstFile`; empty for the same file).
ImportFinding RepeatedQuestionFinding(qint64 line, const QString& firstFile, qint64 firstLine);
