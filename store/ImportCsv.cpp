#include "store/ImportCsv.h"

#include "store/CsvHeader.h"
#include "store/ImportInput.h"

#include <csv.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <array>
#include <functional>
#include <utility>
#include <map>

namespace {
struct ImportCsv {
    Q_DECLARE_TR_FUNCTIONS(ImportCsv)
};

constexpr qsizetype kDelimiterSample = kCsvDelimiterSample;
// Where the header is looked for: a sheet may have a title and a few lines of instructions above it.
constexpr size_t kHeaderRows = 10;
// The rows after the header that tell whether the correct answers are named by number or letter.
constexpr size_t kKeyRows = 64;

constexpr size_t kFieldBlock = 1024 * 1024;

// libcsv fed line by line, so that every row knows the line it begins on. Each row goes to the sink as soon as it is
// complete; the parser keeps none of them.
class CsvParser {
public:
    using Sink = std::function<void(CsvRow&)>;

    CsvParser(char delimiter, Sink sink) : delimiter_(delimiter), sink_(std::move(sink))
    {
        // Lenient: a quote inside a field that does not begin with one is a character of it ("5\" floppy").
        csv_init(&parser_, 0);
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
        // libcsv grows its buffer for a field by this much at a time, 128 bytes unless told: a field of megabytes
        // would be copied over and over.
        csv_set_blk_size(&parser_, kFieldBlock);
    }
    ~CsvParser() { csv_free(&parser_); }
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    // Parses all of `utf8`; false when libcsv ran out of memory. `unclosedQuoteLine` is set to the line of a row
    // whose quoted field was never closed at the end (0 when none was), before that row goes to the sink.
    bool Parse(QByteArrayView utf8, qint64* unclosedQuoteLine = nullptr)
    {
        const char* d = utf8.data();
        const qsizetype n = utf8.size();
        qsizetype pos = 0;
        while (pos < n) {
            qsizetype end = 0;  // the next line's start: the line is parsed with its line end
            ImportLineEnd(utf8, pos, end);
            ++line_;
            // A row begins on the first line that has more than blanks and line ends: libcsv skips such lines
            // between rows.
            if (!inRow_) {
                for (qsizetype i = pos; i < end; ++i) {
                    const char c = d[i];
                    const bool blank = c == '\r' || c == '\n' || ((c == ' ' || c == '\t') && c != delimiter_);
                    if (!blank) {
                        inRow_ = true;
                        rowStart_ = line_;
                        break;
                    }
                }
            }
            const size_t len = static_cast<size_t>(end - pos);
            if (csv_parse(&parser_, d + pos, len, &CsvParser::OnField, &CsvParser::OnRow, this) != len)
                return false;
            pos = end;
        }
        // Asked strictly, libcsv tells whether the last field is a quoted one that never closed; asked again
        // leniently, it hands that field over with everything up to the end of the file.
        const qint64 openRow = inRow_ ? rowStart_ : 0;
        csv_set_opts(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        const bool unclosed = csv_fini(&parser_, &CsvParser::OnField, &CsvParser::OnRow, this) != 0;
        if (unclosedQuoteLine)
            *unclosedQuoteLine = unclosed ? openRow : 0;
        if (unclosed) {
            csv_set_opts(&parser_, 0);
            csv_fini(&parser_, &CsvParser::OnField, &CsvParser::OnRow, this);
        }
        return true;
    }

private:
    static void OnField(void* bytes, size_t size, void* self)
    {
        auto* p = static_cast<CsvParser*>(self);
        p->row_.cells.append(bytes && size > 0
                                 ? QString::fromUtf8(static_cast<const char*>(bytes), static_cast<qsizetype>(size))
                                 : QString());
    }
    static void OnRow(int, void* self)
    {
        auto* p = static_cast<CsvParser*>(self);
        p->row_.line = p->inRow_ ? p->rowStart_ : p->line_;
        p->sink_(p->row_);
        p->row_.cells.clear();  // keeps its room for the next row, unless the sink took the cells
        p->inRow_ = false;
    }

    csv_parser parser_{};
    char delimiter_;
    Sink sink_;
    CsvRow row_;
    qint64 line_ = 0;
    qint64 rowStart_ = 0;
    bool inRow_ = false;
};

// How well a delimiter splits the sample into records: whether the first row is then a header, the share of rows
// with the three cells a record needs at least, and the share of rows with the most common number of cells. When
// two delimiters split equally well, the one that is rarer inside a text wins: a tab, then a semicolon.
struct Split {
    char delimiter = 0;
    bool header = false;
    double records = 0;
    double even = 0;
    int columns = 0;  // the most common number of cells

