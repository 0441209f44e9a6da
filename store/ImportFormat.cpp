#include "store/ImportFormat.h"

#include "store/ImportCsv.h"
#include "store/ImportInput.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {
struct ImportFormats {
    Q_DECLARE_TR_FUNCTIONS(ImportFormats)
};

// Far enough into a file to pass a heading or a licence note before its first record.
constexpr int kArchiveLinesLooked = 200;

bool LooksLikeTriviaArchive(const QString& text)
{
    int looked = 0;
    bool question = false;
    qsizetype start = 0;
    while (start < text.size() && looked < kArchiveLinesLooked) {
        qsizetype next = 0;
        const qsizetype end = ImportLineEnd(text, start, next);
        const QStringView line = QStringView(text).sliced(start, end - start);
        start = next;
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1String("#Q"))) {
            if (looked == 0)
                return true;
            question = true;
        } else if (question && line.startsWith(QLatin1Char('^'))) {
            return true;
        }
        ++looked;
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
    }
    return QString();
}

std::optional<ImportFormat> ImportFormatFromName(const QString& name)
{
    for (const ImportFormat format : {ImportFormat::Csv, ImportFormat::TriviaJson, ImportFormat::TriviaArchive}) {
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
    }
    return QString();
}

std::optional<ImportFormat> RecogniseImportFormat(const QString& text)
{
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('{'))
            return ImportFormat::TriviaJson;
        // A spreadsheet's first cell may well begin with "[" ("[Science] Which planet ..."): JSON only when it is.
        if (c == QLatin1Char('[') && !QJsonDocument::fromJson(text.toUtf8()).isNull())
            return ImportFormat::TriviaJson;
        break;
    }
    if (LooksLikeTriviaArchive(text))
        return ImportFormat::TriviaArchive;
    if (DetectCsvDelimiter(text) != 0)
        return ImportFormat::Csv;
    return std::nullopt;
}
