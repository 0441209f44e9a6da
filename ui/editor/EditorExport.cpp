/*
 * Turns a chosen export format into a file suffix, a phrase for messages and the file's bytes. The
 * path settles the format first, and that result, not the dialog's choice, should go to
 * ExportBytes. Nothing here touches the disk.
 */
#include "ui/editor/EditorExport.h"

#include "store/ExportCsv.h"
#include "store/ExportPlatform.h"
#include "store/ImportFormat.h"

namespace {
// A format missing from this list is not recognised by its suffix.
constexpr EditorExport kFormats[] = {EditorExport::Csv, EditorExport::Tsv, EditorExport::Aiken, EditorExport::Gift};
}

QString ExportSuffix(EditorExport format)
{
    switch (format) {
    case EditorExport::Csv: return QStringLiteral(".csv");
    case EditorExport::Tsv: return QStringLiteral(".tsv");
    case EditorExport::Aiken: return QStringLiteral(".txt");
    case EditorExport::Gift: return QStringLiteral(".gift");
    }
    return QString();
}

EditorExport ExportFormatFor(const QString& path, EditorExport chosen)
{
    for (const EditorExport format : kFormats) {
        // "quiz.TSV" with Csv chosen gives Tsv; "quiz.dat" matches nothing and stays Csv.
        if (path.endsWith(ExportSuffix(format), Qt::CaseInsensitive))
            return format;
    }
    return chosen;
}

QString ExportFormatDescription(EditorExport format)
{
    switch (format) {
    case EditorExport::Csv:
    case EditorExport::Tsv: return ImportFormatDescription(ImportFormat::Csv);
    case EditorExport::Aiken: return ImportFormatDescription(ImportFormat::Aiken);
    case EditorExport::Gift: return ImportFormatDescription(ImportFormat::Gift);
    }
    return QString();
}

QByteArray ExportBytes(EditorExport format, const std::vector<QuestionRecord>& records, std::vector<size_t>& leftOut)
{
    switch (format) {
    // Neither spreadsheet case touches leftOut, so the caller passes it in empty: ExportFile
    // subtracts its size to count the exported records.
    case EditorExport::Csv: return CsvBytes(records);
    case EditorExport::Tsv: {
        CsvExportOptions options;
        options.delimiter = '\t';
        return CsvBytes(records, options);
    }
    case EditorExport::Aiken: return AikenBytes(records, &leftOut);
    case EditorExport::Gift: return GiftBytes(records, &leftOut);
    }
    return QByteArray();
}
