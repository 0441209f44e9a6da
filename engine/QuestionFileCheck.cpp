/*
 * Checks a question file as the game would load it and turns what it finds into messages with line
 * numbers. CheckQuestionFile reads the file, stops with an error when it cannot be opened or a
 * read fails, and otherwise hands the contents to Judge. Judge joins three sources: the notes made
 * line by line while reading, the findings of CheckRecords, and facts about the file as a whole,
 * such as ignored lines. Message and FileKind turn a record finding into the text and kind that
 * the report uses.
 */
#include "engine/QuestionFileCheck.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "engine/QuestionFileRead.h"
#include "engine/RecordCheck.h"
#include "platform/RegularFile.h"
#include "store/ImportedFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

using Kind = QuestionFileFinding::Kind;

namespace {
// Gives the free functions below a tr() of their own, with FileCheck as the translation context.
struct FileCheck {
    Q_DECLARE_TR_FUNCTIONS(FileCheck)
};

constexpr int kLinesPerRecord = 5;

// Words a finding about one record; the result is empty for the two kinds that concern the whole
// file.
QString Message(const RecordFinding& f, const QuestionRecord& r, const QuestionFileContents& file)
{
    switch (f.kind) {
    case RecordFinding::Kind::EmptyQuestion:
        return FileCheck::tr("empty question: this record is never asked (records follow each other without blank "
                             "lines)");
    case RecordFinding::Kind::ShortQuestion:
        return FileCheck::tr("question shorter than %1 characters: %2 is never asked")
            .arg(kShortestAskedQuestion)
            .arg(QuoteForReport(r.question));
    case RecordFinding::Kind::DuplicateQuestion:
        // sameAs is the index of the earlier record, and lines[0] is the line its question stands
        // on.
        return FileCheck::tr("the same question as line %1").arg(file.places[static_cast<size_t>(f.sameAs)].lines[0]);
    case RecordFinding::Kind::EmptyCorrectAnswer:
        return FileCheck::tr("the correct answer is empty: no button shows it, so the question can never be "
                             "answered right");
    case RecordFinding::Kind::WrongEqualsCorrect:
        // Fields count the question as 0, while answers start at 0 with the correct one: field 2,
        // the first wrong answer, is answers[1].
        return FileCheck::tr("wrong answer %1 is the same as the correct answer: choosing it counts as correct")
            .arg(QuoteForReport(r.answers[static_cast<size_t>(f.field - 1)]));
    case RecordFinding::Kind::PastLastRecord:
    case RecordFinding::Kind::NothingToAsk:
        break;  // the file as a whole: said by the caller
    }
    return QString();
}

// Empty and short questions share one kind in the report; only their messages tell them apart.
Kind FileKind(RecordFinding::Kind kind)
{
    switch (kind) {
    case RecordFinding::Kind::EmptyQuestion:
    case RecordFinding::Kind::ShortQuestion: return Kind::ShortQuestion;
    case RecordFinding::Kind::DuplicateQuestion: return Kind::DuplicateQuestion;
    case RecordFinding::Kind::EmptyCorrectAnswer: return Kind::EmptyCorrectAnswer;
    case RecordFinding::Kind::WrongEqualsCorrect: return Kind::WrongEqualsCorrect;
    case RecordFinding::Kind::PastLastRecord: return Kind::PastLastRecord;
    case RecordFinding::Kind::NothingToAsk: break;
    }
    return Kind::NothingToAsk;
}

// Expects contents that were opened and read without failure. Findings are gathered source by
// source and sorted by line near the end.
std::vector<QuestionFileFinding> Judge(const QuestionFileContents& file)
{
    std::vector<QuestionFileFinding> findings;
    const auto add = [&findings](Kind kind, qint64 line, const QString& message) {
        findings.push_back({kind, line, message});
    };
    // What the reading met, line by line.
    for (const ReadLineNote& note : file.notes) {
        if (note.kind == ReadLineNote::Kind::NotUtf8)
            add(Kind::NotUtf8, note.line,
                FileCheck::tr("not valid UTF-8, read as Windows-1252: %1").arg(QuoteForReport(note.text)));
        else
            add(Kind::LoneLineFeed, note.line,
                FileCheck::tr("a line feed without a carriage return does not end a line; it stays in the text "
                              "(lines end with CR LF or CR)"));
    }

    // The records the game loads, by the rules every record is judged by. A last record that is only an empty line
    // is the file's doing, not its author's record, and is said as such.
    const int count = file.questionCount;
    // The lower bound of 0 matters because the loader's count can be -1, which would put the end
    // of the range before its beginning.
    std::vector<QuestionRecord> records(file.records.begin(), file.records.begin() + qMax(0, qMin(count, file.loaded)));
    // How many lines of each record the file really holds, 1 to 5. It runs parallel to records, so
    // whatever is removed from one must be removed from the other.
    std::vector<int> fields;
    for (size_t k = 0; k < records.size(); ++k)
        fields.push_back(file.places[k].fields);
    bool emptyLineAtEnd = false;
    // One field and an empty question mean that a single empty line began this record. It is taken
    // out before the judging, so that it is not reported again as an empty question or as cut
    // short. file.places keeps its entry, which is how its line is found further down.
    if (!records.empty() && fields.back() == 1 && records.back().question.isEmpty()) {
        emptyLineAtEnd = true;
        records.pop_back();
        fields.pop_back();
    }
    const std::vector<RecordFinding> judged = CheckRecords(records, &fields);
    bool askable = true;
    size_t next = 0;
    for (size_t k = 0; k < records.size(); ++k) {
        const QuestionFileContents::Place& place = file.places[k];
        // Walks the findings and the records side by side, which relies on the findings being in
        // record order. One out of order would hold up next, and those behind it would never get a
        // message.
        for (; next < judged.size() && judged[next].record == static_cast<int>(k); ++next) {
            const RecordFinding& f = judged[next];
            add(FileKind(f.kind), place.lines[static_cast<size_t>(f.field)], Message(f, records[k], file));
        }
        // With 3 fields the record has its question and 2 answers, so the message counts fields -
        // 1.
        if (place.fields < kLinesPerRecord)
            add(Kind::CutShort, place.lines[0],
                place.fields == 1
                    ? FileCheck::tr("the file ends inside this record: it has none of its 4 answers; a missing "
                                    "answer stays empty, or keeps a text of the question file loaded before")
                    : FileCheck::tr("the file ends inside this record: it has only %n of its 4 answers; a missing "
                                    "answer stays empty, or keeps a text of the question file loaded before",
                                    nullptr, place.fields - 1));
    }
    // What is left belongs to no single record. It is only noted here, since its message has to
    // come after the sort.
    for (; next < judged.size(); ++next)
        askable = askable && judged[next].kind != RecordFinding::Kind::NothingToAsk;
    if (emptyLineAtEnd)
        add(Kind::EmptyLineAtEnd, file.places[records.size()].lines[0],
            FileCheck::tr("an empty line after the last record counts as one more record, with an empty question "
                          "that is never asked"));

    // What the reading met in the file as a whole.
    if (file.nulLines > 0)
        add(Kind::NulBytes, file.firstNulLine,
            FileCheck::tr("NUL bytes, which no text file holds: this is binary data, not a question file (%n line(s) "
                          "with NUL bytes)",
                          nullptr, static_cast<int>(qMin<qint64>(file.nulLines, INT_MAX))));
    // In a file cut off at the read budget the ignored lines were not all counted, so this message
    // gives no number.
    if (file.ignoredLines > 0 && file.truncated) {
        add(Kind::PastLastRecord, file.ignoredFrom,
            FileCheck::tr("only the first %1 records are read: everything from here on is ignored")
                .arg(GameState::kMaxRecords));
    } else if (file.ignoredLines > 0) {
        // Rounds up, so that a part of a record counts as one: 7 ignored lines make (7 + 4) / 5 =
        // 2 records. Both numbers are capped at INT_MAX below because tr() takes its count as an
        // int.
        const qint64 ignoredRecords = (file.ignoredLines + kLinesPerRecord - 1) / kLinesPerRecord;
        add(Kind::PastLastRecord, file.ignoredFrom,
            //: %1 is the most records read, %2 how many records the ignored lines make ("1 record", "2 records").
            FileCheck::tr("only the first %1 records are read: the %n line(s) from here on are ignored (%2)", nullptr,
                          static_cast<int>(qMin<qint64>(file.ignoredLines, INT_MAX)))
                .arg(GameState::kMaxRecords)
                //: How many records the ignored lines make.
                .arg(FileCheck::tr("%n record(s)", nullptr, static_cast<int>(qMin<qint64>(ignoredRecords, INT_MAX)))));
    }
    if (file.truncated)
        add(Kind::PastReadBudget, file.lastLine,
            FileCheck::tr("the file goes on past the first %1 MiB, which is all the game reads of a question file: "
                          "nothing after this point is read")
                .arg(file.budget / (1024 * 1024)));
    // The sort is stable, so findings on the same line stay in the order they were added: a note
    // from the reading comes before a judgement on the record.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const QuestionFileFinding& a, const QuestionFileFinding& b) { return a.line < b.line; });
    if (!askable)
        add(Kind::NothingToAsk, 0,
            count == 0 ? FileCheck::tr("the file holds no records: a game cannot start")
                       : FileCheck::tr("no question has %1 characters or more: a game cannot start")
                             .arg(kShortestAskedQuestion));
    return findings;
}

}  // namespace