    bool BetterThan(const Split& o) const
    {
        if (header != o.header)
            return header;
        if (records != o.records)
            return records > o.records;
        return even > o.even;
    }
};

Split Measure(QByteArrayView sample, char delimiter)
{
    std::vector<CsvRow> rows;
    CsvParser(delimiter, [&rows](CsvRow& row) { rows.push_back(std::move(row)); }).Parse(sample);
    Split split;
    split.delimiter = delimiter;
    if (rows.empty())
        return split;
    split.header = std::any_of(rows.begin(), rows.begin() + qMin<qsizetype>(rows.size(), kHeaderRows),
                               [](const CsvRow& row) { return ColumnsFromHeader(row.cells).has_value(); });
    std::map<qsizetype, int> counts;
    int records = 0;
    for (const CsvRow& row : rows) {
        ++counts[row.cells.size()];
        if (row.cells.size() >= 3)
            ++records;
    }
    int most = 0;
    for (const auto& [columns, times] : counts) {
        if (times >= most) {  // a tie goes to more columns
            most = times;
            split.columns = static_cast<int>(columns);
        }
    }
    const auto n = static_cast<double>(rows.size());
    split.records = records / n;
    split.even = most / n;
    return split;
}

bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9][0-9.,]*$"));
    return number.match(text).hasMatch();
}

const QString& Cell(const CsvRow& row, int column)
{
    static const QString none;
    return column >= 0 && column < row.cells.size() ? row.cells[column] : none;
}

QString Unguarded(QString cell)
{
    if (cell.startsWith(QLatin1Char('\'')) && NeedsFormulaGuard(cell.mid(1)))
        return cell.mid(1);
    return cell;
}

// Parses the text, handing each row to `sink`; what the table as a whole has to tell goes to `findings`, a quote
// that never closed there before its row goes to the sink.
void Parse(QByteArrayView utf8, char delimiter, const CsvParser::Sink& sink, std::vector<ImportFinding>& findings)
{
    qint64 unclosed = 0;
    const auto onRow = [&](CsvRow& row) {
        if (unclosed > 0) {
            findings.push_back({unclosed, ImportCsv::tr("a quoted field that begins in this row is never closed: "
                                                        "everything up to the end of the file is in it")});
            unclosed = 0;
        }
        sink(row);
    };
    if (!CsvParser(delimiter, onRow).Parse(utf8, &unclosed))
        findings.push_back(
            {0, ImportCsv::tr("not enough memory to read a field: the rest of the file is not read")});
}

bool IsBlank(const QString& cell)
{
    return std::all_of(cell.begin(), cell.end(), [](QChar c) { return c.isSpace(); });
}

// What the first rows of a file say about all of it: which row is the header, above it a title and instructions that
// are no records, and which column holds what.
struct Layout {
    bool hasHeader = false;
    size_t headerRow = 0;
    std::optional<CsvColumns> columns;  // none: by position
    std::optional<ImportFinding> finding;
};

// The rows the layout is told from: the header among the first kHeaderRows, and whether answers are named by number
// or letter from the kKeyRows after it.
constexpr size_t kLayoutRows = kHeaderRows + kKeyRows;

Layout LayoutOf(const std::vector<CsvRow>& rows)
{
    Layout layout;
    const size_t looked = std::min(rows.size(), kHeaderRows);
    for (size_t r = 0; r < looked && !layout.columns; ++r) {
        if ((layout.columns = ColumnsFromHeader(rows[r].cells))) {
            layout.hasHeader = true;
            layout.headerRow = r;
        }
    }
    if (!layout.columns) {
        // A first row that names only the question is still no record.
        if (!rows.empty() && std::any_of(rows.front().cells.begin(), rows.front().cells.end(), NamesQuestionColumn)) {
            layout.hasHeader = true;
            layout.finding = ImportFinding{rows.front().line,
                                           ImportCsv::tr("the header names no column for the correct answer: the "
                                                         "columns are read in order, question, correct answer, wrong "
                                                         "answers")};
        }
        return layout;
    }
    // Answer columns and a correct answer that is one of them: by number or letter when every correct answer of the
    // first rows is written as numbers or letters, and most of them name answer columns. A sheet of answers that are
    // numbers of their own ("8" legs, beside the choices "6" and "10") names few.
    CsvColumns& columns = *layout.columns;
    if (columns.choices.empty())
        return layout;
    const int choices = static_cast<int>(columns.choices.size());
    int given = 0, named = 0;
    bool keys = true;
    for (size_t r = layout.headerRow + 1; r < std::min(rows.size(), layout.headerRow + 1 + kKeyRows) && keys; ++r) {
        const QString& cell = Cell(rows[r], columns.correct);
        if (IsBlank(cell))
            continue;
        ++given;
        keys = !AnswerKeys(cell, INT_MAX).empty();
        named += AnswerKeys(cell, choices).empty() ? 0 : 1;
    }
    columns.byKey = given > 0 && keys && 2 * named > given;
    return layout;
}

