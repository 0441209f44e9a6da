#include "store/ImportFormat.h"

#include "store/ImportAiken.h"
#include "store/ImportCsv.h"
#include "store/ImportInput.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>

namespace {
struct ImportFormats {
    Q_DECLARE_TR_FUNCTIONS(ImportFormats)
};

// Far enough into a file to pass a heading or a licence note before its first record.
constexpr int kArchiveLinesLooked = 200;

bool LooksLikeTriviaArchive(QByteArrayView text)
{
    int looked = 0;
    bool question = false;
    qsizetype start = 0;
    while (start < text.size() && looked < kArchiveLinesLooked) {
        qsizetype next = 0;
        const qsizetype end = ImportLineEnd(text, start, next);
        const QByteArrayView line = text.sliced(start, end - start);
        start = next;
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith("#Q")) {
            if (looked == 0)
                return true;
            question = true;
        } else if (question && line.startsWith('^')) {
            return true;
        }
        ++looked;
    }
    return false;
}
// How far into a text the text formats are looked for.
constexpr qsizetype kLookedInto = 64 * 1024;

// The first lines with anything on them.
QStringList FirstLines(const QString& text, bool skipComments)
{
    QStringList lines;
    for (qsizetype start = 0; start < text.size() && lines.size() < kArchiveLinesLooked;) {
        qsizetype next = 0;
        const qsizetype end = ImportLineEnd(text, start, next);
        const QString line = text.mid(start, end - start).trimmed();
        start = next;
        if (!line.isEmpty() && !(skipComments && line.startsWith(QLatin1String("//"))))
            lines << line;
    }
    return lines;
}

bool LooksLikeGift(const QString& text)
{
    // Answers in braces that close their line ("{=Paris ~Rome}", "{T}"), or braces that end a line with the answers
    // on the lines below: braces inside a text ("{=}" in a spreadsheet's cell) do not count.
    static const QRegularExpression closed(
        QStringLiteral(R"((^|[^\\])\{\s*([=~][^}]*|(T|F|TRUE|FALSE)\s*(#[^}]*)?)\}\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression opens(QStringLiteral(R"((^|[^\\])\{\s*$)"));
    static const QRegularExpression title(QStringLiteral(R"(^::.*[^\\]::)"));
    const QStringList lines = FirstLines(text, true);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("$CATEGORY:"), Qt::CaseInsensitive) || title.match(line).hasMatch() ||
            closed.match(line).hasMatch())
            return true;
        if (opens.match(line).hasMatch() && i + 1 < lines.size() &&
            (lines[i + 1].startsWith(QLatin1Char('=')) || lines[i + 1].startsWith(QLatin1Char('~'))))
            return true;
    }
    return false;
}

bool LooksLikeAiken(const QString& text)
{
    const QStringList lines = FirstLines(text, false);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QChar answer, choice;
        if (AikenAnswer(lines[i], &answer) && AikenChoice(lines[i - 1], &choice))
            return true;
    }
    return false;
}
}  // namespace

QString ImportFormatName(ImportFormat format)
{
    switch (format) {
    case ImportFormat::Csv: return QStringLiteral("csv");
    case ImportFormat::TriviaJson: return QStringLiteral("otdb");
    case ImportFormat::TriviaArchive: return QStringLiteral("otqa");
    case ImportFormat::Aiken: return QStringLiteral("aiken");
    case ImportFormat::Gift: return QStringLiteral("gift");
    }
    return QString();
}

std::optional<ImportFormat> ImportFormatFromName(const QString& name)
{
    for (const ImportFormat format : kImportFormats) {
        if (name == ImportFormatName(format))
            return format;
    }
    return std::nullopt;
}

QString ImportFormatDescription(ImportFormat format)
{
    switch (format) {
    case ImportFormat::Csv: return ImportFormats::tr("a spreadsheet file (CSV or TSV)");
    case ImportFormat::TriviaJson: return ImportFormats::tr("trivia-service JSON");
    case ImportFormat::TriviaArchive: return ImportFormats::tr("trivia-archive text");
    case ImportFormat::Aiken: return ImportFormats::tr("Aiken text");
    case ImportFormat::Gift: return ImportFormats::tr("GIFT text");
    }
    return QString();
}

std::optional<ImportFormat> RecogniseImportFormat(const QString& text) { return RecogniseImportFormatUtf8(text.toUtf8()); }

std::optional<ImportFormat> RecogniseImportFormatUtf8(QByteArrayView utf8)
{
    const std::vector<ImportFormat> formats = PossibleImportFormatsUtf8(utf8);
    if (formats.empty())
        return std::nullopt;
    return formats.front();
}

std::vector<ImportFormat> PossibleImportFormatsUtf8(QByteArrayView utf8)
{
    for (const char c : utf8) {
        if (QChar::isSpace(static_cast<unsigned char>(c)))
            continue;
        if (c == '{')
            return {ImportFormat::TriviaJson};
        // A spreadsheet's first cell may well begin with "[" ("[Science] Which planet ..."): JSON only when it is.
        if (c == '[' && !QJsonDocument::fromJson(utf8.toByteArray()).isNull())
            return {ImportFormat::TriviaJson};
        break;
    }
    // The text formats are told by their first lines.
    const QString start = QString::fromUtf8(utf8.first(qMin(utf8.size(), kLookedInto)));
    std::vector<ImportFormat> formats;
    // An answer line after a choice is Aiken's own; braces and "=" may be any text's.
    if (LooksLikeAiken(start))
        formats.push_back(ImportFormat::Aiken);
    if (LooksLikeGift(start))
        formats.push_back(ImportFormat::Gift);
    if (LooksLikeTriviaArchive(utf8))
        formats.push_back(ImportFormat::TriviaArchive);
    if (const char delimiter = DetectCsvDelimiterUtf8(utf8); delimiter != 0) {
        // A header that names the columns is a spreadsheet's own: it goes before anything a text might look like.
        const CsvTable first = ReadCsv(QString::fromUtf8(utf8.first(qMin(utf8.size(), kLookedInto))), delimiter);
        const bool named = first.hasHeader && ColumnsFromHeader(first.rows[first.headerRow].cells).has_value();
        formats.insert(named ? formats.begin() : formats.end(), ImportFormat::Csv);
    }
    return formats;
}
