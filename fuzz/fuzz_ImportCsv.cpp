// The spreadsheet reader on any bytes: decoded as an input file is (detected, or in an encoding the user chose, by
// the first byte), read as a table whose rows begin on lines in order and within the text, read again row by row with
// the same records, then imported; see ImportChecks.h for what every import must give.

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

    // Row by row from the readers' UTF-8, without the table: the same records, texts and findings.
    struct Streamed final : ImportReceiver {
        std::vector<ImportedRecord> records;
        std::vector<ImportFinding> findings;
        void Record(ImportedRecord&& record) override { records.push_back(std::move(record)); }
        void Finding(ImportFinding&& finding) override { findings.push_back(std::move(finding)); }
    } streamed;
    ReadCsvRecords(text.toUtf8(), table.delimiter, streamed);
    FUZZ_CHECK(streamed.records.size() == file.records.size());
    for (size_t k = 0; k < file.records.size(); ++k) {
        const ImportedRecord& a = streamed.records[k];
        const ImportedRecord& b = file.records[k];
        FUZZ_CHECK(a.line == b.line && a.question == b.question && a.correct == b.correct);
        FUZZ_CHECK(a.wrong.size() <= b.wrong.size() && a.wrong == b.wrong.mid(0, a.wrong.size()));
        for (qsizetype i = a.wrong.size(); i < b.wrong.size(); ++i)
            FUZZ_CHECK(b.wrong[i].isEmpty());
    }
    FUZZ_CHECK(streamed.findings.size() == file.findings.size());
    for (size_t k = 0; k < file.findings.size(); ++k)
        FUZZ_CHECK(streamed.findings[k].line == file.findings[k].line &&
                   streamed.findings[k].message == file.findings[k].message);
    // The file's own bytes read as UTF-8 for the readers: the same text as the detected decoding.
    if (choice == 0)
        FUZZ_CHECK(DecodeInputUtf8(bytes).utf8 == text.toUtf8());

    fuzz::CheckImported(ImportQuestionText(text, ImportFormat::Csv));
    return 0;
}
