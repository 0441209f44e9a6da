#include "store/HtmlEntities.h"

#include <gumbo.h>

#include <QByteArray>

namespace {
void AppendText(const GumboNode* node, QByteArray& out)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        out += node->v.text.text;
        break;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            AppendText(static_cast<const GumboNode*>(children.data[i]), out);
        break;
    }
    case GUMBO_NODE_DOCUMENT: {
        const GumboVector& children = node->v.document.children;
        for (unsigned i = 0; i < children.length; ++i)
            AppendText(static_cast<const GumboNode*>(children.data[i]), out);
        break;
    }
    default:
        break;
    }
}
}  // namespace

QString DecodeHtmlEntities(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    // The HTML5 tokenizer (gumbo) knows every character reference. The text is parsed as the content of a
    // <textarea>, where nothing but character references has a meaning; with its "<" written as a reference as
    // well, not even a closing tag can end it early, so the whole text comes back as one text node.
    QByteArray html = text.toUtf8();
    html.replace('<', "&lt;");
    GumboOptions options = kGumboDefaultOptions;
    options.fragment_context = GUMBO_TAG_TEXTAREA;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    options.max_errors = 0;  // parse errors are of no interest here; not keeping them saves the work
    GumboOutput* output = gumbo_parse_with_options(&options, html.constData(), static_cast<size_t>(html.size()));
    if (!output)
        return text;
    QByteArray decoded;
    decoded.reserve(html.size());
    AppendText(output->root, decoded);
    gumbo_destroy_output(&options, output);
    return QString::fromUtf8(decoded);
}
