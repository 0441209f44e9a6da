#include "store/HelpMarkup.h"

#include "platform/TextFile.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {
// The elements whose place in the tree or whose cost Qt treats in a way of its own.
enum class Tag {
    Other, Block, P, Li, Td, Th, Tr, Table, Section, Caption, Dd, Dt, Dl, Body, Head, Style, Br, Img, Hr, Meta,
};

Tag Classify(const QString& name)
{
    static const struct {
        const char* name;
        Tag tag;
    } kTags[] = {
        {"p", Tag::P},         {"li", Tag::Li},           {"td", Tag::Td},      {"th", Tag::Th},
        {"tr", Tag::Tr},       {"table", Tag::Table},     {"thead", Tag::Section}, {"tbody", Tag::Section},
        {"tfoot", Tag::Section}, {"caption", Tag::Caption}, {"dd", Tag::Dd},    {"dt", Tag::Dt},
        {"dl", Tag::Dl},       {"body", Tag::Body},       {"head", Tag::Head},  {"style", Tag::Style},
        {"br", Tag::Br},       {"img", Tag::Img},         {"hr", Tag::Hr},      {"meta", Tag::Meta},
        {"div", Tag::Block},   {"ul", Tag::Block},        {"ol", Tag::Block},   {"pre", Tag::Block},
        {"blockquote", Tag::Block}, {"center", Tag::Block}, {"h1", Tag::Block}, {"h2", Tag::Block},
        {"h3", Tag::Block},    {"h4", Tag::Block},        {"h5", Tag::Block},   {"h6", Tag::Block},
    };
    for (const auto& known : kTags)
        if (name == QLatin1String(known.name))
            return known.tag;
    return Tag::Other;
}

// Elements that never hold others: what follows them goes beside them.
bool IsEmptyElement(Tag tag) { return tag == Tag::Br || tag == Tag::Img || tag == Tag::Hr || tag == Tag::Meta; }

// Where Qt lets an element stand; elsewhere it moves it up the tree until it may.
bool AllowedIn(Tag child, Tag parent)
{
    switch (child) {
    case Tag::Dd: return parent == Tag::Dt || parent == Tag::Dl;
    case Tag::Dt: return parent == Tag::Dl;
    case Tag::Tr: return parent == Tag::Table || parent == Tag::Section;
    case Tag::Td:
    case Tag::Th: return parent == Tag::Tr;
    case Tag::Section:
    case Tag::Caption: return parent == Tag::Table;
    case Tag::Body: return parent != Tag::Head;
    default: return true;
    }
}

bool StartsBlock(Tag tag)
{
    switch (tag) {
    case Tag::Block: case Tag::P: case Tag::Li: case Tag::Td: case Tag::Th: case Tag::Tr: case Tag::Table:
    case Tag::Caption: case Tag::Dd: case Tag::Dt: case Tag::Dl: case Tag::Br: case Tag::Hr:
        return true;
    default:
        return false;
    }
}

// The attributes whose numbers are lengths; Qt reads them as decimal numbers, exponents included.
bool IsLengthAttribute(const QString& key)
{
    for (const char* name : {"width", "height", "cellpadding", "cellspacing", "border"})
        if (key == QLatin1String(name))
            return true;
    return false;
}

bool IsHugeLengthValue(QString value)
{
    value = value.trimmed();
    if (value.endsWith(QLatin1Char('%')))
        value.chop(1);
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && !(qAbs(number) <= HelpMarkupLimits::kLength);  // a NaN counts as huge too
}

// A picture's width or height as Qt reads it from an attribute: a number, or -2 when the value is none.
double PictureLength(const QString& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : -2;
}

qint64 SaturatingAdd(qint64 a, qint64 b) { return a > (qint64(1) << 60) - b ? qint64(1) << 60 : a + b; }

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// A number of a length, without its sign (a negative length or line height upsets Qt's layout as a positive one
// does: a line height of -99,999 never ends either); one that is no finite number is taken for an endless one.
double Magnitude(double number) { return std::isfinite(number) ? std::abs(number) : kInfinite; }

// A number as Qt reads one from a style or an attribute: the whole text, or nothing.
double Number(QStringView text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? Magnitude(number) : 0;
}

// A length of a style as Qt's style sheets reckon it: pixels, or ems and exes of a font.
struct Length {
    double px = 0;
    double em = 0;
    void Max(const Length& o)
    {
        px = qMax(px, o.px);
        em = qMax(em, o.em);
    }
};

// One word of a style's value as Qt turns it into a length: pixels when it ends in "px", is a plain number or a
// percentage (which Qt takes for pixels), ems when it ends in "em" or "ex"; anything else (points, inches) is none.
Length LengthOf(QStringView word)
{
    Length length;
    if (word.endsWith(QLatin1Char('%')))
        length.px = Number(word.chopped(1));
    else if (word.endsWith(QLatin1String("px"), Qt::CaseInsensitive))
        length.px = Number(word.chopped(2));
    else if (word.endsWith(QLatin1String("em"), Qt::CaseInsensitive) ||
             word.endsWith(QLatin1String("ex"), Qt::CaseInsensitive))
        length.em = Number(word.chopped(2));
    else
        length.px = Number(word);
    return length;
}

