#pragma once

#include "store/QuestionRecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Writes records as a spreadsheet file that a spreadsheet program opens as it is and that the importer reads back
// to the same records: one row a record (question, correct answer, wrong answers 1 to 3), every field quoted,
// rows ended by CR LF (RFC 4180), UTF-8. The same rows, quoted only where needed and ended by LF, are what the
// clipboard carries to and from a spreadsheet (ClipboardTsvOptions).
struct CsvExportOptions {
    char delimiter = ',';       // ',', ';' or '\t'
    bool header = true;         // a first row naming the columns
    bool byteOrderMark = true;  // so that spreadsheet programs take the file for UTF-8
    bool quoteEvery = true;     // false: only a field with the delimiter, a quote or a line break is quoted
    const char* lineEnd = "\r\n";
};

// Tab-separated rows as spreadsheets copy and paste them: no header, no byte order mark, quotes only where needed.
CsvExportOptions ClipboardTsvOptions();

// A text that a spreadsheet would take for a formula (see NeedsFormulaGuard in ImportCsv.h) is written with an
// apostrophe in front, so that opening the file runs nothing; the importer takes the apostrophe off again.
QByteArray CsvBytes(const std::vector<QuestionRecord>& records, const CsvExportOptions& options = {});

// Writes the file whole (platform/FileWrite.h); false, with the reason in `error`, when nothing was written.
bool ExportCsv(const QString& path, const std::vector<QuestionRecord>& records, const CsvExportOptions& options = {},
               QString* error = nullptr);
