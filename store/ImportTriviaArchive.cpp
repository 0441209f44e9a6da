/*
 * Reads trivia-archive text line by line into one Pending record, which Finish checks and turns
 * into an ImportedRecord or a finding. A record is closed only by the next "#Q" line or the end of
 * the text, so Finish runs at both places and leaves Pending empty. What a line means depends on
 * what came before it: until the "^" line all text belongs to the question, and only after it are
 * choices recognized.
 */
#include "store/ImportTriviaArchive.h"

#include "store/ImportInput.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace {
struct TriviaArchive {
    Q_DECLARE_TR_FUNCTIONS(TriviaArchive)
};

struct Choice {
    qint64 line;
    QString text;
};

// The record being gathered. Lines count from 1, so a `line` of 0 means that none is open.
struct Pending {
    qint64 line = 0;
    QStringList question;
    // Optional, so that a "^" line with nothing after it still differs from a missing one.
    std::optional<QString> caret;  // the "^" line
    std::vector<Choice> choices;
};

// "A text" .. "Z text": a capital letter, then a blank or the end of the line.
bool IsChoice(const QString& line)
{
    // `A` alone is a choice with an empty text; `Apple` is none.
    return !line.isEmpty() && line[0] >= QLatin1Char('A') && line[0] <= QLatin1Char('Z') &&
           (line.size() == 1 || line[1] == QLatin1Char(' ') || line[1] == QLatin1Char('\t'));
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start <= n) {
        qsizetype next = 0;
        const qsizetype end = ImportLineEnd(text, start, next);
        lines.append(text.mid(start, end - start));
        // Leaves at the last line. Going on would set `start` to `n`, which the loop condition
        // still admits, and add empty lines without end.
        if (end >= n)
            break;
        start = next;
    }
    return lines;
}

void Finish(Pending& p, ImportedFile& file)
{
    if (p.line == 0)
        return;
    ImportedRecord record;
    record.line = p.line;
    record.question = p.question.join(QLatin1Char('\n'));
    if (!p.caret) {
        file.findings.push_back({p.line, TriviaArchive::tr("no \"^\" line gives the correct answer: %1 is left out")
                                             .arg(QuoteForReport(record.question.simplified())),
                                 true});
        ++file.leftOut;
        p = Pending();
        return;
    }
    const QString correct = p.caret->trimmed();
    // The choice with the text of the "^" line; a difference of case only when no choice has the exact text.
    qsizetype match = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(p.choices.size()) && match < 0; ++i) {
        if (p.choices[static_cast<size_t>(i)].text.trimmed() == correct)
            match = i;
    }
    for (qsizetype i = 0; i < static_cast<qsizetype>(p.choices.size()) && match < 0; ++i) {
        if (p.choices[static_cast<size_t>(i)].text.trimmed().compare(correct, Qt::CaseInsensitive) == 0)
            match = i;
    }
    // A record without any choices passes: its "^" line alone gives the correct answer, and
    // `wrong` stays empty.
    if (match < 0 && !p.choices.empty()) {
        file.findings.push_back(
            {p.line, TriviaArchive::tr("the correct answer %1 is none of the choices: %2 is left out")
                         .arg(QuoteForReport(correct), QuoteForReport(record.question.simplified())),
             true});
        ++file.leftOut;
        p = Pending();
        return;
    }
    // The choice's own spelling wins over that of the "^" line: `^ paris` with `A Paris` yields
    // "Paris", with the blank after the letter still in front.
    record.correct = match >= 0 ? p.choices[static_cast<size_t>(match)].text : correct;
    for (qsizetype i = 0; i < static_cast<qsizetype>(p.choices.size()); ++i) {
        // Left out by position, not by text, so a second choice equal to the correct one stays
        // among the wrong answers.
        if (i != match)
            record.wrong.append(p.choices[static_cast<size_t>(i)].text);
    }
    file.records.push_back(std::move(record));
    p = Pending();
}
}  // namespace

ImportedFile ReadTriviaArchive(const QString& text)
{
    ImportedFile file;
    file.ok = true;
    Pending pending;
    qint64 ignoredBefore = 0;  // first line of text before the first record
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qint64 number = i + 1;
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("#Q"))) {
            Finish(pending, file);
            pending.line = number;
            pending.question.append(line.mid(2));
            continue;
        }
        // Blank lines do not end a record; a question or its choices may go on after one.
        if (line.trimmed().isEmpty())
            continue;
        if (pending.line == 0) {
            if (ignoredBefore == 0)
                ignoredBefore = number;
            continue;
        }
        if (line.startsWith(QLatin1Char('^'))) {
            if (pending.caret)
                file.findings.push_back({number, TriviaArchive::tr("a second \"^\" line in one record is ignored")});
            else
                pending.caret = line.mid(1);
        } else if (!pending.caret) {
            // This comes before the test for choices, so a question line such as `A dog has how
            // many legs?` is not taken for one.
            pending.question.append(line);  // the question runs on
        } else if (IsChoice(line)) {
            pending.choices.push_back({number, line.mid(1)});
        } else {
            file.findings.push_back({number, TriviaArchive::tr("neither a choice (\"A ...\") nor a new question "
                                                               "(\"#Q ...\"): this line is ignored")});
        }
    }
    Finish(pending, file);
    // Inserted at the front, because this line precedes all records.
    if (ignoredBefore > 0)
        file.findings.insert(file.findings.begin(),
                             {ignoredBefore, TriviaArchive::tr("text before the first \"#Q\" line is ignored")});
    return file;
}