// What a style asks of the height of the lines it covers; a child's text inherits it. Qt does not hand a block's
// line height down to the blocks inside it, but the census does, as it cannot always know what Qt makes a block.
struct LineAsk {
    double fontPx = 0;      // the largest font size asked for, in pixels
    bool enlarged = false;  // a step up from the viewer's own font: a heading, big, font size, a size by name
    double heightPx = 0;    // a line height in pixels: at least that high, or that much further apart
    double percent = 0;     // a line height in percent of the font's line
    double factor = 0;      // a line height as a plain number: that many times the font's line
    bool typed = false;     // Qt's own line height type, with which any of the three may mean any other
    void Max(const LineAsk& o)
    {
        fontPx = qMax(fontPx, o.fontPx);
        enlarged = enlarged || o.enlarged;
        heightPx = qMax(heightPx, o.heightPx);
        percent = qMax(percent, o.percent);
        factor = qMax(factor, o.factor);
        typed = typed || o.typed;
    }
    // How many times the font's line a line may be.
    double Proportion() const
    {
        return qMax(qMax(1.0, percent / 100), qMax(factor, typed ? heightPx / 100 : 0));
    }
    // How much a line may be higher than that.
    double Distance() const { return qMax(heightPx, typed ? qMax(percent, factor) : 0); }
};

// What the declarations of a style (an element's style attribute, or a rule of a style sheet) ask of the height.
// Where a style says the same thing twice, or a style sheet and the style attribute both say it, Qt keeps one; the
// census keeps the larger.
struct StyleAsk {
    enum Side { MarginTop, MarginBottom, PaddingTop, PaddingBottom, BorderTop, BorderBottom, kSides };
    Length sides[kSides];
    LineAsk lines;
    bool unreadable = false;  // written in a way the census cannot read as Qt does (escapes)
    void Max(const StyleAsk& o)
    {
        for (int i = 0; i < kSides; ++i)
            sides[i].Max(o.sides[i]);
        lines.Max(o.lines);
        unreadable = unreadable || o.unreadable;
    }
};

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-'); }

// Style text with its comments (and the "<!--" and "-->" that a style sheet may wear) blanked out, and the text of
// its strings blanked as well, so that no brace, semicolon or colon inside one counts; the quotes stay.
QString WithoutComments(QStringView css, bool* escapes)
{
    QString out = css.toString();
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = out[i];
        if (c == QLatin1Char('/') && i + 1 < n && out[i + 1] == QLatin1Char('*')) {
            const qsizetype end = out.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            for (qsizetype k = i; k < stop; ++k)
                out[k] = QLatin1Char(' ');
            i = stop;
        } else if (QStringView(out).mid(i, 4) == QLatin1String("<!--") ||
                   QStringView(out).mid(i, 3) == QLatin1String("-->")) {
            const qsizetype stop = i + (c == QLatin1Char('<') ? 4 : 3);
            for (qsizetype k = i; k < stop; ++k)
                out[k] = QLatin1Char(' ');
            i = stop;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype k = i + 1;
            while (k < n && out[k] != c && out[k] != QLatin1Char('\n')) {
                if (out[k] == QLatin1Char('\\'))
                    out[k++] = QLatin1Char(' ');  // an escape inside a string names no property
                if (k < n)
                    out[k++] = QLatin1Char(' ');
            }
            i = k < n ? k + 1 : n;
        } else {
            if (c == QLatin1Char('\\'))
                *escapes = true;
            ++i;
        }
    }
    return out;
}

// The words of a style's value, as Qt's style sheets split it: at blanks, and at the commas and slashes between
// values, each of which takes a place too; "!important" and what follows is no value.
QList<QStringView> ValueWords(QStringView value)
{
    const qsizetype bang = value.indexOf(QLatin1Char('!'));
    if (bang >= 0)
        value = value.left(bang);
    QList<QStringView> words;
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = value[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('/')) {
            words << value.mid(i, 1);
            ++i;
        } else {
            const qsizetype start = i;
            while (i < n && !value[i].isSpace() && value[i] != QLatin1Char(',') && value[i] != QLatin1Char('/'))
                ++i;
            words << value.mid(start, i - start);
        }
    }
    return words;
}

// The top and bottom of a box property given as one to four lengths (top, right, bottom, left in the usual way).
// Where commas or slashes stand between them, Qt may count them as places; then any length may be the top or the
// bottom.
void TopAndBottom(const QList<QStringView>& words, Length* top, Length* bottom)
{
    const qsizetype count = qMin<qsizetype>(words.size(), 4);
    const bool plain = std::none_of(words.begin(), words.begin() + count, [](QStringView w) {
        return w == QLatin1String(",") || w == QLatin1String("/");
    });
    if (plain) {
        top->Max(LengthOf(words[0]));
        bottom->Max(LengthOf(words[count >= 3 ? 2 : 0]));
        return;
    }
    for (qsizetype i = 0; i < count; ++i) {
        top->Max(LengthOf(words[i]));
        bottom->Max(LengthOf(words[i]));
    }
}

