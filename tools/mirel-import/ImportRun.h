#pragma once

#include "store/ImportFormat.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A run of mirel-import: the records of its inputs gathered (Gather.h), the files to write planned (Plan.h), written
// all together or not at all (Write.h), and summed up (Summary.h).

// Exit status of mirel-import.
constexpr int kImportClean = 0;          // everything written, nothing to report
constexpr int kImportReported = 1;       // files written, something reported
constexpr int kImportNothingWritten = 2;  // an input not read, no record to write, an output in the way

// The formats a question file is exported to.
enum class ExportFormat { Csv, Aiken, Gift };
std::optional<ExportFormat> ExportFormatFromName(const QString& name);  // "csv", "aiken", "gift"

struct ImportJob {
    QStringList inputs;
    QString output;
    std::optional<ImportFormat> format;  // nothing: recognised for each input
    bool split = false;  // write every record, 100 to a file, instead of the first 100
    bool force = false;  // replace output files that exist
    // The other way: the inputs are question files, and OUTPUT is written in this format.
    std::optional<ExportFormat> to;
    bool splitByCategory = false;  // one file for each category, beside OUTPUT, and one for records without
    bool dryRun = false;           // say what would be written, and write nothing

    // OUTPUT "-": the one file goes to the standard output.
    bool ToStandardOutput() const { return output == QLatin1String("-"); }
};

struct ImportRun {
    int exitStatus = kImportNothingWritten;
    QStringList written;  // the files written
};

// Runs the import, or with `to` the export; everything it has to say ("FILE:LINE: message" and errors, in order, then
// one summary line) goes to `say` as it is found.
using Say = std::function<void(const QString&)>;
ImportRun RunImport(const ImportJob& job, const Say& say);

// The export (Export.h).
ImportRun RunExport(const ImportJob& job, const Say& say);
