/*
 * Turns GIFT text into records and escapes text for writing back. The reader gathers lines into
 * blocks and hands each block, with its first line's number and the current category, to
 * ReadQuestion, which adds a record or a finding to the shared ImportedFile. Marks are searched in
 * the raw text, where backslashes still show which ones are escaped; the pieces cut out are
 * unescaped and freed of markup afterwards, and that order must hold. Whether some block had
 * braces decides at the end if the input counts as GIFT.
 */
#include "store/ImportGift.h"

#include "store/HtmlEntities.h"
#include "store/ImportInput.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace {
struct Gift {
    Q_DECLARE_TR_FUNCTIONS(Gift)
};

// Shared by Unescaped and GiftEscaped, which keeps reading and writing inverse to each other. The
// backslash belongs to the set, or a text holding one would not survive the round trip.
const QString kSpecial = QStringLiteral("~=#{}:\\");

// Where `what` stands in `text` from `from` on, not escaped by a backslash; -1 when nowhere.
qsizetype FindUnescaped(QStringView text, qsizetype from, QStringView what)
{
    for (qsizetype i = from; i + what.size() <= text.size(); ++i) {
        // The character after a backslash is stepped over unseen, so the brace in `\{` is not
        // found. Two backslashes use each other up: in `\\{` the search goes from 0 to 2 and finds
        // the brace there.
        if (text[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (text.sliced(i).startsWith(what))
            return i;
    }
    return -1;
}

qsizetype FindUnescaped(QStringView text, qsizetype from, QChar what)
{
    return FindUnescaped(text, from, QStringView(&what, 1));
}

QString Unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before a character without a meaning here, is kept: `\d`
        // stays `\d`, while `\=` becomes `=`.
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (kSpecial.contains(next)) {
                out += next;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

enum class Markup { Plain, Html, Markdown };

QString WithoutMarkdown(const QString& text)
{
    static const QRegularExpression link(QStringLiteral("!?\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const QRegularExpression strong(QStringLiteral("(\\*\\*|__)(?=\\S)(.+?)(?<=\\S)\\1"));
    // The lookarounds leave marks inside words alone: neither `snake_case_name` nor `2*3*4` loses
    // anything.
    static const QRegularExpression emphasis(QStringLiteral("(?<![\\w*])([*_])(?=\\S)(.+?)(?<=\\S)\\1(?![\\w*])"));
    static const QRegularExpression code(QStringLiteral("`([^`]*)`"));
    static const QRegularExpression heading(QStringLiteral("^#{1,6}\\s+"));
    QString out = text;
    out.replace(link, QStringLiteral("\\1"));
    // Double marks go before single ones. The other way round, the emphasis rule would turn
    // `**a**` into `*a*`, and this rule would then find nothing.
    out.replace(strong, QStringLiteral("\\2"));
    out.replace(emphasis, QStringLiteral("\\2"));
    out.replace(code, QStringLiteral("\\1"));
    out.replace(heading, QString());
    return out;
}

QString Text(QStringView raw, Markup markup)
{
    // GIFT's escapes lie around the markup, so they are resolved first: an attribute written
    // `class\=` must be whole before the HTML is read.
    const QString text = Unescaped(raw);
    switch (markup) {
    case Markup::Html: return HtmlToPlainText(text);
    case Markup::Markdown: return WithoutMarkdown(text);
    case Markup::Plain: break;
    }
    return text;
}

struct Answer {
    bool correct = false;
    QString text;
};

// A question of a kind the game cannot ask, named as `kind`, is left out.
void Unsupported(const QString& kind, const QString& question, qint64 line, ImportedFile& file)
{
    //: %1 is the kind of question, as "a short-answer question"; %2 the question, quoted.
    file.findings.push_back({line,
                             Gift::tr("%1, which the game cannot ask (only multiple choice and true/false): %2 is left "
                                      "out")
                                 .arg(kind, QuoteForReport(question.simplified())),
                             true});
    ++file.leftOut;
}

// One question: the text of a block between blank lines, its first line's number, and the category it falls under.
// True when it has answers in braces at all.
bool ReadQuestion(const QString& block, qint64 line, const QString& category, ImportedFile& file)
{
    const QStringView text(block);
    qsizetype pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && text[pos].isSpace())
            ++pos;
    };
    skipBlanks();
    if (text.sliced(pos).startsWith(QLatin1String("::"))) {
        const qsizetype end = FindUnescaped(text, pos + 2, u"::");
        if (end >= 0) {
            pos = end + 2;
            skipBlanks();
        }
    }
    Markup markup = Markup::Plain;
    for (const auto& [mark, kind] : {std::pair{QLatin1String("[html]"), Markup::Html},
                                     std::pair{QLatin1String("[markdown]"), Markup::Markdown},
                                     std::pair{QLatin1String("[plain]"), Markup::Plain},
                                     std::pair{QLatin1String("[moodle]"), Markup::Plain}}) {
        // The mark holds for the answers as well as the question, since `markup` goes into each
        // later call of Text.
        if (text.sliced(pos).startsWith(mark, Qt::CaseInsensitive)) {
            markup = kind;
            pos += mark.size();
            break;
        }
    }
    // The search starts behind the title and the mark, so a brace in a title does not open the
    // answers.
    const qsizetype open = FindUnescaped(text, pos, QLatin1Char('{'));
    const QString question = Text(text.sliced(pos, (open < 0 ? text.size() : open) - pos), markup).trimmed();
    if (open < 0) {
        Unsupported(Gift::tr("a description without answers"), question, line, file);
        // The one path that returns false: a block without "{" is no evidence of GIFT. Questions
        // dropped further down return true, because their braces are.
        return false;
    }
    const qsizetype close = FindUnescaped(text, open + 1, QLatin1Char('}'));
    if (close < 0) {
        file.findings.push_back(
            {line,
             Gift::tr("the answers that begin with \"{\" are never closed by \"}\": %1 is left out")
                 .arg(QuoteForReport(question.simplified())),
             true});
        ++file.leftOut;
        return true;
    }
    // Text after the "}" makes the braces a gap in a sentence: `The {=sun ~moon} shines` is
    // reported as `The _ shines`.
    if (!Unescaped(text.sliced(close + 1)).trimmed().isEmpty()) {
        Unsupported(Gift::tr("a missing-word question"), question + QStringLiteral(" _ ") +
                                                             Text(text.sliced(close + 1), markup).trimmed(),
                    line, file);
        return true;
    }
    const QStringView answers = text.sliced(open + 1, close - open - 1).trimmed();
    if (answers.isEmpty()) {
        Unsupported(Gift::tr("an essay question"), question, line, file);
        return true;
    }
    // Must come before the search for marks: `{#3:0.5}` holds neither "=" nor "~" and would be
    // reported as a short-answer question.
    if (answers.startsWith(QLatin1Char('#'))) {
        Unsupported(Gift::tr("a numerical question"), question, line, file);
        return true;
    }

    ImportedRecord record;
    record.line = line;
    record.question = question;
    record.category = category;
    // True or false, with feedback after a "#".
    const qsizetype feedback = FindUnescaped(answers, 0, QLatin1Char('#'));
    // `{T#No#Yes}` gives `T` and `{ false }` gives `FALSE`, so feedback, blanks and case do not
    // matter.
    const QString truth = answers.first(feedback < 0 ? answers.size() : feedback).trimmed().toString().toUpper();
    //: The answers of a true/false question, written into the question file.
    const QString yes = Gift::tr("True"), no = Gift::tr("False");
    if (truth == QLatin1String("T") || truth == QLatin1String("TRUE") || truth == QLatin1String("F") ||
        truth == QLatin1String("FALSE")) {
        const bool isTrue = truth.startsWith(QLatin1Char('T'));
        record.correct = isTrue ? yes : no;
        record.wrong << (isTrue ? no : yes);
        file.records.push_back(std::move(record));
        return true;
    }

    // Each answer begins with an unescaped "=" (right) or "~" (wrong), a weight may follow ("~%50%").
    static const QRegularExpression weight(QStringLiteral("^%(-?[0-9]+(?:\\.[0-9]+)?)%"));
    std::vector<Answer> list;
    bool matching = false, anyWrongMark = false;
    qsizetype at = FindUnescaped(answers, 0, u"=");
    const qsizetype tilde = FindUnescaped(answers, 0, u"~");
    // Starts at whichever mark comes first: in `~a =b` the "=" stands at 3 and the "~" at 0, so 0
    // is taken. Without a mark `at` stays -1 and the list stays empty.
    if (at < 0 || (tilde >= 0 && tilde < at))
        at = tilde;
    while (at >= 0) {
        const QChar mark = answers[at];
        qsizetype next = -1;
        for (qsizetype i = at + 1; i < answers.size(); ++i) {
            if (answers[i] == QLatin1Char('\\')) {
                ++i;
                continue;
            }
            if (answers[i] == QLatin1Char('=') || answers[i] == QLatin1Char('~')) {
                next = i;
                break;
            }
        }
        QStringView body = answers.sliced(at + 1, (next < 0 ? answers.size() : next) - at - 1);
        // Feedback is cut off before the arrow is looked for, so a "->" inside feedback does not
        // make this a matching question.
        const qsizetype hash = FindUnescaped(body, 0, QLatin1Char('#'));
        if (hash >= 0)
            body = body.first(hash);  // feedback
        bool correct = mark == QLatin1Char('=');
        anyWrongMark = anyWrongMark || mark == QLatin1Char('~');
        const QRegularExpressionMatch w = weight.match(body);
        if (w.hasMatch()) {
            // A weight overrules the mark: `~%100%a` is correct, while `~%50%a` and `=%50%a` are
            // wrong.
            correct = w.capturedView(1).toDouble() >= 100;
            body = body.sliced(w.capturedLength());
        }
        if (mark == QLatin1Char('=') && FindUnescaped(body, 0, u"->") >= 0)
            matching = true;
        // Unescaped only after the splitting; earlier, an answer such as `x\=1` would have been
        // cut in two at its "=".
        list.push_back({correct, Text(body, markup).trimmed()});
        at = next;
    }
    // As for the learning platform, a "~" makes a question multiple choice whatever its answers hold.
    if (matching && !anyWrongMark) {
        // Tested before the short answer, since a matching question without "~" would otherwise be
        // reported as one.
        Unsupported(Gift::tr("a matching question"), question, line, file);
        return true;
    }
    if (!anyWrongMark) {
        Unsupported(Gift::tr("a short-answer question"), question, line, file);
        return true;
    }
    QStringList others;
    // An empty `record.correct` stands for "none found yet", so the order in the file decides
    // which correct answer is kept.
    for (const Answer& a : list) {
        if (!a.correct)
            record.wrong << a.text;
        else if (record.correct.isEmpty())
            record.correct = a.text;
        else
            others << QuoteForReport(a.text.simplified());
    }
    if (!others.isEmpty())
        //: %1 is the first correct answer, %2 the others, quoted.
        file.findings.push_back(
            {line, Gift::tr("several answers are correct: the first, %1, is the correct answer, and %n more is left "
                            "out: %2",
                            nullptr, static_cast<int>(others.size()))
                       .arg(QuoteForReport(record.correct.simplified()), others.join(QStringLiteral(", ")))});
    file.records.push_back(std::move(record));
    return true;
}

// The category a "$CATEGORY:" line names, without the platform's context ("$course$/top/").
QString CategoryOf(const QString& line)
{
    static const QRegularExpression context(QStringLiteral("^\\$[A-Za-z0-9_]+\\$/"));
    QString name = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
    // The context goes first, because "top/" is looked for only at the start:
    // `$course$/top/Science` becomes `top/Science` here and `Science` below.
    name.remove(context);
    if (name.startsWith(QLatin1String("top/")))
        name = name.mid(4);
    else if (name == QLatin1String("top"))
        name.clear();
    return name;
}

}  // namespace

ImportedFile ReadGift(const QString& text)
{
    ImportedFile file;
    file.ok = true;
    QString category;
    QStringList block;
    qint64 blockLine = 0, number = 0;
    bool answers = false;
    const auto finish = [&] {
        // ReadQuestion stands left of `||` so that it runs for each block; on the right it would
        // be skipped once `answers` is true.
        if (!block.isEmpty())
            answers = ReadQuestion(block.join(QLatin1Char('\n')), blockLine, category, file) || answers;
        block.clear();
    };
    for (qsizetype start = 0; start < text.size();) {
        qsizetype next = 0;
        const qsizetype end = ImportLineEnd(text, start, next);
        const QString line = text.mid(start, end - start);
        start = next;
        ++number;
        const QString trimmed = line.trimmed();
        // A comment line counts in `number` but does not end the block, so it may stand in the
        // middle of a question.
        if (trimmed.startsWith(QLatin1String("//")))
            continue;
        // A blank line ends a question, as it does for the learning platform: answers never run on past one.
        if (trimmed.isEmpty()) {
            finish();
            continue;
        }
        if (trimmed.startsWith(QLatin1String("$CATEGORY:"), Qt::CaseInsensitive)) {
            // The open block belongs to the category so far and must be read before `category`
            // changes.
            finish();
            category = CategoryOf(trimmed);
            continue;
        }
        if (block.isEmpty())
            blockLine = number;
        block << line;
    }
    finish();
    if (!answers) {
        // Starts afresh, so that findings and counts gathered from text that is not GIFT do not
        // accompany the error.
        file = ImportedFile();
        file.error = Gift::tr("not GIFT text: no question has answers in braces");
    }
    return file;
}

QString GiftEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        // `2+2=4` is written as `2+2\=4`. A backslash is doubled, so a literal `\n` becomes `\\n`
        // and reads back as those two characters, not as a line break.
        if (kSpecial.contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}
