#pragma once

#include "store/CsvHeader.h"
#include "store/ImportedFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// Spreadsheet files, CSV and TSV, as spreadsheet programs save them (RFC 4180): fields separated by commas,
// semicolons or tabs, quoted fields with doubled quotes and line breaks inside them. Parsed by libcsv; the text has
// been decoded before (see ImportInput.h).
//
// Reading goes in two steps so that a preview can show the rows and let the user choose the columns:
//   CsvTable table = ReadCsv(text);                        // delimiter, rows of cells, header and columns detected
//   ImportedFile file = CsvRecords(table, table.columns);  // or with columns the user chose

struct CsvRow {
    qint64 line = 0;  // 1-based line where the row begins
    QStringList cells;
};

struct CsvTable {
    char delimiter = ',';        // ',', ';' or '\t'
    std::vector<CsvRow> rows;    // every row of the file, the header row too
    int columnCount = 0;         // cells in the widest row
    bool hasHeader = false;      // rows[headerRow] names the columns; it and the rows above it are no records
    int headerRow = 0;           // a title and instructions may stand above the header
    CsvColumns columns;          // as the header names them, otherwise question, correct answer, wrong answers
    std::vector<ImportFinding> findings;  // a quote that is never closed, a header without a correct-answer column
};

// How much of a text is read to tell its delimiter: enough rows to tell it, few enough to be quick on a file of 50,000
// rows. Only whole lines of it count.
constexpr qsizetype kCsvDelimiterSample = 64 * 1024;

// Whether the first line with anything on it goes on past kCsvDelimiterSample: then no delimiter can be told, and no
// question or answer is that long.
bool CsvFirstLineTooLong(QByteArrayView utf8);

// The delimiter that splits the first rows of the text most evenly into two or more columns; 0 when none does.
char DetectCsvDelimiter(const QString& text);
char DetectCsvDelimiterUtf8(QByteArrayView utf8);

// Reads the whole text; `delimiter` 0 detects it (a comma when nothing is detected). The header is the first of the
// first rows whose cells name the columns (ColumnsFromHeader); rows above it are a title and instructions. When it has
// answer columns, the correct answer names one of them by number or letter if every correct answer of the rows after
// it does so. A first row that names the question but no correct answer is still taken for a header, with the
// columns in their usual order, and reported.
CsvTable ReadCsv(const QString& text, char delimiter = 0);

// Question, correct answer, then every further column a wrong answer.
CsvColumns ColumnsByPosition(int columnCount);

// The records of the rows under the chosen columns, leaving out the header and the rows above it when `skipHeader`.
// Rows whose cells are all empty are not records. A cell that a spreadsheet export guarded against formulas ("'=A1",
// "'+5 points") loses its guarding apostrophe. A correct answer given by number or letter takes the text of that
// answer column; of several, the first is the correct answer and the others are left out, which is reported, as is a
// number or letter that names no answer column (the record is left out).
ImportedFile CsvRecords(const CsvTable& table, const CsvColumns& columns, bool skipHeader);
inline ImportedFile CsvRecords(const CsvTable& table) { return CsvRecords(table, table.columns, table.hasHeader); }

// What CsvRecords(ReadCsv(text, delimiter)) gives, read straight from the UTF-8 text without keeping its rows: each
// record and finding goes to `receiver` as its row is read, so that a file of millions of rows costs little more
// memory than its text.
void ReadCsvRecords(QByteArrayView utf8, char delimiter, ImportReceiver& receiver);

// Whether a text would be taken for a formula by a spreadsheet, and so is written with an apostrophe in front by
// the CSV export (and read back without it): it begins with "=", "+", "-" or "@" (after any apostrophes) and is not
// a plain number such as "-40".
bool NeedsFormulaGuard(const QString& text);
