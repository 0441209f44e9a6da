#include "store/HtmlEntities.h"

#include <gumbo.h>

#include <QByteArray>
#include <QList>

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
    qsizetype from, to;
};
}  // namespace

QString DecodeHtmlEntities(const QString& text)
{
    // Only what may be a reference goes to the tokenizer: "&", letters, digits and "#", up to a ";". Everything
    // else stays exactly as it is; the tokenizer would otherwise turn CR into LF and control characters into U+FFFD.
    std::vector<Span> spans;
    const qsizetype n = text.size();
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i < n; i = text.indexOf(QLatin1Char('&'), i)) {
        qsizetype end = i + 1;
        while (end < n && IsReferenceChar(text[end]))
            ++end;
        if (end < n && text[end] == QLatin1Char(';'))
            ++end;
        if (end > i + 1)
            spans.push_back({i, end});
        i = end;
    }
    if (spans.empty())
        return text;

    // All of them in one pass, a blank between two (a blank ends any reference). Should a reference itself stand
    // for a blank, the pieces no longer match up, and each is decoded on its own.
    QByteArray joined;
    for (const Span& s : spans) {
        if (!joined.isEmpty())
            joined += ' ';
        joined += QStringView(text).sliced(s.from, s.to - s.from).toLatin1();
    }
    QList<QByteArray> decoded = Tokenized(joined).split(' ');
    if (decoded.size() != static_cast<qsizetype>(spans.size())) {
        decoded.clear();
        for (const Span& s : spans)
            decoded << Tokenized(QStringView(text).sliced(s.from, s.to - s.from).toLatin1());
    }

    QString out;
    out.reserve(n);
    qsizetype at = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        out += QStringView(text).sliced(at, spans[k].from - at);
        out += QString::fromUtf8(decoded[static_cast<qsizetype>(k)]);
        at = spans[k].to;
    }
    out += QStringView(text).sliced(at);
    return out;
}
