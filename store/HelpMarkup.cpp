#include "store/HelpMarkup.h"

#include "platform/TextFile.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringDecoder>
#include <QStringView>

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

// Reads the markup the way Qt's parser does: the same words, entities, comments and tag ends, so that both see the
// same elements.
class Census {
public:
    explicit Census(const QString& html) : s_(html), n_(html.size()) {}

    HelpMarkupCensus Take()
    {
        while (i_ < n_) {
            const QChar c = s_[i_++];
            if (c == QLatin1Char('<')) {
                Tag();
            } else if (c == QLatin1Char('&')) {
                Text(Entity());
            } else {
                Text(QStringView(&c, 1));
            }
        }
        EndStyle();
        return result_;
    }

private:
    struct Open {
        QString name;
        ::Tag tag;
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
        HelpPicture picture;
        qint64 rowSpan = 1, colSpan = 1;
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
            }
        }
        bool closed = false;  // written as <name ... />
        while (i_ < n_ && s_[i_] != QLatin1Char('>')) {
            if (s_[i_] == QLatin1Char('/'))
                closed = true;
            ++i_;
        }
        ++i_;
        Start(name, rowSpan * colSpan, closed, std::move(picture));
    }

    void SkipPast(QChar end)
    {
        while (i_ < n_)
            if (s_[i_++] == end)
                break;
    }

    // Kept by count, so that no question about the open elements walks the whole depth: the census takes time in
    // step with the length of the markup, however deep it nests.
    void Push(const QString& name, ::Tag tag)
    {
        open_.push_back({name, tag});
        ++openNames_[name];
        if (tag == ::Tag::Table)
            ++tables_;
        if (tag == ::Tag::Tr)
            ++rows_;
        result_.depth = qMax<qint64>(result_.depth, static_cast<qint64>(open_.size()));
        result_.tableDepth = qMax(result_.tableDepth, tables_);
    }

    void CutTo(size_t size)
    {
        while (open_.size() > size) {
            const Open& last = open_.back();
            if (last.tag == ::Tag::Table)
                --tables_;
            if (last.tag == ::Tag::Tr)
                --rows_;
            if (--openNames_[last.name] == 0)
                openNames_.remove(last.name);
            open_.pop_back();
        }
    }

    void Start(const QString& name, qint64 spans, bool closed, HelpPicture picture)
    {
        if (name.isEmpty())
            return;  // no element: Qt keeps only its text
        ++result_.elements;
        const ::Tag tag = Classify(name);
        // A cell outside a row gets a table and a row of its own (a header cell does not); a row outside a table
        // gets a table.
        if (tag == ::Tag::Td && rows_ == 0) {
            Push(QStringLiteral("table"), ::Tag::Table);
            Push(QStringLiteral("tr"), ::Tag::Tr);
        }
        if (tag == ::Tag::Tr && tables_ == 0)
            Push(QStringLiteral("table"), ::Tag::Table);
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
        }
        if (tag == ::Tag::Li)
            ++result_.listItems;
        if (tag == ::Tag::Img)
            result_.pictures.push_back(std::move(picture));
        if (StartsBlock(tag))
            ++result_.blocks;
        if (!IsEmptyElement(tag) && !closed)
            Push(name, tag);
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
            if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                ++result_.blocks;
            else if (inStyle && c == QLatin1Char('{'))
                ++result_.styleRules;
        }
    }

    // The text of a style element is looked at as a whole when it ends.
    void EndStyle()
    {
        if (HasHugeLength(style_))
            ++result_.hugeLengths;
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
};
}  // namespace

QString DecodeHelpDocument(const QByteArray& bytes)
{
    QStringDecoder declared = QStringDecoder::decoderForHtml(bytes);
    if (declared.isValid() && QByteArrayView(declared.name()) != "UTF-8")
        return declared.decode(bytes);
    return DecodeLine(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
}

HelpMarkupCensus TakeHelpMarkupCensus(const QString& html) { return Census(html).Take(); }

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
           c.styleRules * c.elements <= L::kStyleWork && c.hugeLengths == 0;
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
        stacked += qAbs(HelpPictureSize(picture.width, picture.height, own).height());
        if (!(stacked <= HelpMarkupLimits::kPictureHeight))
            return false;
    }
    return true;
}
