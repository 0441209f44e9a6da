#include "engine/QuestionFileCheck.h"

#include "engine/GameState.h"
#include "engine/QuestionBank.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <memory>

using Kind = QuestionFileFinding::Kind;

namespace {
constexpr qsizetype kQuoteLength = 60;
constexpr int kLinesPerRecord = 5;

// A text from the file, quoted for a terminal: short, on one line, and with nothing a terminal would act on.
QString Quote(const QString& text)
{
    QString out = QStringLiteral("\"");
    qsizetype i = 0;
    for (; i < text.size() && i < kQuoteLength; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        switch (c.unicode()) {
        case '\n': out += QStringLiteral("\\n"); continue;
        case '\t': out += QStringLiteral("\\t"); continue;
        case '"': out += QStringLiteral("\\\""); continue;
        case '\\': out += QStringLiteral("\\\\"); continue;
        default: break;
        }
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            out += QStringLiteral("\\u{%1}").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            break;
        default:
            out += c;
        }
    }
    if (i < text.size())
        out += QChar(0x2026);
    out += QLatin1Char('"');
    return out;
}

QString Answers(int n)
{
    return n == 0 ? QStringLiteral("none of its 4 answers")
                  : QStringLiteral("%1 of its 4 answer%2").arg(n).arg(n == 1 ? "" : "s");
}

class Checker final : public LoadDataObserver {
public:
    struct Record {
        std::array<qint64, kLinesPerRecord> lines{};  // line number of the question and of answers 1..4
        int fields = 0;                               // lines the loader read for it
    };

    bool opened = false;
    qint64 size = 0;
    bool failed = false;
    qint64 lastLine = 0;
    std::vector<Record> records;
    std::vector<QuestionFileFinding> findings;
    qint64 ignoredFrom = 0;  // first line after the 100th record
    qint64 ignoredLines = 0;
    qint64 firstNulLine = 0;
    qint64 nulLines = 0;
    bool truncated = false;  // the file goes on past the reader's budget
    qint64 budget = 0;

    void FileOpened(qint64 bytes) override
    {
        opened = true;
        size = bytes;
    }

    void LineRead(int record, int field, const QString& text, const TextFileReader& file) override
    {
        if (static_cast<size_t>(record) > records.size())
            records.resize(static_cast<size_t>(record));
        Record& r = records[static_cast<size_t>(record - 1)];
        r.lines[static_cast<size_t>(field)] = file.LineNumber();
        r.fields = field + 1;
        lastLine = file.LineNumber();

        if (!file.LastLineWasUtf8())
            Add(Kind::NotUtf8, file.LineNumber(),
                QStringLiteral("not valid UTF-8, read as Windows-1252: %1").arg(Quote(text)));
        if (file.LastLineHadLoneLf())
            Add(Kind::LoneLineFeed, file.LineNumber(),
                QStringLiteral("a line feed without a carriage return does not end a line; it stays in the text "
                               "(lines end with CR LF or CR)"));
        if (file.LastLineHadNul() && nulLines++ == 0)
            firstNulLine = file.LineNumber();
    }

    void LoadEnded(TextFileReader& file) override
    {
        if (size <= 1)
            return;
        // Read on past the loader with the same rules, only to count what it leaves unread.
        QString line;
        while (!file.Failed() && !file.AtEnd() && file.ReadLine(line)) {
            if (ignoredLines++ == 0)
                ignoredFrom = file.LineNumber();
        }
        failed = file.Failed();
        truncated = file.Truncated();
        budget = file.Budget();
        lastLine = std::max(lastLine, file.LineNumber());
    }

    void Add(Kind kind, qint64 line, const QString& message) { findings.push_back({kind, line, message}); }
};