// A font size of a style in pixels: points and pixels are what Qt takes; a size by name is a step up or down from
// the viewer's own font.
void FontSize(QStringView word, double dpi, LineAsk* lines)
{
    if (word.endsWith(QLatin1String("pt"), Qt::CaseInsensitive))
        lines->fontPx = qMax(lines->fontPx, Number(word.chopped(2)) * dpi / 72);
    else if (word.endsWith(QLatin1String("px"), Qt::CaseInsensitive))
        lines->fontPx = qMax(lines->fontPx, Number(word.chopped(2)));
    else
        for (const char* name : {"large", "x-large", "xx-large"})
            if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                lines->enlarged = true;
}

// One declaration, "name: value", of the properties that Qt's rich text gives a height by.
void Declare(QStringView name, QStringView value, double dpi, StyleAsk* ask)
{
    const QList<QStringView> words = ValueWords(value);
    if (words.isEmpty())
        return;
    Length* sides = ask->sides;
    auto is = [&name](const char* property) { return name.compare(QLatin1String(property), Qt::CaseInsensitive) == 0; };
    if (is("margin"))
        TopAndBottom(words, &sides[StyleAsk::MarginTop], &sides[StyleAsk::MarginBottom]);
    else if (is("padding"))
        TopAndBottom(words, &sides[StyleAsk::PaddingTop], &sides[StyleAsk::PaddingBottom]);
    else if (is("border-width"))
        TopAndBottom(words, &sides[StyleAsk::BorderTop], &sides[StyleAsk::BorderBottom]);
    else if (is("margin-top"))
        sides[StyleAsk::MarginTop].Max(LengthOf(words[0]));
    else if (is("margin-bottom"))
        sides[StyleAsk::MarginBottom].Max(LengthOf(words[0]));
    else if (is("padding-top"))
        sides[StyleAsk::PaddingTop].Max(LengthOf(words[0]));
    else if (is("padding-bottom"))
        sides[StyleAsk::PaddingBottom].Max(LengthOf(words[0]));
    else if (is("border-top-width"))
        sides[StyleAsk::BorderTop].Max(LengthOf(words[0]));
    else if (is("border-bottom-width"))
        sides[StyleAsk::BorderBottom].Max(LengthOf(words[0]));
    else if (is("border") || is("border-top") || is("border-bottom")) {
        // The width is any of its words; a colour or a style reads as no length.
        Length width;
        for (QStringView word : words)
            width.Max(LengthOf(word));
        if (!is("border-bottom"))
            sides[StyleAsk::BorderTop].Max(width);
        if (!is("border-top"))
            sides[StyleAsk::BorderBottom].Max(width);
    } else if (is("line-height")) {
        const QStringView word = words[0];
        if (word.endsWith(QLatin1Char('%')))
            ask->lines.percent = qMax(ask->lines.percent, Number(word.chopped(1)));
        else if (word.endsWith(QLatin1String("px"), Qt::CaseInsensitive))
            ask->lines.heightPx = qMax(ask->lines.heightPx, Number(word.chopped(2)));
        else
            ask->lines.factor = qMax(ask->lines.factor, Number(word));  // other units Qt ignores: they read as 0
    } else if (is("-qt-line-height-type")) {
        ask->lines.typed = true;
    } else if (is("font-size")) {
        FontSize(words[0], dpi, &ask->lines);
    } else if (is("font")) {
        for (QStringView word : words)
            FontSize(word, dpi, &ask->lines);
    }
}

// The declarations of a style attribute or of the block of a style sheet's rule. Qt reads a style attribute as the
// block of one rule; a brace in it cuts it into several, which the census reads all.
void Declarations(QStringView css, double dpi, StyleAsk* ask)
{
    qsizetype start = 0;
    const qsizetype n = css.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && css[i] != QLatin1Char(';') && css[i] != QLatin1Char('{') && css[i] != QLatin1Char('}')) {
            if (css.mid(i, 4).compare(QLatin1String("url("), Qt::CaseInsensitive) == 0) {
                const qsizetype end = css.indexOf(QLatin1Char(')'), i);
                i = (end < 0 ? n : end) - 1;  // an address may hold any sign
            }
            continue;
        }
        const QStringView declaration = css.mid(start, i - start);
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon > 0)
            Declare(declaration.left(colon).trimmed(), declaration.mid(colon + 1), dpi, ask);
        start = i + 1;
    }
}

StyleAsk StyleAttribute(QStringView css, double dpi)
{
    StyleAsk ask;
    const QString text = WithoutComments(css, &ask.unreadable);
    Declarations(text, dpi, &ask);
    return ask;
}

