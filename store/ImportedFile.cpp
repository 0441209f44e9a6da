/*
 * Escapes file text for display on one line and replays a finished import as an ordered stream;
 * the two jobs share no state. The replay sorts the findings by line, then moves them and the
 * records into the receiver, which leaves the passed file used up.
 */
#include "store/ImportedFile.h"

#include <algorithm>

namespace {
constexpr qsizetype kQuoteLength = 60;
}

QString QuoteForReport(const QString& text)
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
        case '\r': out += QStringLiteral("\\r"); continue;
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

void SendImportedFile(ImportedFile&& file, ImportReceiver& receiver)
{
    // Stable, so findings of one line keep the order in which they were reported. The records are
    // not sorted: they must already be in line order.
    std::stable_sort(file.findings.begin(), file.findings.end(),
                     [](const ImportFinding& a, const ImportFinding& b) { return a.line < b.line; });
    auto finding = file.findings.begin();
    for (ImportedRecord& record : file.records) {
        for (; finding != file.findings.end() && finding->line <= record.line; ++finding)
            receiver.Finding(std::move(*finding));
        receiver.Record(std::move(record));
    }
    for (; finding != file.findings.end(); ++finding)
        receiver.Finding(std::move(*finding));
}
