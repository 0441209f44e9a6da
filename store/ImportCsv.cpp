#include "store/ImportCsv.h"

#include "store/ImportInput.h"

#include <csv.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <map>

namespace {
struct ImportCsv {
    Q_DECLARE_TR_FUNCTIONS(ImportCsv)
};

// Enough rows to tell the delimiter, few enough to be quick on a file of 50,000 rows.
constexpr qsizetype kDelimiterSample = 64 * 1024;

// libcsv fed line by line, so that every row knows the line it begins on.
class CsvParser {
public:
    explicit CsvParser(char delimiter) : delimiter_(delimiter)
    {
        csv_init(&parser_, 0);
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
    }
    ~CsvParser() { csv_free(&parser_); }
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    // Parses all of `utf8`; false when libcsv ran out of memory. `unclosedQuoteLine` is set to the line of a row
    // whose quoted field was never closed at the end (0 when none was).
    bool Parse(const QByteArray& utf8, std::vector<CsvRow>& rows, qint64* unclosedQuoteLine = nullptr)
    {
        rows_ = &rows;
        const char* d = utf8.constData();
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
        if (unclosed) {
            csv_set_opts(&parser_, 0);
            csv_fini(&parser_, &CsvParser::OnField, &CsvParser::OnRow, this);
        }
        if (unclosedQuoteLine)
            *unclosedQuoteLine = unclosed ? openRow : 0;
        return true;
    }

private:
    static void OnField(void* bytes, size_t size, void* self)
    {
        auto* p = static_cast<CsvParser*>(self);
        p->cells_.append(bytes ? QString::fromUtf8(static_cast<const char*>(bytes), static_cast<qsizetype>(size))
                               : QString());
    }
    static void OnRow(int, void* self)
    {
        auto* p = static_cast<CsvParser*>(self);
        p->rows_->push_back(CsvRow{p->inRow_ ? p->rowStart_ : p->line_, std::move(p->cells_)});
        p->cells_ = QStringList();
        p->inRow_ = false;
    }

    csv_parser parser_{};
    char delimiter_;
    std::vector<CsvRow>* rows_ = nullptr;
    QStringList cells_;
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

Split Measure(const QByteArray& sample, char delimiter)
{
    std::vector<CsvRow> rows;
    CsvParser(delimiter).Parse(sample, rows);
    Split split;
    split.delimiter = delimiter;
    if (rows.empty())
        return split;
    split.header = ColumnsFromHeader(rows.front().cells).has_value();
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

QString Normal(const QString& cell)
{
    QString s = cell.toCaseFolded();
    for (QChar& c : s) {
        if (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char('#') ||
            c == QLatin1Char('.'))
            c = QLatin1Char(' ');
    }
    return s.simplified();
}

bool NamesQuestion(const QString& n)
{
    return n == QLatin1String("question") || n == QLatin1String("questions") || n == QLatin1String("question text");
}

bool NamesCorrect(const QString& n)
{
    static const std::array<const char*, 7> names{"correct answer", "correct",       "right answer", "answer",
                                                  "correct choice", "correct option", "right"};
    for (const char* name : names) {
        if (n == QLatin1String(name))
            return true;
    }
    return false;
}

bool NamesWrong(const QString& n)
{
    static const QRegularExpression wrong(
        QStringLiteral("^(wrong|incorrect)( (answer|answers|choice|choices|option|options))? ?[0-9]*$"));
    return wrong.match(n).hasMatch();
}

bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9][0-9.,]*$"));
    return number.match(text).hasMatch();
}

QString Cell(const CsvRow& row, int column)
{
    return column >= 0 && column < row.cells.size() ? row.cells[column] : QString();
}

QString Unguarded(const QString& cell)
{
    if (cell.startsWith(QLatin1Char('\'')) && NeedsFormulaGuard(cell.mid(1)))
        return cell.mid(1);
    return cell;
}
}  // namespace

char DetectCsvDelimiter(const QString& text)
{
    QByteArray sample = text.left(kDelimiterSample).toUtf8();
    if (text.size() > kDelimiterSample) {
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

std::optional<CsvColumns> ColumnsFromHeader(const QStringList& cells)
{
    CsvColumns columns{-1, -1, {}};
    for (int i = 0; i < cells.size(); ++i) {
        const QString n = Normal(cells[i]);
        if (NamesQuestion(n)) {
            if (columns.question < 0)
                columns.question = i;
        } else if (NamesCorrect(n)) {
            if (columns.correct < 0)
                columns.correct = i;
        } else if (NamesWrong(n)) {
            columns.wrong.push_back(i);
        }
    }
    if (columns.question < 0 || columns.correct < 0)
        return std::nullopt;
    return columns;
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
    CsvTable table;
    if (delimiter == 0)
        delimiter = DetectCsvDelimiter(text);
    table.delimiter = delimiter == 0 ? ',' : delimiter;

    qint64 unclosed = 0;
    if (!CsvParser(table.delimiter).Parse(text.toUtf8(), table.rows, &unclosed))
        table.findings.push_back(
            {0, ImportCsv::tr("not enough memory to read a field: the rest of the file is not read")});
    if (unclosed > 0)
        table.findings.push_back(
            {unclosed, ImportCsv::tr("a quoted field that begins in this row is never closed: everything up to the "
                                     "end of the file is in it")});
    for (const CsvRow& row : table.rows)
        table.columnCount = qMax(table.columnCount, static_cast<int>(row.cells.size()));

    table.columns = ColumnsByPosition(table.columnCount);
    if (!table.rows.empty()) {
        const CsvRow& first = table.rows.front();
        if (const std::optional<CsvColumns> named = ColumnsFromHeader(first.cells)) {
            table.hasHeader = true;
            table.columns = *named;
        } else {
            for (const QString& cell : first.cells) {
                if (NamesQuestion(Normal(cell))) {
                    table.hasHeader = true;
                    table.findings.push_back(
                        {first.line, ImportCsv::tr("the header names no column for the correct answer: the columns "
                                                   "are read in order, question, correct answer, wrong answers")});
                    break;
                }
            }
        }
    }
    return table;
}

ImportedFile CsvRecords(const CsvTable& table, const CsvColumns& columns, bool skipFirstRow)
{
    ImportedFile file;
    file.ok = true;
    file.findings = table.findings;
    for (size_t r = skipFirstRow ? 1 : 0; r < table.rows.size(); ++r) {
        const CsvRow& row = table.rows[r];
        bool any = false;
        for (const QString& cell : row.cells) {
            if (!cell.trimmed().isEmpty()) {
                any = true;
                break;
            }
        }
        if (!any)
            continue;
        ImportedRecord record;
        record.line = row.line;
        record.question = Unguarded(Cell(row, columns.question));
        record.correct = Unguarded(Cell(row, columns.correct));
        for (const int column : columns.wrong)
            record.wrong.append(Unguarded(Cell(row, column)));
        file.records.push_back(std::move(record));
    }
    return file;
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