QuestionFileReport CheckQuestionFile(const QString& path)
{
    QuestionFileReport report;
    const QuestionFileContents file = ReadQuestionFile(path, PastTheLoader::Count);
    // Without a refusal to explain it, the failure to open gets a general message.
    if (!file.opened) {
        report.error =
            file.refusal == FileRefusal::None ? FileCheck::tr("cannot be opened") : RefusalText(file.refusal);
        return report;
    }
    if (file.failed) {
        // A last line of 0 means there is no line to name.
        report.error = file.lastLine > 0 ? FileCheck::tr("a read failed after line %1").arg(file.lastLine)
                                         : FileCheck::tr("a read failed");
        return report;
    }
    // Reached only when the whole read went through, so a caller can tell a file with findings
    // from one that could not be judged.
    report.readable = true;
    report.questionCount = file.questionCount;
    // The same limit as in LoadData, which loads nothing from a file of 0 or 1 byte. Judge is
    // passed over, so this is the one finding such a file gets.
    if (file.size <= 1) {
        report.findings.push_back({Kind::TinyFile, 0,
                                   file.size == 0 ? FileCheck::tr("the file is empty: it loads no questions")
                                                  : FileCheck::tr("the file has only 1 byte: it loads no questions")});
    } else {
        report.findings = Judge(file);
    }
    return report;
}
