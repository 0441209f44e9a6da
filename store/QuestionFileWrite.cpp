#include "store/QuestionFileWrite.h"

#include "platform/FileWrite.h"
#include "platform/TextFile.h"

#include <QCoreApplication>

namespace {
struct QuestionFileWrite {
    Q_DECLARE_TR_FUNCTIONS(QuestionFileWrite)
};

void Set(QString* error, const QString& text)
{
    if (error)
        *error = text;
}
}  // namespace

bool FitsWindows1252(const std::vector<QuestionRecord>& records)
{
    for (const QuestionRecord& r : records) {
        if (!FitsWindows1252(r.question))
            return false;
        for (const QString& answer : r.answers) {
            if (!FitsWindows1252(answer))
                return false;
        }
    }
    return true;
}

bool QuestionFileBytes(const std::vector<QuestionRecord>& records, QuestionFileEncoding encoding, QByteArray& bytes,
                       QString* error)
{
    bytes.clear();
    qsizetype size = 0;
    for (const QuestionRecord& r : records) {
        size += r.question.size() + 2;
        for (const QString& answer : r.answers)
            size += answer.size() + 2;
    }
    bytes.reserve(size + size / 8);
    QByteArray line;
    for (size_t k = 0; k < records.size(); ++k) {
        const QuestionRecord& r = records[k];
        for (int field = 0; field <= QuestionRecord::kAnswers; ++field) {
            const QString& text = field == 0 ? r.question : r.answers[static_cast<size_t>(field - 1)];
            if (text.contains(QLatin1Char('\r'))) {
                Set(error,
                    QuestionFileWrite::tr("record %1 holds a carriage return, which would end its line").arg(k + 1));
                return false;
            }
            if (encoding == QuestionFileEncoding::Windows1252) {
                if (!EncodeWindows1252(text, line)) {
                    Set(error, QuestionFileWrite::tr("record %1 holds a character that Windows-1252 does not have")
                                   .arg(k + 1));
                    return false;
                }
                bytes += line;
            } else {
                bytes += text.toUtf8();
            }
            bytes += "\r\n";
        }
    }
    // A first question that begins with U+FEFF would start the file with what reads as a byte-order mark, and the
    // game would drop that character; a byte-order mark in front keeps it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.prepend("\xEF\xBB\xBF");
    return true;
}

bool WriteQuestionFile(const QString& path, const std::vector<QuestionRecord>& records,
                       QuestionFileEncoding encoding, QString* error)
{
    QByteArray bytes;
    if (!QuestionFileBytes(records, encoding, bytes, error))
        return false;
    const FileWrite written = WriteWholeFile(path, bytes);
    Set(error, written.error);
    return written.ok;
}
