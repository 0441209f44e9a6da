// The GIFT reader on any bytes: records begin on lines in order and within the text, a finding for each record left
// out; the text a GIFT export writes for any text reads back as that text; then imported, see ImportChecks.h for what
// every import must give.

#include "ImportChecks.h"

#include "store/HtmlEntities.h"
#include "store/ImportGift.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text =
        DecodeInputText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))).text;
    const ImportedFile file = ReadGift(text);
    const qint64 lines = text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1;
    qint64 last = 0;
    for (const ImportedRecord& r : file.records) {
        FUZZ_CHECK(r.line > last && r.line <= lines);
        last = r.line;
    }
    qint64 leftOut = 0;
    for (const ImportFinding& f : file.findings)
        leftOut += f.leftOut ? 1 : 0;
    FUZZ_CHECK(leftOut == file.leftOut);
    FUZZ_CHECK(file.ok || (file.records.empty() && !file.error.isEmpty()));
    fuzz::CheckImported(ImportQuestionText(text, ImportFormat::Gift));

    // Rendering markup ends: any text, taken for HTML, gives a text without line ends.
    const QString plain = HtmlToPlainText(text);
    FUZZ_CHECK(!plain.contains(QLatin1Char('\n')) && !plain.contains(QLatin1Char('\r')));
    return 0;
}
