#pragma once

#include "store/QuestionRecord.h"

#include <vector>

// The rules by which a record plays as its author meant, applied to records wherever they are: read from a file by
// mirel-check, or live in the question editor. Reading rules (encodings, line ends, a file cut short) belong to the
// reading of a file and are not judged here.

struct RecordFinding {
    enum class Kind {
        EmptyQuestion,       // never asked
        ShortQuestion,       // shorter than 5 characters: never asked
        DuplicateQuestion,   // the same question (blanks around it aside) as an earlier record
        EmptyCorrectAnswer,  // no button shows it: the question can never be answered right
        WrongEqualsCorrect,  // choosing that wrong answer counts as correct
        PastLastRecord,      // the records from here on are past the 100th: the game never reads them
        NothingToAsk,        // no question of the first 100 records can be asked: a game cannot start
    };
    Kind kind;
    int record = -1;  // 0-based; -1 for the records as a whole
    int field = 0;    // 0 the question, 1 the correct answer, 2..4 the wrong answers
    int sameAs = -1;  // DuplicateQuestion: the first record with this question

    friend bool operator==(const RecordFinding& a, const RecordFinding& b)
    {
        return a.kind == b.kind && a.record == b.record && a.field == b.field && a.sameAs == b.sameAs;
    }
    friend bool operator!=(const RecordFinding& a, const RecordFinding& b) { return !(a == b); }
};

// Every finding, by record and within a record by field; PastLastRecord and NothingToAsk last. `fieldsPresent`, when
// given, tells for each record how many of its five fields it has (a file may end inside its last record); a field
// it does not have is not judged.
std::vector<RecordFinding> CheckRecords(const std::vector<QuestionRecord>& records,
                                        const std::vector<int>* fieldsPresent = nullptr);