// The element a selector picks (the last of its compound selectors), by name in lower case; empty when it may pick
// any element (a class, an identifier, "*" or anything the census does not read as Qt does).
QString SubjectOf(QStringView selector)
{
    selector = selector.trimmed();
    qsizetype start = selector.size();
    int brackets = 0;
    while (start > 0) {
        const QChar c = selector[start - 1];
        if (c == QLatin1Char(']') || c == QLatin1Char(')'))
            ++brackets;
        else if (c == QLatin1Char('[') || c == QLatin1Char('('))
            --brackets;
        else if (brackets == 0 && (c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('+') ||
                                   c == QLatin1Char('~')))
            break;
        --start;
    }
    if (brackets != 0)
        return {};  // Qt may read it otherwise
    const QStringView compound = selector.mid(start);
    qsizetype end = 0;
    while (end < compound.size() && IsNameChar(compound[end]))
        ++end;
    if (end == 0 || compound[0] == QLatin1Char('-') || compound[0].isDigit() || compound.contains(QLatin1Char('|')))
        return {};
    return compound.left(end).toString().toLower();
}

// A rule of a style sheet: what it asks, and the elements it may pick (none named for a rule that may pick any).
struct SheetRule {
    QStringList subjects;
    StyleAsk ask;
};

// The name an @import gives, from the text after the keyword: that of its string or of its url(...).
QString ImportedName(QStringView rule)
{
    rule = rule.trimmed();
    if (rule.startsWith(QLatin1String("url("), Qt::CaseInsensitive)) {
        const qsizetype close = rule.indexOf(QLatin1Char(')'));
        rule = rule.mid(4, (close < 0 ? rule.size() : close) - 4).trimmed();
    }
    if (!rule.isEmpty() && (rule.front() == QLatin1Char('"') || rule.front() == QLatin1Char('\''))) {
        const qsizetype close = rule.indexOf(rule.front(), 1);
        return rule.mid(1, (close < 0 ? rule.size() : close) - 1).toString();
    }
    qsizetype end = 0;
    while (end < rule.size() && !rule[end].isSpace())
        ++end;
    return rule.left(end).toString();
}

// The rules of a style sheet and the names of the sheets it imports, in one pass however deep its blocks nest. text
// is the sheet as written, css the same with its comments and the insides of its strings blanked (WithoutComments),
// place for place.
void ReadSheet(QStringView text, QStringView css, double dpi, std::vector<SheetRule>* rules, QStringList* imports)
{
    const qsizetype n = css.size();
    qsizetype i = 0;
    // To the next end sign outside an address, which may hold any sign.
    auto skipTo = [&](QChar end) {
        while (i < n && css[i] != end) {
            if (css.mid(i, 4).compare(QLatin1String("url("), Qt::CaseInsensitive) == 0) {
                const qsizetype close = css.indexOf(QLatin1Char(')'), i);
                i = close < 0 ? n : close;
            }
            ++i;
        }
    };
    while (i < n) {
        if (css[i].isSpace() || css[i] == QLatin1Char('}') || css[i] == QLatin1Char(';')) {
            ++i;
            continue;
        }
        if (css[i] == QLatin1Char('@')) {
            const qsizetype start = ++i;
            while (i < n && IsNameChar(css[i]))
                ++i;
            const bool import = css.mid(start, i - start).compare(QLatin1String("import"), Qt::CaseInsensitive) == 0;
            const qsizetype after = i;
            while (i < n && css[i] != QLatin1Char(';') && css[i] != QLatin1Char('{'))
                ++i;
            if (import)
                *imports << ImportedName(text.mid(after, i - after));
            // @media and the like: the rules inside count, whatever medium they are for, as if they stood outside
            // (the brace that ends the block is passed over as a stray one).
            ++i;
            continue;
        }
        const qsizetype start = i;
        skipTo(QLatin1Char('{'));
        const QStringView selectors = css.mid(start, i - start);
        const qsizetype block = qMin(i + 1, n);
        i = block;
        skipTo(QLatin1Char('}'));
        SheetRule rule;
        Declarations(css.mid(block, i - block), dpi, &rule.ask);
        for (QStringView selector : selectors.split(QLatin1Char(','))) {
            const QString subject = SubjectOf(selector);
            if (subject.isEmpty()) {
                rule.subjects.clear();
                break;
            }
            rule.subjects << subject;
        }
        rules->push_back(std::move(rule));
        ++i;
    }
}

// A table's own lengths by its attributes and style, which Qt gives every cell.
struct TableAsk {
    double padding = 0;  // cellpadding, above and below every cell
    double spacing = 0;  // cellspacing, between the rows and round them
    double border = 0;   // border, round the table and every cell
    double height = 0;   // height, which Qt takes for the table's least height
    qint64 cells = 0;
};

// Qt's own margins of a block, when the document asks for none: at most those of a heading of the first order.
constexpr double kQtBlockMargins = 30;
// Qt's largest step up from the viewer's font (a font of size 7 is 2.4 times as large).
constexpr double kLargestStep = 2.5;
// A line is at most this many times as high as its font is large; 1.1 to 1.6 in the fonts installed, with the
// fallbacks other scripts draw in.
constexpr double kLinePerFont = 2;

// Whether a character may end a line after the one before it: Qt breaks lines between words, and between letters
// of scripts that have no spaces between words; only letters and digits of the alphabets of Europe hold together.
bool HoldsTogether(QChar c) { return (c.isLetterOrNumber() || c.isMark()) && c.unicode() < 0x0590; }

