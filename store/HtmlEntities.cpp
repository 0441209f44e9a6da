#include "store/HtmlEntities.h"

#include <gumbo.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

#include <vector>

namespace {
void AppendText(const GumboNode* node, QByteArray& out)
{
    const GumboVector* children = nullptr;
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        out += node->v.text.text;
        return;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        children = &node->v.element.children;
        break;
    case GUMBO_NODE_DOCUMENT:
        children = &node->v.document.children;
        break;
    default:
        return;
    }
    for (unsigned i = 0; i < children->length; ++i)
        AppendText(static_cast<const GumboNode*>(children->data[i]), out);
}

// What the HTML5 tokenizer makes of `html` as the content of a <textarea>, where nothing but character references
// has a meaning.
QByteArray Tokenized(const QByteArray& html)
{
    GumboOptions options = kGumboDefaultOptions;
    options.fragment_context = GUMBO_TAG_TEXTAREA;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    options.max_errors = 0;  // parse errors are of no interest here; keeping none saves the work
    GumboOutput* output = gumbo_parse_with_options(&options, html.constData(), static_cast<size_t>(html.size()));
    if (!output)
        return html;
    QByteArray text;
    text.reserve(html.size());
    AppendText(output->root, text);
    gumbo_destroy_output(&options, output);
    return text;
}

bool IsReferenceChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '#';
}

struct Span {
    qsizetype text;  // which text
    qsizetype from, to;
};

// Where the references may be: "&", then letters, digits and "#", up to a ";".
void FindSpans(const QString& text, qsizetype index, std::vector<Span>& spans)
{
    const qsizetype n = text.size();
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i < n; i = text.indexOf(QLatin1Char('&'), i)) {
        qsizetype end = i + 1;
        while (end < n && IsReferenceChar(text[end]))
            ++end;
        if (end < n && text[end] == QLatin1Char(';'))
            ++end;
        if (end > i + 1)
            spans.push_back({index, i, end});
        i = end;
    }
}

QByteArray SpanText(const QStringList& texts, const Span& s)
{
    return QStringView(texts[s.text]).sliced(s.from, s.to - s.from).toLatin1();
}

// The decoded text of every span. Only the spans go to the tokenizer, which would otherwise turn CR into LF and
// control characters into U+FFFD. A collection uses few different references many times over, so each different one
// is decoded once, all in one pass, a blank between two (a blank ends any reference); should a reference itself
// stand for a blank, the pieces no longer match up, and each is decoded on its own.
std::vector<QByteArray> DecodeSpans(const QStringList& texts, const std::vector<Span>& spans)
{
    QHash<QByteArray, qsizetype> index;
    QList<QByteArray> distinct;
    std::vector<qsizetype> which;
    which.reserve(spans.size());
    for (const Span& s : spans) {
        const QByteArray reference = SpanText(texts, s);
        auto it = index.constFind(reference);
        if (it == index.constEnd()) {
            it = index.insert(reference, distinct.size());
            distinct << reference;
        }
        which.push_back(*it);
    }
    QList<QByteArray> decoded = Tokenized(distinct.join(' ')).split(' ');
    if (decoded.size() != distinct.size()) {
        decoded.clear();
        for (const QByteArray& reference : distinct)
            decoded << Tokenized(reference);
    }
    std::vector<QByteArray> out;
    out.reserve(spans.size());
    for (const qsizetype k : which)
        out.push_back(decoded[k]);
    return out;
}
}  // namespace

QStringList DecodeHtmlEntities(const QStringList& texts)
{
    std::vector<Span> spans;
    for (qsizetype t = 0; t < texts.size(); ++t)
        FindSpans(texts[t], t, spans);
    if (spans.empty())
        return texts;
    const std::vector<QByteArray> decoded = DecodeSpans(texts, spans);

    QStringList out = texts;
    size_t k = 0;
    while (k < spans.size()) {
        const qsizetype t = spans[k].text;
        const QString& text = texts[t];
        QString result;
        result.reserve(text.size());
        qsizetype at = 0;
        for (; k < spans.size() && spans[k].text == t; ++k) {
            result += QStringView(text).sliced(at, spans[k].from - at);
            result += QString::fromUtf8(decoded[k]);
            at = spans[k].to;
        }
        result += QStringView(text).sliced(at);
        out[t] = result;
    }
    return out;
}

QString DecodeHtmlEntities(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    return DecodeHtmlEntities(QStringList{text}).front();
}

QString HtmlToPlainText(const QString& html)
{
    static const QStringList blocks{"br", "p", "div", "li", "ul", "ol", "tr", "td", "th", "table", "h1", "h2", "h3",
                                    "h4", "h5", "h6", "blockquote", "pre", "hr", "dd", "dt"};
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            out += QStringView(html).sliced(i);
            break;
        }
        out += QStringView(html).sliced(i, lt - i);
        if (QStringView(html).sliced(lt).startsWith(QLatin1String("<!--"))) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), lt + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        const QChar first = lt + 1 < n ? html[lt + 1] : QChar();
        if (!first.isLetter() && first != QLatin1Char('/') && first != QLatin1Char('!')) {
            out += QLatin1Char('<');  // "3 < 5"
            i = lt + 1;
            continue;
        }
        // No ">" after this "<" means none after any later one either: the rest is text.
        const qsizetype gt = html.indexOf(QLatin1Char('>'), lt + 1);
        if (gt < 0) {
            out += QStringView(html).sliced(lt);
            break;
        }
        qsizetype at = lt + 1;
        if (html[at] == QLatin1Char('/'))
            ++at;
        qsizetype end = at;
        while (end < gt && html[end].isLetterOrNumber())
            ++end;
        const QString tag = html.mid(at, end - at).toLower();
        i = gt + 1;
        if ((tag == QLatin1String("script") || tag == QLatin1String("style")) && html[lt + 1] != QLatin1Char('/')) {
            const qsizetype close = html.indexOf(QLatin1String("</") + tag, i, Qt::CaseInsensitive);
            const qsizetype closeEnd = close < 0 ? -1 : html.indexOf(QLatin1Char('>'), close);
            i = closeEnd < 0 ? n : closeEnd + 1;
            continue;
        }
        if (blocks.contains(tag))
            out += QLatin1Char(' ');
    }
    return DecodeHtmlEntities(out).simplified();
}
