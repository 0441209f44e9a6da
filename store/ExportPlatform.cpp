#include "store/ExportPlatform.h"

#include "platform/FileWrite.h"
#include "store/ImportGift.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
// A text of a question file on one line of the export: a lone line feed stays in a question file's text, but would
// end a line here.
QString OneLine(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u == '\n' || u == '\r' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return out.trimmed();
}

QStringList WrongAnswers(const QuestionRecord& record)
{
    QStringList wrong;
    for (size_t i = 1; i < record.answers.size(); ++i) {
        const QString answer = OneLine(record.answers[i]);
        if (!answer.isEmpty())
            wrong << answer;
    }
    return wrong;
}

template <typename Write>
QByteArray Each(const std::vector<QuestionRecord>& records, std::vector<size_t>* leftOut, Write write)
{
    QByteArray out;
    for (size_t k = 0; k < records.size(); ++k) {
        if (!FitsMultipleChoice(records[k])) {
            if (leftOut)
                leftOut->push_back(k);
            continue;
        }
        out += write(OneLine(records[k].question), OneLine(records[k].Correct()), WrongAnswers(records[k])).toUtf8();
        out += "\r\n";  // the blank line between records
    }
    return out;
}

bool Write(const QString& path, const QByteArray& bytes, QString* error)
{
    const FileWrite written = WriteWholeFile(path, bytes);
    if (error)
        *error = written.error;
    return written.ok;
}
}  // namespace

bool FitsMultipleChoice(const QuestionRecord& record)
{
    return !OneLine(record.question).isEmpty() && !OneLine(record.Correct()).isEmpty() &&
           !WrongAnswers(record).isEmpty();
}

QByteArray AikenBytes(const std::vector<QuestionRecord>& records, std::vector<size_t>* leftOut)
{
    return Each(records, leftOut, [](const QString& question, const QString& correct, const QStringList& wrong) {
        QString text = question + QStringLiteral("\r\nA. ") + correct + QStringLiteral("\r\n");
        for (qsizetype i = 0; i < wrong.size(); ++i)
            text += QChar(static_cast<char16_t>(u'B' + i)) + QStringLiteral(". ") + wrong[i] + QStringLiteral("\r\n");
        return text + QStringLiteral("ANSWER: A\r\n");
    });
}

// An answer as GIFT writes it. GIFT has no escape for a "%" that begins an answer, which it would take for a weight
// ("%50%"): such an answer gets a weight of its own in front, the one it has anyway.
QString GiftAnswer(const QString& answer, bool correct)
{
    static const QRegularExpression weight(QStringLiteral("^%-?[0-9]+(\\.[0-9]+)?%"));
    const QString escaped = GiftEscaped(answer);
    return (correct ? QLatin1Char('=') : QLatin1Char('~')) +
           (weight.match(escaped).hasMatch() ? (correct ? QStringLiteral("%100%") : QStringLiteral("%0%")) : QString()) +
           escaped;
}

QByteArray GiftBytes(const std::vector<QuestionRecord>& records, std::vector<size_t>* leftOut)
{
    return Each(records, leftOut, [](const QString& question, const QString& correct, const QStringList& wrong) {
        QString text = QStringLiteral("[plain]") + GiftEscaped(question) + QStringLiteral("{\r\n") +
                       GiftAnswer(correct, true) + QStringLiteral("\r\n");
        for (const QString& answer : wrong)
            text += GiftAnswer(answer, false) + QStringLiteral("\r\n");
        return text + QStringLiteral("}\r\n");
    });
}

bool ExportAiken(const QString& path, const std::vector<QuestionRecord>& records, QString* error,
                 std::vector<size_t>* leftOut)
{
    return Write(path, AikenBytes(records, leftOut), error);
}

bool ExportGift(const QString& path, const std::vector<QuestionRecord>& records, QString* error,
                std::vector<size_t>* leftOut)
{
    return Write(path, GiftBytes(records, leftOut), error);
}
