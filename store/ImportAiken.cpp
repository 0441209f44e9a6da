/*
 * Turns Aiken text into question records in one pass over its lines. ReadAiken gathers the lines
 * of a record in a Pending and hands it to Finish at a blank line, an answer line and the end of
 * the text. Finish appends a record to the ImportedFile or reports why it is left out, then
 * empties the Pending for the next one.
 */
#include "store/ImportAiken.h"

#include "store/ImportInput.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace {
struct Aiken {
    Q_DECLARE_TR_FUNCTIONS(Aiken)
};

struct Choice {
    QChar letter;
    QString text;
};

struct Pending {
    qint64 line = 0;  // 0: no record begun
    QStringList question;
    std::vector<Choice> choices;
    QChar answer;  // null until the answer line
};

// Reports at the record's first line, and keeps the count of records left out in step with the
// findings about them.
void LeftOut(ImportedFile& file, qint64 line, const QString& message)
{
    file.findings.push_back({line, message, true});
    ++file.leftOut;
}

void Finish(Pending& p, ImportedFile& file)
{
    // Several blank lines in a row, or one after an answer line, arrive here with nothing
    // gathered; without this return each would be reported as a question without choices.
    if (p.line == 0)
        return;
    const QString question = p.question.join(QLatin1Char('\n'));
    const QString quoted = QuoteForReport(question.simplified());
    if (p.choices.empty()) {
        LeftOut(file, p.line, Aiken::tr("no choices (\"A. ...\") follow the question: %1 is left out").arg(quoted));
    } else if (p.answer.isNull()) {
        LeftOut(file, p.line,
                Aiken::tr("no \"ANSWER:\" line gives the letter of the correct choice: %1 is left out").arg(quoted));
    } else {
        // The number of choices stands for "not found". The loop stops at the first match, so when
        // two choices bear the answer's letter, the first is correct and the other counts as
        // wrong.
        size_t correct = p.choices.size();
        for (size_t i = 0; i < p.choices.size() && correct == p.choices.size(); ++i) {
            if (p.choices[i].letter == p.answer)
                correct = i;
        }
        if (correct == p.choices.size()) {
            //: %1 is the letter of the answer line.
            LeftOut(file, p.line, Aiken::tr("the answer %1 is none of the choices: %2 is left out")
                                      .arg(QString(p.answer), quoted));
        } else {
            ImportedRecord record;
            record.line = p.line;
            record.question = question;
            record.correct = p.choices[correct].text;
            // Wrong choices keep their order: with answer B, choices A, B, C leave A and C.
            for (size_t i = 0; i < p.choices.size(); ++i) {
                if (i != correct)
                    record.wrong.append(p.choices[i].text);
            }
            file.records.push_back(std::move(record));
        }
    }
    p = Pending();
}
}  // namespace

// The line is tested as it stands, so an indented choice or "A.text" is refused. On false the
// outputs stay untouched.
bool AikenChoice(const QString& line, QChar* letter, QString* text)
{
    // A capital letter, a full stop or a closing bracket, and a blank.
    if (line.size() < 3 || line[0] < QLatin1Char('A') || line[0] > QLatin1Char('Z') ||
        (line[1] != QLatin1Char('.') && line[1] != QLatin1Char(')')) || !line[2].isSpace())
        return false;
    if (letter)
        *letter = line[0];
    if (text)
        *text = line.mid(3).trimmed();
    return true;
}

bool AikenAnswer(const QString& line, QChar* letter)
{
    static const QRegularExpression answer(QStringLiteral("^\\s*ANSWER\\s*:\\s*([A-Za-z])\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = answer.match(line);
    if (!m.hasMatch())
        return false;
    // "answer : b" matches too; the capital is needed because Finish compares it with choice
    // letters, which are always capitals.
    if (letter)
        *letter = m.capturedView(1)[0].toUpper();
    return true;
}

ImportedFile ReadAiken(const QString& text)
{
    ImportedFile file;
    file.ok = true;
    Pending p;
    qint64 number = 0;
    bool aiken = false;  // a choice or an answer line anywhere
    for (qsizetype start = 0; start < text.size();) {
        qsizetype next = 0;
        const qsizetype end = ImportLineEnd(text, start, next);
        const QString line = text.mid(start, end - start);
        start = next;
        ++number;
        if (line.trimmed().isEmpty()) {
            Finish(p, file);  // a blank line ends a record
            continue;
        }
        QChar letter;
        QString choice;
        if (p.line == 0) {
            // Whatever the first line of a record is, it is its question.
            p.line = number;
            p.question << line.trimmed();
        } else if (AikenAnswer(line, &letter)) {
            aiken = true;
            p.answer = letter;
            // Finishing here, not at the blank line, lets the next line open a new record.
            Finish(p, file);
        } else if (AikenChoice(line, &letter, &choice)) {
            aiken = true;
            p.choices.push_back({letter, choice});
        } else if (p.choices.empty()) {
            p.question << line.trimmed();  // the question runs on
        } else {
            file.findings.push_back(
                {number, Aiken::tr("neither a choice (\"A. ...\") nor the answer (\"ANSWER: A\"): this line is "
                                   "ignored")});
        }
    }
    // The last record may have no blank line after it.
    Finish(p, file);
    if (!aiken) {
        // Starting afresh drops the findings gathered so far, leaving the one error.
        file = ImportedFile();
        file.error = Aiken::tr("not Aiken text: no record has choices (\"A. ...\") or an \"ANSWER:\" line");
    }
    return file;
}