// The record of a row under `columns`, or by position without them; none for a row whose cells are all empty, and
// for one whose correct answer names no answer column, which is said in `finding`. With `take` the cells are taken
// out of the row instead of shared, which a large file reads faster; each column is read once.
std::optional<ImportedRecord> RecordOf(CsvRow& row, const CsvColumns* columns, std::optional<ImportFinding>& finding,
                                       bool take)
{
    finding.reset();
    const QStringList& cells = std::as_const(row.cells);
    if (std::all_of(cells.begin(), cells.end(), IsBlank))
        return std::nullopt;
    const auto get = [&](int column) {
        if (column < 0 || column >= cells.size())
            return QString();
        return Unguarded(take ? std::move(row.cells[column]) : QString(cells[column]));
    };
    ImportedRecord record;
    record.line = row.line;
    if (!columns) {
        const auto n = static_cast<int>(cells.size());
        record.question = get(0);
        record.correct = get(1);
        record.wrong.reserve(qMax(0, n - 2));
        for (int c = 2; c < n; ++c)
            record.wrong.append(get(c));
        return record;
    }
    record.question = get(columns->question);
    record.category = get(columns->category);
    record.difficulty = get(columns->difficulty);
    QString correct = get(columns->correct);
    record.wrong.reserve(static_cast<qsizetype>(columns->wrong.size() + columns->choices.size()));
    for (const int column : columns->wrong)
        record.wrong.append(get(column));
    if (!columns->byKey) {
        // The correct answer among the answer columns is no wrong answer.
        for (const int column : columns->choices) {
            QString answer = get(column);
            if (answer.trimmed() != correct.trimmed())
                record.wrong.append(std::move(answer));
        }
        record.correct = std::move(correct);
        return record;
    }
    if (IsBlank(correct))
        return record;  // no correct answer: judged as such
    const int choices = static_cast<int>(columns->choices.size());
    const std::vector<int> keys = AnswerKeys(correct, choices);
    if (keys.empty()) {
        //: %1 is what the row gives as its correct answer, %2 the question, both quoted.
        finding = ImportFinding{row.line,
                                ImportCsv::tr("the correct answer is given as %1, which names none of the %n answers: "
                                              "%2 is left out",
                                              nullptr, choices)
                                    .arg(QuoteForReport(correct.trimmed()), QuoteForReport(record.question.simplified())),
                                true};
        return std::nullopt;
    }
    QStringList others;
    for (int key = 1; key <= choices; ++key) {
        QString answer = get(columns->choices[static_cast<size_t>(key - 1)]);
        if (key == keys.front())
            record.correct = std::move(answer);
        else if (std::find(keys.begin(), keys.end(), key) != keys.end())
            others << QuoteForReport(answer.simplified());
        else
            record.wrong.append(std::move(answer));
    }
    if (!others.isEmpty())
        //: %1 is what the row gives as its correct answers, %2 the first of them, %3 the others, all quoted.
        finding = ImportFinding{row.line, ImportCsv::tr("%1 names several answers as correct: the first, %2, is the "
                                                        "correct answer, and %n more is left out: %3",
                                                        nullptr, static_cast<int>(others.size()))
                                              .arg(QuoteForReport(correct.trimmed()),
                                                   QuoteForReport(record.correct.simplified()),
                                                   others.join(QStringLiteral(", ")))};
    return record;
}
}  // namespace

bool CsvFirstLineTooLong(QByteArrayView utf8)
{
    qsizetype start = 0;
    while (start < utf8.size() && QChar::isSpace(static_cast<unsigned char>(utf8[start])))
        ++start;
    const QByteArrayView line = utf8.sliced(start);
    const qsizetype cr = line.indexOf('\r'), lf = line.indexOf('\n');
    const qsizetype end = cr < 0 ? lf : lf < 0 ? cr : qMin(cr, lf);
    return end < 0 ? start + line.size() > kDelimiterSample : start + end > kDelimiterSample;
}

char DetectCsvDelimiter(const QString& text)
{
    // The first kDelimiterSample bytes lie within as many characters.
    return DetectCsvDelimiterUtf8(text.left(kDelimiterSample + 1).toUtf8());
}

