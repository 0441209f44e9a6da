#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the columns of a spreadsheet file hold, told from the names its header row gives them, by their meaning in
// English, German, French, Spanish, Italian, Portuguese, Dutch and Polish (see kCsvHeaderNames in CsvHeader.cpp, the
// table a new language extends).

// Which column holds what; a column number counts from 0, -1 is none.
struct CsvColumns {
    int question = 0;
    // The correct answer's text; or, when `byKey`, which of `choices` is correct, by number (1, 2 ...) or letter
    // (A, B ...), several of them as "1,3".
    int correct = 1;
    std::vector<int> wrong{2, 3, 4};  // in this order; any past the third are reported and left out
    // Answer columns that hold the correct answer among the wrong ones ("Answer 1" ... "Answer 4", "Option A" ...),
    // in their order. Without `byKey` the one equal to the correct answer's text is no wrong answer.
    std::vector<int> choices{};
    bool byKey = false;
    int category = -1;  // travel with each record
    int difficulty = -1;

    friend bool operator==(const CsvColumns& a, const CsvColumns& b)
    {
        return a.question == b.question && a.correct == b.correct && a.wrong == b.wrong && a.choices == b.choices &&
               a.byKey == b.byKey && a.category == b.category && a.difficulty == b.difficulty;
    }
};

// What a column's name says it holds.
enum class CsvRole {
    Question,
    Correct,     // the correct answer, or which answer is correct
    Wrong,       // a wrong answer
    Choice,      // one of the answers, the correct one among them
    Category,    // of the record
    Difficulty,  // of the record
    Other,       // known to hold no answer: an id, a time limit, points, a picture, feedback, an explanation
};

struct CsvHeaderName {
    const char* language;  // an ISO 639-1 code; informative only, every name counts in every file
    CsvRole role;
    // Lower case, without accents, words separated by one blank. " #" at the end: the name takes a number or letter
    // after it ("answer 1", "option b"), " #?": it may take one.
    const char* name;
};

// The names a column is recognised by, in the order of preference of their role (category before subject before
// topic, difficulty before level).
extern const std::vector<CsvHeaderName> kCsvHeaderNames;

// A header cell as the names are written: accents, case and punctuation aside; a note after it ("Question - max 120
// characters", "Time limit (sec)") and a plural "(s)" left out; letters and digits apart ("option1" is "option 1").
QString NormalCsvHeaderCell(const QString& cell);

// The columns that a row names, when it is a header: one cell names the question and one the correct answer; cells
// naming wrong answers ("Wrong answer 1", "Incorrect 2", "Distractor 3", and the unnamed cells right after an
// "Incorrect answers" that stands over several columns) and answer columns ("Answer 1", "Choice 2", "Option A")
// give their columns in the order of their numbers. A category and a difficulty column travel with each record;
// every other column is not read.
std::optional<CsvColumns> ColumnsFromHeader(const QStringList& cells);

// Whether a cell names a question column, for a header that names nothing else.
bool NamesQuestionColumn(const QString& cell);

// The answers a cell names by number (1 ... `choices`) or letter (A ...), in its order, each once: "2", "b",
// "1, 3", "A;C", "1 and 3". Empty when the cell is anything else.
std::vector<int> AnswerKeys(const QString& cell, int choices);
