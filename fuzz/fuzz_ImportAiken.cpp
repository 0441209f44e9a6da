// The Aiken reader on any bytes: records begin on lines in order and within the text, and a file that is not Aiken
// text has no records but an error; then imported, see ImportChecks.h for what every import must give.

#include "ImportChecks.h"

#include "store/ImportAiken.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text =
        DecodeInputText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))).text;
    const ImportedFile file = ReadAiken(text);
    const qint64 lines = text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1;
    qint64 last = 0;
    for (const ImportedRecord& r : file.records) {
        FUZZ_CHECK(r.line > last && r.line <= lines);
        last = r.line;
    }
    FUZZ_CHECK(file.ok || (file.records.empty() && !file.error.isEmpty()));
    fuzz::CheckImported(ImportQuestionText(text, ImportFormat::Aiken));
    return 0;
}