void JudgeRecords(Checker& c, const GameState& st)
{
    QHash<QString, qint64> seen;  // askable question, trimmed -> its first line
    bool askable = false;
    const int count = st.questionCount;
    for (int k = 1; k <= count && static_cast<size_t>(k) <= c.records.size(); ++k) {
        const Checker::Record& r = c.records[static_cast<size_t>(k - 1)];
        const QString& question = st.questions[static_cast<size_t>(k)];
        const auto& answers = st.answers[static_cast<size_t>(k)];
        const qint64 at = r.lines[0];
        const bool last = k == count;

        if (last && r.fields == 1 && question.isEmpty()) {
            c.Add(Kind::EmptyLineAtEnd, at,
                  QStringLiteral("an empty line after the last record counts as one more record, with an empty "
                                 "question that is never asked"));
            continue;
        }
        if (!IsAskableQuestion(question)) {
            c.Add(Kind::ShortQuestion, at,
                  question.isEmpty()
                      ? QStringLiteral("empty question: this record is never asked (records follow each other "
                                       "without blank lines)")
                      : QStringLiteral("question shorter than %1 characters: %2 is never asked")
                            .arg(kShortestAskedQuestion)
                            .arg(Quote(question)));
        } else {
            askable = true;
            const QString key = question.trimmed();
            const auto first = seen.constFind(key);
            if (first != seen.constEnd())
                c.Add(Kind::DuplicateQuestion, at, QStringLiteral("the same question as line %1").arg(*first));
            else
                seen.insert(key, at);
        }
        if (r.fields >= 2 && answers[1].isEmpty())
            c.Add(Kind::EmptyCorrectAnswer, r.lines[1],
                  QStringLiteral("the correct answer is empty: no button shows it, so the question can never be "
                                 "answered right"));
        for (int i = 2; i < r.fields; ++i) {
            const QString& wrong = answers[static_cast<size_t>(i)];
            if (!wrong.isEmpty() && wrong == answers[1])
                c.Add(Kind::WrongEqualsCorrect, r.lines[static_cast<size_t>(i)],
                      QStringLiteral("wrong answer %1 is the same as the correct answer: choosing it counts as "
                                     "correct")
                          .arg(Quote(wrong)));
        }
        if (r.fields < kLinesPerRecord)
            c.Add(Kind::CutShort, at,
                  QStringLiteral("the file ends inside this record: it has %1; a missing answer stays empty, or "
                                 "keeps a text of the question file loaded before")
                      .arg(Answers(r.fields - 1)));
    }
    if (c.nulLines > 0)
        c.Add(Kind::NulBytes, c.firstNulLine,
              QStringLiteral("NUL bytes, which no text file holds: this is binary data, not a question file (%1 "
                             "line%2 with NUL bytes)")
                  .arg(c.nulLines)
                  .arg(c.nulLines == 1 ? "" : "s"));
    if (c.ignoredLines > 0 && c.truncated) {
        c.Add(Kind::PastLastRecord, c.ignoredFrom,
              QStringLiteral("only the first %1 records are read: everything from here on is ignored")
                  .arg(GameState::kMaxRecords));
    } else if (c.ignoredLines > 0) {
        const qint64 ignoredRecords = (c.ignoredLines + kLinesPerRecord - 1) / kLinesPerRecord;
        c.Add(Kind::PastLastRecord, c.ignoredFrom,
              QStringLiteral("only the first %1 records are read: the %2 line%3 from here on (%4 record%5) are "
                             "ignored")
                  .arg(GameState::kMaxRecords)
                  .arg(c.ignoredLines)
                  .arg(c.ignoredLines == 1 ? "" : "s")
                  .arg(ignoredRecords)
                  .arg(ignoredRecords == 1 ? "" : "s"));
    }
    if (c.truncated)
        c.Add(Kind::PastReadBudget, c.lastLine,
              QStringLiteral("the file goes on past the first %1 MiB, which is all the game reads of a question "
                             "file: nothing after this point is read")
                  .arg(c.budget / (1024 * 1024)));
    std::stable_sort(c.findings.begin(), c.findings.end(),
                     [](const QuestionFileFinding& a, const QuestionFileFinding& b) { return a.line < b.line; });
    if (!askable)
        c.Add(Kind::NothingToAsk, 0,
              count == 0 ? QStringLiteral("the file holds no records: a game cannot start")
                         : QStringLiteral("no question has %1 characters or more: a game cannot start")
                               .arg(kShortestAskedQuestion));
}

// What the file really is, when it is no regular file, or why it could not be opened.
QString WhyUnreadable(const QString& path)
{
    QFile file;
    const FileRefusal why = OpenRegularFile(path, file);
    return why == FileRefusal::None ? QStringLiteral("cannot be opened") : RefusalText(why);
}
}  // namespace

QuestionFileReport CheckQuestionFile(const QString& path)
{
    QuestionFileReport report;
    // A fresh bank, as the game has at start-up: slots the file does not reach stay empty.
    auto st = std::make_unique<GameState>();
    st->questionFile = path;
    Checker checker;
    LoadData(*st, &checker);

    if (!checker.opened) {
        report.error = WhyUnreadable(path);
        return report;
    }
    if (checker.failed) {
        report.error = checker.lastLine > 0 ? QStringLiteral("a read failed after line %1").arg(checker.lastLine)
                                            : QStringLiteral("a read failed");
        return report;
    }
    report.readable = true;
    report.questionCount = st->questionCount;
    if (checker.size <= 1) {
        checker.Add(Kind::TinyFile, 0,
                    checker.size == 0 ? QStringLiteral("the file is empty: it loads no questions")
                                      : QStringLiteral("the file has only 1 byte: it loads no questions"));
    } else {
        JudgeRecords(checker, *st);
    }
    report.findings = std::move(checker.findings);
    return report;
}