// Reads the markup the way Qt's parser does: the same words, entities, comments and tag ends, so that both see the
// same elements.
class Census {
public:
    Census(const QString& html, const HelpTextMetrics& metrics,
           const std::function<QString(const QString& name)>& styleSheet)
        : s_(html), n_(html.size()), metrics_(metrics), styleSheet_(styleSheet)
    {
    }

    HelpMarkupCensus Take()
    {
        while (i_ < n_) {
            const QChar c = s_[i_++];
            if (c == QLatin1Char('<')) {
                Tag();
                breakable_ = true;  // an element may begin a line, and what follows one may too
            } else if (c == QLatin1Char('&')) {
                Text(Entity());
            } else {
                Text(QStringView(&c, 1));
            }
        }
        EndStyle();
        CutTo(0);
        return result_;
    }

private:
    struct Open {
        QString name;
        ::Tag tag;
        LineAsk lines;  // what its text's lines may ask, its own and what it inherits
    };

    bool At(QChar c, qsizetype ahead = 0) const { return i_ + ahead < n_ && s_[i_ + ahead] == c; }

    void EatSpace()
    {
        while (i_ < n_ && s_[i_].isSpace() && s_[i_] != QChar::ParagraphSeparator)
            ++i_;
    }

    // After '&': the character of a numbered entity; a named one is left as text, since no name stands for a letter
    // that could make up an element's name.
    QString Entity()
    {
        const qsizetype start = i_;
        qsizetype length = 0;
        bool broken = false;  // a blank, or too long for an entity: the '&' is text
        while (i_ < n_) {
            const QChar c = s_[i_++];
            if (c.isSpace() || i_ - start > 9) {
                broken = true;
                break;
            }
            if (c == QLatin1Char(';'))
                break;
            ++length;
        }
        if (!broken && length > 1 && s_[start] == QLatin1Char('#')) {
            QStringView number = QStringView(s_).mid(start + 1, length - 1);
            int base = 10;
            if (!number.isEmpty() && number.front().toLower() == QLatin1Char('x')) {
                number = number.mid(1);
                base = 16;
            }
            bool ok = false;
            const uint code = number.toUInt(&ok, base);
            if (ok)
                return QStringView{QChar::fromUcs4(code)}.toString();
        }
        i_ = start;
        return QStringLiteral("&");
    }

    // A tag name, an attribute's name or its value: quoted, or up to a blank or a character that ends it.
    QString Word()
    {
        QString word;
        if (At(QLatin1Char('"'))) {
            ++i_;
            while (i_ < n_) {
                const QChar c = s_[i_++];
                if (c == QLatin1Char('"'))
                    break;
                if (c == QLatin1Char('&'))
                    word += Entity();
                else
                    word += c;
            }
        } else if (At(QLatin1Char('\''))) {
            ++i_;
            while (i_ < n_) {
                const QChar c = s_[i_++];
                // A quote after a backslash does not end the word.
                if (c == QLatin1Char('\'') && s_[i_ - 2] != QLatin1Char('\\'))
                    break;
                word += c;
            }
        } else {
            while (i_ < n_) {
                const QChar c = s_[i_++];
                if (c == QLatin1Char('>') || (c == QLatin1Char('/') && At(QLatin1Char('>'))) ||
                    c == QLatin1Char('<') || c == QLatin1Char('=') || c.isSpace()) {
                    --i_;
                    break;
                }
                if (c == QLatin1Char('&'))
                    word += Entity();
                else
                    word += c;
            }
        }
        return word;
    }

