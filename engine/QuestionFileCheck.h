#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Reports on a question file what a player of the game would meet: it reads the file with the game's own loader
// (LoadData) and line rules, and lists by line number every record that will not play as its author meant.

struct QuestionFileFinding {
    enum class Kind {
        TinyFile,            // 0 or 1 byte: the file loads no questions
        ShortQuestion,       // shorter than 5 characters: never asked
        EmptyLineAtEnd,      // one empty line after the last record: an extra record that is never asked
        EmptyCorrectAnswer,  // no button shows it: the question can never be answered right
        WrongEqualsCorrect,  // choosing that wrong answer counts as correct
        DuplicateQuestion,   // the same question as an earlier record
        CutShort,            // the file ends inside its last record
        PastLastRecord,      // records after the 100th are never read
        NotUtf8,             // read as Windows-1252
        LoneLineFeed,        // an LF without a CR does not end the line
        NulBytes,            // binary data: no text file holds NUL bytes
        PastReadBudget,      // the file goes on past what the game reads; the rest is never read
        NothingToAsk,        // no question at all can be asked: a game cannot start
    };
    Kind kind;
    qint64 line = 0;  // 1-based; 0 for the file as a whole
    QString message;
};

struct QuestionFileReport {
    bool readable = false;
    QString error;                // why the file could not be read
    int16_t questionCount = 0;    // what the game's questionCount would be after loading it
    std::vector<QuestionFileFinding> findings;  // by line; findings about the whole file last
};

QuestionFileReport CheckQuestionFile(const QString& path);
