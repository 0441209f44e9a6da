/*
 * Builds the whole CSV text in memory, then hands it to the file writer in one call. Header and
 * records alike go row by row through AppendField, the one place where text is guarded, encoded
 * and quoted. The options alone decide how file and clipboard output differ.
 */
#include "store/ExportCsv.h"

#include "platform/FileWrite.h"
#include "store/ImportCsv.h"

#include <csv.h>

#include <QStringList>

namespace {
void AppendField(QByteArray& out, const QString& text, const CsvExportOptions& options)
{
    // The apostrophe goes in before the quoting test, so it ends up inside the quotes.
    const QByteArray raw = (NeedsFormulaGuard(text) ? QLatin1Char('\'') + text : text).toUtf8();
    if (!options.quoteEvery && !raw.contains(options.delimiter) && !raw.contains('"') && !raw.contains('\r') &&
        !raw.contains('\n')) {
        out += raw;
        return;
    }
    // The first csv_write call only measures: a"b takes 3 bytes raw but 6 as "a""b", with the
    // outer quotes and the doubled one.
    const size_t need = csv_write(nullptr, 0, raw.constData(), static_cast<size_t>(raw.size()));
    const qsizetype at = out.size();
    out.resize(at + static_cast<qsizetype>(need));
    // data() is taken after the resize, which may move the buffer.
    csv_write(out.data() + at, need, raw.constData(), static_cast<size_t>(raw.size()));
}

void AppendRow(QByteArray& out, const QStringList& cells, const CsvExportOptions& options)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += options.delimiter;
        AppendField(out, cells[i], options);
    }
    // The last row gets its line end too.
    out += options.lineEnd;
}
}  // namespace

CsvExportOptions ClipboardTsvOptions()
{
    CsvExportOptions options;
    options.delimiter = '\t';
    options.header = false;
    options.byteOrderMark = false;
    options.quoteEvery = false;
    options.lineEnd = "\n";
    return options;
}

QByteArray CsvBytes(const std::vector<QuestionRecord>& records, const CsvExportOptions& options)
{
    QByteArray out;
    if (options.byteOrderMark)
        out += "\xEF\xBB\xBF";
    if (options.header)
        AppendRow(out,
                  {QStringLiteral("Question"), QStringLiteral("Correct answer"), QStringLiteral("Wrong answer 1"),
                   QStringLiteral("Wrong answer 2"), QStringLiteral("Wrong answer 3")},
                  options);
    // answers[0] is the correct one, matching the header's column order.
    for (const QuestionRecord& r : records)
        AppendRow(out, {r.question, r.answers[0], r.answers[1], r.answers[2], r.answers[3]}, options);
    return out;
}

bool ExportCsv(const QString& path, const std::vector<QuestionRecord>& records, const CsvExportOptions& options,
               QString* error)
{
    const FileWrite written = WriteWholeFile(path, CsvBytes(records, options));
    // Also assigned on success, replacing whatever the caller's string held.
    if (error)
        *error = written.error;
    return written.ok;
}