    // After '<'.
    void Tag()
    {
        EatSpace();
        if (At(QLatin1Char('!'))) {
            ++i_;
            if (At(QLatin1Char('-')) && At(QLatin1Char('-'), 1)) {
                const qsizetype end = s_.indexOf(QLatin1String("-->"), i_ + 2);
                i_ = end >= 0 ? end + 3 : n_;
            } else {
                SkipPast(QLatin1Char('>'));
            }
            return;
        }
        if (At(QLatin1Char('/'))) {
            ++i_;
            const QString name = Word().toLower().trimmed();
            SkipPast(QLatin1Char('>'));
            Close(name);
            return;
        }
        const QString name = Word().toLower();
        const bool isPicture = Classify(name) == ::Tag::Img;
        const bool isTable = Classify(name) == ::Tag::Table;
        HelpPicture picture;
        qint64 rowSpan = 1, colSpan = 1;
        Asked asked;
        QString linked, linkType;
        if (i_ < n_ && s_[i_].isSpace()) {
            for (;;) {
                EatSpace();
                if (i_ >= n_ || At(QLatin1Char('>')) || At(QLatin1Char('/')))
                    break;
                const QString key = Word().toLower();
                if (key.isEmpty())
                    break;
                QString value = QStringLiteral("1");
                EatSpace();
                if (At(QLatin1Char('='))) {
                    ++i_;
                    EatSpace();
                    value = Word();
                }
                if ((IsLengthAttribute(key) && IsHugeLengthValue(value)) ||
                    (key == QLatin1String("style") && HasHugeLength(value)))
                    ++result_.hugeLengths;
                bool ok = false;
                const int number = value.toInt(&ok);
                if (ok && key == QLatin1String("rowspan"))
                    rowSpan = qMax(1, number);
                else if (ok && key == QLatin1String("colspan"))
                    colSpan = qBound(1, number, 20480);
                else if (isPicture && (key == QLatin1String("src") || key == QLatin1String("source")))
                    picture.name = value;
                else if (isPicture && key == QLatin1String("width"))
                    picture.width = PictureLength(value);
                else if (isPicture && key == QLatin1String("height"))
                    picture.height = PictureLength(value);
                else if (key == QLatin1String("style"))
                    asked.style.Max(StyleAttribute(value, metrics_.dpi));
                else if (isTable)
                    TableAttribute(key, value, &asked.table);
                else if (name == QLatin1String("link") && key == QLatin1String("href"))
                    linked = value;
                else if (name == QLatin1String("link") && key == QLatin1String("type"))
                    linkType = value;
                // A font element steps its text up from the viewer's own font however it is written.
                if (name == QLatin1String("font") && key == QLatin1String("size"))
                    asked.style.lines.enlarged = true;
            }
        }
        // Qt loads a style sheet of a link element as soon as it reads the element; its rules hold for what follows.
        if (!linked.isEmpty() && linkType.trimmed().compare(QLatin1String("text/css"), Qt::CaseInsensitive) == 0)
            LoadSheet(linked);
        bool closed = false;  // written as <name ... />
        while (i_ < n_ && s_[i_] != QLatin1Char('>')) {
            if (s_[i_] == QLatin1Char('/'))
                closed = true;
            ++i_;
        }
        ++i_;
        Start(name, rowSpan * colSpan, closed, std::move(picture), asked);
    }

    // What an element's markup asks of the height by itself.
    struct Asked {
        StyleAsk style;   // of its style attributes
        TableAsk table;   // of a table's attributes
    };

    // The attributes Qt gives a table's cells by: numbers as Qt reads them, and a height in pixels (a percentage of
    // a height Qt ignores).
    static void TableAttribute(const QString& key, const QString& value, TableAsk* table)
    {
        if (key == QLatin1String("cellpadding"))
            table->padding = Number(value);
        else if (key == QLatin1String("cellspacing"))
            table->spacing = Number(value);
        else if (key == QLatin1String("border"))
            table->border = Number(value);
        else if (key == QLatin1String("height"))
            table->height = Number(value);
    }

    void SkipPast(QChar end)
    {
        while (i_ < n_)
            if (s_[i_++] == end)
                break;
    }

    // Kept by count, so that no question about the open elements walks the whole depth: the census takes time in
    // step with the length of the markup, however deep it nests.
    void Push(const QString& name, ::Tag tag, const LineAsk& lines, const TableAsk& table = {})
    {
        open_.push_back({name, tag, lines});
        ++openNames_[name];
        if (tag == ::Tag::Table) {
            ++tables_;
            tableAsks_.push_back(table);
        }
        if (tag == ::Tag::Tr)
            ++rows_;
        result_.depth = qMax<qint64>(result_.depth, static_cast<qint64>(open_.size()));
        result_.tableDepth = qMax(result_.tableDepth, tables_);
    }

    void CutTo(size_t size)
    {
        while (open_.size() > size) {
            const Open& last = open_.back();
            if (last.tag == ::Tag::Table) {
                --tables_;
                EndTable();
            }
            if (last.tag == ::Tag::Tr)
                --rows_;
            if (--openNames_[last.name] == 0)
                openNames_.remove(last.name);
            open_.pop_back();
        }
    }

