#pragma once

#include "platform/RegularFile.h"
#include "store/QuestionRecord.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

// A question file read by the game's own loader (LoadData) and line rules, for the tools that judge or edit its
// records: what the game loads, where each record stands in the file, and what the reading met on the way. The
// game, mirel-check and the question editor therefore never disagree about what a file holds.

// What to do with the lines after the 100th record, which the game never reads.
enum class PastTheLoader {
    Count,  // only count them (mirel-check)
    Keep,   // read them on into records by the same rules, so that an editor loses none of them
};

// At most this many records are kept in all; a file with more is read only that far (and says so).
constexpr int kMostRecordsKept = 100000;

// One line of the file that the reading has something to say about.
struct ReadLineNote {
    enum class Kind {
        NotUtf8,       // read as Windows-1252
        LoneLineFeed,  // an LF without a CR does not end the line: it stays in the text
    };
    Kind kind;
    qint64 line = 0;  // 1-based
    int record = 0;   // 0-based record and field (0 question, 1..4 answers) the line went into
    int field = 0;
    QString text;     // the line as read
};

struct QuestionFileContents {
    bool opened = false;       // false: the file is missing or no regular file (`refusal` says which)
    FileRefusal refusal = FileRefusal::None;
    bool failed = false;       // a read failed; nothing below is to be trusted
    qint64 size = 0;           // bytes; a file of 0 or 1 byte loads nothing
    qint64 lastLine = 0;       // the last line number read
    int16_t questionCount = 0; // what the game's questionCount is after loading the file into a fresh bank

    // The records LoadData loads (at most 100), then, with PastTheLoader::Keep, the rest of the file's records.
    // Fields a record cut short by the end of the file does not have are empty.
    std::vector<QuestionRecord> records;
    struct Place {
        std::array<qint64, 5> lines{};  // line of the question and of answers 1..4
        int fields = 0;                 // lines the file has for this record
    };
    std::vector<Place> places;  // one for each record
    int loaded = 0;             // records[0..loaded) are those the game loads

    bool windows1252 = false;          // some line was read as Windows-1252: the file counts as a Windows-1252 file
    std::vector<ReadLineNote> notes;   // in line order; with Count, only for the lines the game loads
    qint64 nulLines = 0;               // lines of the loaded records with NUL bytes, and the first of them
    qint64 firstNulLine = 0;
    qint64 ignoredLines = 0;           // lines after the 100th record, and the first of them
    qint64 ignoredFrom = 0;
    bool truncated = false;            // the file goes on past the reader's budget: the rest is never read
    qint64 budget = 0;
    bool recordLimitReached = false;   // Keep stopped at kMostRecordsKept records with more to come
};

QuestionFileContents ReadQuestionFile(const QString& path, PastTheLoader rest = PastTheLoader::Count);
