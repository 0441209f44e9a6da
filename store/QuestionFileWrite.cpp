/*
 * Builds the bytes of question files in memory before handing them to the platform's file writing,
 * so a record that cannot be encoded stops the work before a target is replaced. A single file
 * goes from records through AppendQuestionRecordBytes and the byte-order-mark guard to
 * WriteWholeFile. Several files become bytes in the same way, but all of them are staged first and
 * then committed together. Failure is a false result, with the reason in an optional out
 * parameter.
 */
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
    // Callers may pass null when they do not want the text.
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

bool AppendQuestionRecordBytes(QByteArray& bytes, const QuestionRecord& record, QuestionFileEncoding encoding,
                               qsizetype number, QString* error)
{
    // Remembers where the record begins, so that a failure in a later field also takes back the
    // fields already appended.
    const qsizetype start = bytes.size();
    QByteArray line;
    for (int field = 0; field <= QuestionRecord::kAnswers; ++field) {
        const QString& text = field == 0 ? record.question : record.answers[static_cast<size_t>(field - 1)];
        if (text.contains(QLatin1Char('\r'))) {
            bytes.truncate(start);
            Set(error,
                QuestionFileWrite::tr("record %1 holds a carriage return, which would end its line").arg(number));
            return false;
        }
        if (encoding == QuestionFileEncoding::Windows1252) {
            if (!EncodeWindows1252(text, line)) {
                bytes.truncate(start);
                Set(error, QuestionFileWrite::tr("record %1 holds a character that Windows-1252 does not have")
                               .arg(number));
                return false;
            }
            bytes += line;
        } else {
            bytes += text.toUtf8();
        }
        bytes += "\r\n";
    }
    return true;
}

void GuardLeadingByteOrderMark(QByteArray& fileBytes)
{
    // Must run once, on the finished bytes of a file: a second call would find the mark added by
    // the first and put another in front.
    if (fileBytes.startsWith("\xEF\xBB\xBF"))
        fileBytes.prepend("\xEF\xBB\xBF");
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
    // The size counts UTF-16 units plus two bytes for each line end. The extra eighth leaves room
    // for characters that take more bytes in UTF-8: 800 reserves 900. It is only a reservation,
    // and the array still grows when the guess is too low.
    bytes.reserve(size + size / 8);
    for (size_t k = 0; k < records.size(); ++k) {
        // Records are numbered from 1 in messages. After a failure `bytes` still holds the records
        // before the bad one, so it must not be used as a file.
        if (!AppendQuestionRecordBytes(bytes, records[k], encoding, static_cast<qsizetype>(k + 1), error))
            return false;
    }
    GuardLeadingByteOrderMark(bytes);
    return true;
}

bool WriteQuestionFile(const QString& path, const std::vector<QuestionRecord>& records,
                       QuestionFileEncoding encoding, QString* error)
{
    QByteArray bytes;
    if (!QuestionFileBytes(records, encoding, bytes, error))
        return false;
    return WriteQuestionFileBytes(path, bytes, error);
}

bool WriteQuestionFileBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    const FileWrite written = WriteWholeFile(path, bytes);
    // Assigned on success too, so whatever text the caller had in `error` is overwritten either
    // way.
    Set(error, written.error);
    return written.ok;
}

bool WriteQuestionFiles(const std::vector<QuestionFilePart>& files, QuestionFileEncoding encoding, QString* failed,
                        QString* error)
{
    // Runs parallel to `files`: staged[i] belongs to files[i], and the lookup after a failed
    // commit relies on that.
    std::vector<StagedFile> staged(files.size());
    const auto fail = [&](size_t i, const QString& why) {
        DiscardStagedFiles(staged);
        Set(failed, files[i].path);
        Set(error, why);
        return false;
    };
    for (size_t i = 0; i < files.size(); ++i) {
        QByteArray bytes;
        QString why;
        // A bad record in the last file still discards the files staged before it, as no commit
        // has begun.
        if (!QuestionFileBytes(files[i].records, encoding, bytes, &why))
            return fail(i, why);
        if (const FileWrite written = StageFile(files[i].path, bytes, staged[i]); !written)
            return fail(i, written.error);
    }
    QString notPlaced;
    if (const FileWrite committed = CommitStagedFiles(staged, &notPlaced); !committed) {
        // Named as it was given, not as the file a symbolic link leads to.
        size_t i = 0;
        // Stops at the last index even without a match, so with three files `i` never passes 2.
        // That is why the target is compared once more below, where an unmatched name is reported
        // as it came.
        while (i + 1 < files.size() && staged[i].target != notPlaced)
            ++i;
        Set(failed, staged[i].target == notPlaced ? files[i].path : notPlaced);
        Set(error, committed.error);
        return false;
    }
    return true;
}
