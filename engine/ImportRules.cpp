#include "engine/ImportRules.h"

#include "engine/QuestionBank.h"
#include "platform/FileBudgets.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
struct ImportRules {
    Q_DECLARE_TR_FUNCTIONS(ImportRules)
};

// Ends a line, or moves the text on in a way a label cannot show: the control characters (C0, DEL and C1) and the
// line and paragraph separators.
bool IsBreaking(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

bool IsTrimmed(QChar c) { return c.isSpace() || c == QChar(0xFEFF); }

// Most texts need nothing done to them.
bool IsClean(const QString& text)
{
    if (text.isEmpty())
        return true;
    if (IsTrimmed(text.front()) || IsTrimmed(text.back()))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsBreaking(c))
            return false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

// The bytes of a text in UTF-8.
qint64 Utf8Size(const QString& text)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            n += 1;
        } else if (c < 0x800) {
            n += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            n += 4;
            ++i;
        } else {
            n += 3;
        }
    }
    return n;
}

// Whether the record's five lines fit within what the game reads of a question file.
bool FitsQuestionFile(const QuestionRecord& record)
{
    // At most three bytes a character: most records need no counting.
    qint64 bound = 10 + 3 * record.question.size();
    for (const QString& answer : record.answers)
        bound += 3 * answer.size();
    if (bound <= FileBudget::kQuestionFile)
        return true;
    qint64 bytes = 10 + Utf8Size(record.question);
    for (const QString& answer : record.answers)
        bytes += Utf8Size(answer);
    return bytes <= FileBudget::kQuestionFile;
}

QString Listed(const QStringList& texts)
{
    QStringList quoted;
    for (const QString& t : texts)
        quoted << QuoteForReport(t);
    if (quoted.size() == 1)
        return quoted.front();
    const QString last = quoted.takeLast();
    //: The end of a list of quoted answers: %1 is the ones before, joined by ", ", %2 the last one.
    return ImportRules::tr("%1 and %2").arg(quoted.join(QStringLiteral(", ")), last);
}
}  // namespace

QString CleanImportedText(const QString& text)
{
    if (IsClean(text))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c.isSpace() || IsBreaking(c)) {
            // A run of blanks: kept as it is unless something in it breaks the line.
            qsizetype end = i;
            bool breaks = false;
            while (end < n && (text[end].isSpace() || IsBreaking(text[end]))) {
                breaks = breaks || IsBreaking(text[end]);
                ++end;
            }
            if (breaks)
                out += QLatin1Char(' ');
            else
                out += QStringView(text).sliced(i, end - i);
            i = end;
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[i + 1];
            i += 2;
            continue;
        }
        out += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        ++i;
    }
    // Trim blanks, and the zero-width no-break space that a byte-order mark leaves at the start of a field.
    qsizetype from = 0, to = out.size();
    while (from < to && IsTrimmed(out[from]))
        ++from;
    while (to > from && IsTrimmed(out[to - 1]))
        --to;
    return out.mid(from, to - from);
}

QString CleanImportedText(QString&& text)
{
    if (IsClean(text))
        return std::move(text);
    return CleanImportedText(static_cast<const QString&>(text));
}

ImportJudgement JudgeImportedRecord(const ImportedRecord& raw) { return JudgeImportedRecord(ImportedRecord(raw)); }

ImportJudgement JudgeImportedRecord(ImportedRecord&& raw)
{
    ImportJudgement j;
    const auto report = [&](const QString& message) { j.findings.push_back({raw.line, message}); };
    QString question = CleanImportedText(std::move(raw.question));
    QString correct = CleanImportedText(std::move(raw.correct));
    if (question.isEmpty()) {
        report(ImportRules::tr("no question: this record is left out"));
        return j;
    }
    if (!IsAskableQuestion(question)) {
        report(ImportRules::tr("question shorter than %1 characters, which the game never asks: %2 is left out")
                   .arg(kShortestAskedQuestion)
                   .arg(QuoteForReport(question)));
        return j;
    }
    if (correct.isEmpty()) {
        report(ImportRules::tr("no correct answer: %1 is left out").arg(QuoteForReport(question)));
        return j;
    }
    QStringList wrong;
    wrong.reserve(raw.wrong.size());
    for (QString& text : raw.wrong) {
        QString answer = CleanImportedText(std::move(text));
        if (answer.isEmpty())
            continue;
        if (answer == correct) {
            report(ImportRules::tr("wrong answer %1 is the same as the correct answer, so choosing it would count as "
                                   "correct: it is left out")
                       .arg(QuoteForReport(answer)));
        } else if (wrong.contains(answer)) {
            report(ImportRules::tr("wrong answer %1 is given twice: it is kept once").arg(QuoteForReport(answer)));
        } else {
            wrong << std::move(answer);
        }
    }
    if (wrong.isEmpty()) {
        report(ImportRules::tr("no wrong answer: %1 is left out").arg(QuoteForReport(question)));
        return j;
    }
    constexpr qsizetype kWrong = QuestionRecord::kAnswers - 1;
    if (wrong.size() > kWrong) {
        const QStringList dropped = wrong.mid(kWrong);
        //: %1 is the number of wrong answers, %2 the quoted ones left out, as "A", "B" and "C".
        report(ImportRules::tr("%1 wrong answers, more than three: the first three are kept, and %n more is left out: "
                               "%2",
                               nullptr, static_cast<int>(dropped.size()))
                   .arg(QString::number(wrong.size()), Listed(dropped)));
        wrong = wrong.mid(0, kWrong);
    }
    j.record.question = std::move(question);
    j.record.answers[0] = std::move(correct);
    for (qsizetype i = 0; i < wrong.size(); ++i)
        j.record.answers[static_cast<size_t>(i + 1)] = std::move(wrong[i]);
    if (!FitsQuestionFile(j.record)) {
        report(ImportRules::tr("a text of this record is longer than any line the game reads, which reads %1 MiB of a "
                               "question file: %2 is left out")
                   .arg(FileBudget::kQuestionFile / (1024 * 1024))
                   .arg(QuoteForReport(j.record.question)));
        j.findings.back().leftOut = true;
        return j;
    }
    j.kept = true;
    return j;
}

ImportFinding RepeatedQuestionFinding(qint64 line, const QString& firstFile, qint64 firstLine)
{
    if (firstFile.isEmpty())
        //: %1 is the line of the first one, in the same file.
        return {line, ImportRules::tr("the same question as line %1").arg(firstLine)};
    //: %1 is the other file, %2 the line of the first one in it.
    return {line, ImportRules::tr("the same question as %1:%2").arg(firstFile, QString::number(firstLine))};
}
