#pragma once

// What every import must give, whatever the input: records the game can ask, each text on one clean line, written
// as exactly five lines a record that read back as the same texts, and, through a CSV, an Aiken and a GIFT export,
// the same records again.

#include "FuzzSupport.h"

#include "engine/QuestionBank.h"
#include "engine/QuestionImport.h"
#include "store/ExportCsv.h"
#include "store/ExportPlatform.h"
#include "store/ImportInput.h"
#include "store/QuestionFileWrite.h"

namespace fuzz {

inline bool IsCleanText(const QString& text)
{
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.category() == QChar::Other_Control || c == QChar(0x2028) || c == QChar(0x2029))
            return false;
        // Surrogates only in pairs.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

inline void CheckImported(const QuestionImport& imported)
{
    if (!imported.ok) {
        FUZZ_CHECK(!imported.error.isEmpty());
        FUZZ_CHECK(imported.records.empty());
        return;
    }
    qint64 lastLine = 0;
    for (const ImportFinding& f : imported.findings) {
        FUZZ_CHECK(f.line >= lastLine);  // by line
        FUZZ_CHECK(!f.message.isEmpty());
        lastLine = f.line;
    }
    std::vector<QuestionRecord> records;
    for (const ImportedQuestion& q : imported.records) {
        const QuestionRecord& r = q.record;
        FUZZ_CHECK(IsAskableQuestion(r.question));
        FUZZ_CHECK(!r.Correct().isEmpty());
        FUZZ_CHECK(!r.answers[1].isEmpty());
        FUZZ_CHECK(IsCleanText(r.question));
        for (size_t i = 0; i < r.answers.size(); ++i) {
            FUZZ_CHECK(IsCleanText(r.answers[i]));
            // Wrong answers come first, and none repeats another answer.
            if (i >= 2 && !r.answers[i].isEmpty())
                FUZZ_CHECK(!r.answers[i - 1].isEmpty());
            for (size_t k = 0; k < i; ++k)
                FUZZ_CHECK(r.answers[i].isEmpty() || r.answers[i] != r.answers[k]);
        }
        records.push_back(r);
    }

    QByteArray bytes;
    FUZZ_CHECK(QuestionFileBytes(records, QuestionFileEncoding::Utf8, bytes));
    FUZZ_CHECK(!bytes.startsWith("\xEF\xBB\xBF"));
    const std::vector<QByteArray> lines =
        SplitLines(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    FUZZ_CHECK(lines.size() == 5 * records.size());
    for (size_t k = 0; k < records.size(); ++k) {
        FUZZ_CHECK(QString::fromUtf8(lines[5 * k]) == records[k].question);
        for (size_t i = 0; i < 4; ++i)
            FUZZ_CHECK(QString::fromUtf8(lines[5 * k + 1 + i]) == records[k].answers[i]);
    }

    if (records.empty())
        return;
    struct Export {
        ImportFormat format;
        QByteArray bytes;
    };
    std::vector<size_t> leftOut;
    for (const Export& e : {Export{ImportFormat::Csv, CsvBytes(records)},
                            Export{ImportFormat::Aiken, AikenBytes(records, &leftOut)},
                            Export{ImportFormat::Gift, GiftBytes(records, &leftOut)}}) {
        const QuestionImport back = ImportQuestionText(DecodeInputText(e.bytes).text, e.format);
        FUZZ_CHECK(back.ok);
        FUZZ_CHECK(back.findings.empty());
        FUZZ_CHECK(back.records.size() == records.size());
        for (size_t k = 0; k < records.size(); ++k)
            FUZZ_CHECK(back.records[k].record == records[k]);
    }
    FUZZ_CHECK(leftOut.empty());  // every askable record is a question of several choices
    // The spreadsheet export is taken for a spreadsheet without being told.
    FUZZ_CHECK(RecogniseImportFormat(DecodeInputText(CsvBytes(records)).text) == ImportFormat::Csv);
}

}  // namespace fuzz
