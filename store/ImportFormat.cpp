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

std::optional<ImportFormat> RecogniseImportFormat(const QString& text) { return RecogniseImportFormatUtf8(text.toUtf8()); }

std::optional<ImportFormat> RecogniseImportFormatUtf8(QByteArrayView utf8)
{
    for (const char c : utf8) {
        if (QChar::isSpace(static_cast<unsigned char>(c)))
            continue;
        if (c == '{')
            return ImportFormat::TriviaJson;
        // A spreadsheet's first cell may well begin with "[" ("[Science] Which planet ..."): JSON only when it is.
        if (c == '[' && !QJsonDocument::fromJson(utf8.toByteArray()).isNull())
            return ImportFormat::TriviaJson;
        break;
    }
    if (LooksLikeTriviaArchive(utf8))
        return ImportFormat::TriviaArchive;
    if (DetectCsvDelimiterUtf8(utf8) != 0)
        return ImportFormat::Csv;
    return std::nullopt;
}
