// The spreadsheet reader on any bytes: decoded as an input file is (detected, or in an encoding the user chose, by
// the first byte), read as a table whose rows begin on lines in order and within the text, then imported; see
// ImportChecks.h for what every import must give.

#include "ImportChecks.h"

#include "store/ImportCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int choice = size > 0 ? data[0] % 4 : 0;
    const QString text = choice == 0 ? DecodeInputText(bytes).text
                                     : DecodeInputTextAs(bytes, choice == 1   ? InputEncoding::Utf8
                                                                : choice == 2 ? InputEncoding::Windows1252
                                                                              : InputEncoding::Utf16)
                                           .text;

    const CsvTable table = ReadCsv(text);
    FUZZ_CHECK(table.delimiter == ',' || table.delimiter == ';' || table.delimiter == '\t');
    const qint64 lines = text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1;
    qint64 last = 0;
    for (const CsvRow& row : table.rows) {
        FUZZ_CHECK(row.line > last && row.line <= lines);
        last = row.line;
    }
    const ImportedFile file = CsvRecords(table);
    FUZZ_CHECK(file.records.size() <= table.rows.size());

    fuzz::CheckImported(ImportQuestionText(text, ImportFormat::Csv));
    return 0;
}