    void Start(const QString& name, qint64 spans, bool closed, HelpPicture picture, Asked asked)
    {
        if (name.isEmpty())
            return;  // no element: Qt keeps only its text
        ++result_.elements;
        const ::Tag tag = Classify(name);
        // A cell outside a row gets a table and a row of its own (a header cell does not); a row outside a table
        // gets a table.
        if (tag == ::Tag::Td && rows_ == 0) {
            Push(QStringLiteral("table"), ::Tag::Table, Lines());
            Push(QStringLiteral("tr"), ::Tag::Tr, Lines());
        }
        if (tag == ::Tag::Tr && tables_ == 0)
            Push(QStringLiteral("table"), ::Tag::Table, Lines());
        size_t parent = open_.size();
        // A paragraph or a list item right inside another one ends that one. (Qt also lets a paragraph end one
        // further out, past inline elements; whether an element is inline may depend on a style sheet, so the
        // census keeps the deeper count there.)
        if ((tag == ::Tag::P || tag == ::Tag::Li) && parent > 0 && open_[parent - 1].tag == tag)
            --parent;
        while (parent > 0 && !AllowedIn(tag, open_[parent - 1].tag))
            --parent;
        CutTo(parent);

        if (tag == ::Tag::Td || tag == ::Tag::Th) {
            const qint64 weight = qint64(1) << qMin<qint64>(qMax<qint64>(tables_ - 1, 0), 40);
            result_.cells = SaturatingAdd(result_.cells, qMin<qint64>(spans, qint64(1) << 20) * weight);
            if (!tableAsks_.empty())
                ++tableAsks_.back().cells;
        }
        if (tag == ::Tag::Li)
            ++result_.listItems;
        if (StartsBlock(tag))
            ++result_.blocks;

        // What the element asks of the height: its style attribute and every rule of the style sheets so far that
        // may pick it, its own margins, paddings and borders, and the lines of its text.
        StyleAsk& ask = asked.style;
        ask.Max(sheetAny_);
        const auto rules = sheetByName_.constFind(name);
        if (rules != sheetByName_.constEnd())
            ask.Max(*rules);
        if (ask.unreadable)
            result_.height = kInfinite;
        if (name.size() == 2 && name[0] == QLatin1Char('h') && name[1] >= QLatin1Char('1') &&
            name[1] <= QLatin1Char('6'))
            ask.lines.enlarged = true;
        if (name == QLatin1String("big"))
            ask.lines.enlarged = true;
        // Qt reckons an em by the font these declarations set, or by the application's.
        const double em = kLinePerFont * qMax(ask.lines.fontPx, metrics_.application);
        for (const Length& side : ask.sides)
            Add(side.px + side.em * em);
        if (StartsBlock(tag))
            Add(kQtBlockMargins);
        LineAsk lines = Lines();
        lines.Max(ask.lines);
        Line(lines);  // an element may stand on a line of its own: a picture, a line break, a block
        if (tag == ::Tag::Table) {
            const Length& top = ask.sides[StyleAsk::BorderTop];
            const Length& bottom = ask.sides[StyleAsk::BorderBottom];
            asked.table.border = qMax(asked.table.border, qMax(top.px + top.em * em, bottom.px + bottom.em * em));
        }
        if (tag == ::Tag::Img) {
            picture.lineFactor = lines.Proportion();
            result_.pictures.push_back(std::move(picture));
        }
        if (!IsEmptyElement(tag) && !closed)
            Push(name, tag, lines, asked.table);
    }

    // What the lines of text at this place in the document may ask.
    LineAsk Lines() const { return open_.empty() ? LineAsk() : open_.back().lines; }

    // A length that is no number (an endless font times a length of none) counts as endless.
    void Add(double pixels) { result_.height += std::isnan(pixels) ? kInfinite : pixels; }

    // One more line, as high as the lines there may be.
    void Line(const LineAsk& lines)
    {
        const double font = qMax(lines.fontPx, metrics_.text * (lines.enlarged ? kLargestStep : 1));
        Add(kLinePerFont * font * lines.Proportion() + lines.Distance());
    }

    // Qt gives every cell of a table its padding above and below, its border and the spacing between the rows;
    // counted by cells, each of which may stand in a row of its own.
    void EndTable()
    {
        if (tableAsks_.empty())
            return;
        const TableAsk& t = tableAsks_.back();
        Add(static_cast<double>(t.cells) * (2 * t.padding + 2 * t.border + t.spacing) + 2 * t.border + t.spacing +
            t.height);
        tableAsks_.pop_back();
    }

    // A style sheet the document loads by its name, each name once, with those it imports.
    void LoadSheet(const QString& name)
    {
        if (!styleSheet_ || loadedSheets_.contains(name))
            return;
        loadedSheets_.insert(name);
        const QString text = styleSheet_(name);
        result_.styleRules += text.count(QLatin1Char('{'));  // each rule is tried on every element
        Sheet(text);
    }

    // The rules of a style sheet, merged by the elements they may pick, so that an element is looked up once.
    void Sheet(const QString& text)
    {
        bool escapes = false;
        const QString css = WithoutComments(text, &escapes);
        if (escapes)
            result_.height = kInfinite;
        std::vector<SheetRule> rules;
        QStringList imports;
        ReadSheet(text, css, metrics_.dpi, &rules, &imports);
        for (const SheetRule& rule : rules) {
            if (rule.subjects.isEmpty())
                sheetAny_.Max(rule.ask);
            for (const QString& subject : rule.subjects)
                sheetByName_[subject].Max(rule.ask);
        }
        for (const QString& name : imports)
            LoadSheet(name);
    }

    void Close(const QString& name)
    {
        if (!open_.empty() && open_.back().tag == ::Tag::Style)
            EndStyle();
        if (!openNames_.contains(name))
            return;  // no such element is open: Qt ignores the end tag
        for (size_t k = open_.size(); k > 0; --k) {
            if (open_[k - 1].name == name) {
                CutTo(k - 1);
                return;
            }
        }
    }