char DetectCsvDelimiterUtf8(QByteArrayView utf8)
{
    QByteArrayView sample = utf8.first(qMin(utf8.size(), kDelimiterSample));
    if (utf8.size() > kDelimiterSample) {
        // Whole lines only, so that a row cut in two does not count.
        const qsizetype end = qMax(sample.lastIndexOf('\n'), sample.lastIndexOf('\r'));
        if (end > 0)
            sample.truncate(end + 1);
    }
    Split best;
    for (const char delimiter : {'\t', ';', ','}) {
        const Split split = Measure(sample, delimiter);
        if (split.columns >= 2 && (best.delimiter == 0 || split.BetterThan(best)))
            best = split;
    }
    return best.delimiter;
}

CsvColumns ColumnsByPosition(int columnCount)
{
    CsvColumns columns{0, 1, {}};
    for (int i = 2; i < qMax(columnCount, 5); ++i)
        columns.wrong.push_back(i);
    return columns;
}

CsvTable ReadCsv(const QString& text, char delimiter)
{
    const QByteArray utf8 = text.toUtf8();
    CsvTable table;
    if (delimiter == 0)
        delimiter = DetectCsvDelimiterUtf8(utf8);
    table.delimiter = delimiter == 0 ? ',' : delimiter;
    Parse(utf8, table.delimiter, [&table](CsvRow& row) { table.rows.push_back(std::move(row)); }, table.findings);
    for (const CsvRow& row : table.rows)
        table.columnCount = qMax(table.columnCount, static_cast<int>(row.cells.size()));

    table.columns = ColumnsByPosition(table.columnCount);
    const std::vector<CsvRow> first(table.rows.begin(),
                                    table.rows.begin() + static_cast<qsizetype>(std::min(table.rows.size(), kLayoutRows)));
    const Layout layout = LayoutOf(first);
    table.hasHeader = layout.hasHeader;
    table.headerRow = static_cast<int>(layout.headerRow);
    if (layout.columns)
        table.columns = *layout.columns;
    if (layout.finding)
        table.findings.insert(table.findings.begin(), *layout.finding);
    return table;
}

ImportedFile CsvRecords(const CsvTable& table, const CsvColumns& columns, bool skipHeader)
{
    ImportedFile file;
    file.ok = true;
    file.findings = table.findings;
    const size_t first = skipHeader ? static_cast<size_t>(table.headerRow) + 1 : 0;
    std::optional<ImportFinding> finding;
    for (size_t r = first; r < table.rows.size(); ++r) {
        CsvRow row = table.rows[r];  // shared, not copied: nothing is taken out of it
        std::optional<ImportedRecord> record = RecordOf(row, &columns, finding, false);
        if (finding) {
            if (finding->leftOut)
                ++file.leftOut;
            file.findings.push_back(std::move(*finding));
        }
        if (record)
            file.records.push_back(std::move(*record));
    }
    return file;
}

void ReadCsvRecords(QByteArrayView utf8, char delimiter, ImportReceiver& receiver)
{
    if (delimiter == 0)
        delimiter = DetectCsvDelimiterUtf8(utf8);
    if (delimiter == 0)
        delimiter = ',';
    // The first rows wait until they have told the layout; every row after them goes on at once.
    std::vector<CsvRow> first;
    std::optional<Layout> layout;
    size_t row = 0;  // of the file, from 0
    std::vector<ImportFinding> findings;
    std::optional<ImportFinding> finding;
    const auto take = [&](CsvRow& r) {
        const size_t number = row++;
        for (ImportFinding& f : findings)
            receiver.Finding(std::move(f));
        findings.clear();
        if (layout->hasHeader && number <= layout->headerRow)
            return;
        std::optional<ImportedRecord> record =
            RecordOf(r, layout->columns ? &*layout->columns : nullptr, finding, true);
        if (finding)
            receiver.Finding(std::move(*finding));
        if (record)
            receiver.Record(std::move(*record));
    };
    const auto decide = [&] {
        layout = LayoutOf(first);
        if (layout->finding)
            receiver.Finding(ImportFinding(*layout->finding));
        for (CsvRow& r : first)
            take(r);
        first.clear();
    };
    const auto onRow = [&](CsvRow& r) {
        if (layout) {
            take(r);
            return;
        }
        first.push_back(std::move(r));
        if (first.size() >= kLayoutRows)
            decide();
    };
    Parse(utf8, delimiter, onRow, findings);
    if (!layout)
        decide();
    for (ImportFinding& f : findings)
        receiver.Finding(std::move(f));
}

bool NeedsFormulaGuard(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char('\''))
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text[i];
    const bool formula = c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
                         c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
    return formula && !(i == 0 && IsPlainNumber(text));
}