    void Text(QStringView text)
    {
        const bool inStyle = !open_.empty() && open_.back().tag == ::Tag::Style;
        if (inStyle)
            style_ += text;
        for (const QChar c : text) {
            const bool lineEnd = c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
            if (lineEnd)
                ++result_.blocks;
            else if (inStyle && c == QLatin1Char('{'))
                ++result_.styleRules;
            if (inStyle)
                continue;
            // Each word may stand on a line of its own, and so may each line of preformatted text.
            if (lineEnd || (!c.isSpace() && (breakable_ || !HoldsTogether(c))))
                Line(Lines());
            breakable_ = c.isSpace() || !HoldsTogether(c);
        }
    }

    // The text of a style element is looked at as a whole when it ends: Qt takes its rules for what follows.
    void EndStyle()
    {
        if (HasHugeLength(style_))
            ++result_.hugeLengths;
        if (!style_.isEmpty())
            Sheet(style_);
        style_.clear();
    }

    const QString& s_;
    const qsizetype n_;
    qsizetype i_ = 0;
    std::vector<Open> open_;
    QHash<QString, qint64> openNames_;
    qint64 tables_ = 0;
    qint64 rows_ = 0;
    QString style_;  // the text of the style element open now
    HelpMarkupCensus result_;

    const HelpTextMetrics metrics_;
    const std::function<QString(const QString&)>& styleSheet_;
    QSet<QString> loadedSheets_;
    StyleAsk sheetAny_;                     // the rules so far that may pick any element
    QHash<QString, StyleAsk> sheetByName_;  // and those that pick elements by name
    std::vector<TableAsk> tableAsks_;       // of the tables open now
    bool breakable_ = true;                 // whether a line may begin at the next letter of the text
};
}  // namespace

QString DecodeHelpDocument(const QByteArray& bytes)
{
    QStringDecoder declared = QStringDecoder::decoderForHtml(bytes);
    if (declared.isValid() && QByteArrayView(declared.name()) != "UTF-8")
        return declared.decode(bytes);
    return DecodeLine(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
}

HelpMarkupCensus TakeHelpMarkupCensus(const QString& html, const HelpTextMetrics& metrics,
                                      const std::function<QString(const QString& name)>& styleSheet)
{
    return Census(html, metrics, styleSheet).Take();
}

bool HasHugeLength(QStringView css)
{
    const qsizetype n = css.size();
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-'); };
    for (qsizetype i = 0; i < n;) {
        const QChar c = css[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = css.indexOf(c, i + 1);
            i = end < 0 ? n : end + 1;
        } else if (css.mid(i, 4).compare(QLatin1String("url("), Qt::CaseInsensitive) == 0) {
            const qsizetype end = css.indexOf(QLatin1Char(')'), i);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('#') || c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('\\')) {
            // A colour, a name or an escape: its digits are no number.
            ++i;
            while (i < n && isNameChar(css[i]))
                ++i;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && css[i + 1].isDigit())) {
            const qsizetype start = i;
            while (i < n && (css[i].isDigit() || css[i] == QLatin1Char('.')))
                ++i;
            if (i + 1 < n && (css[i] == QLatin1Char('e') || css[i] == QLatin1Char('E')) &&
                (css[i + 1].isDigit() || ((css[i + 1] == QLatin1Char('+') || css[i + 1] == QLatin1Char('-')) &&
                                          i + 2 < n && css[i + 2].isDigit()))) {
                i += 2;
                while (i < n && css[i].isDigit())
                    ++i;
            }
            bool ok = false;
            const double number = css.mid(start, i - start).toDouble(&ok);
            if (!ok || !(number <= HelpMarkupLimits::kLength))
                return true;  // a run of digits that is no plain number is taken for a huge one
        } else {
            ++i;
        }
    }
    return false;
}

bool WithinHelpMarkupLimits(const HelpMarkupCensus& c)
{
    using L = HelpMarkupLimits;
    return c.depth <= L::kDepth && c.tableDepth <= L::kTableDepth && c.cells <= L::kCells &&
           c.listItems <= L::kListItems && c.blocks <= L::kBlocks &&
           static_cast<qint64>(c.pictures.size()) <= L::kPictures &&
           c.styleRules * c.elements <= L::kStyleWork && c.hugeLengths == 0 && c.height <= L::kHeight;
}

QSizeF HelpPictureSize(std::optional<double> width, std::optional<double> height, QSizeF own)
{
    QSizeF size(width.value_or(0), height.value_or(0));
    if (!width)
        size.setWidth(height && own.height() > 0 ? size.height() * own.width() / own.height() : own.width());
    if (!height)
        size.setHeight(width && own.width() > 0 ? size.width() * own.height() / own.width() : own.height());
    return size;
}

bool PicturesWithinHelpMarkupLimits(const std::vector<HelpPicture>& pictures,
                                    const std::function<QSizeF(const QString& name)>& ownSize)
{
    double stacked = 0;
    for (const HelpPicture& picture : pictures) {
        const QSizeF own = picture.height ? QSizeF() : ownSize(picture.name);
        // A negative height counts as large as a positive one; a NaN or an infinity is beyond the bound.
        stacked += qAbs(HelpPictureSize(picture.width, picture.height, own).height()) * picture.lineFactor;
        if (!(stacked <= HelpMarkupLimits::kPictureHeight))
            return false;
    }
    return true;
}
