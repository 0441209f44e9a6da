#pragma once

#include <QString>
#include <QStringList>

// Replaces every HTML character reference in a text by its character: the named ones of HTML5 ("&eacute;",
// "&hellip;", "&NotNestedGreaterGreater;"), decimal and hexadecimal ones ("&#039;", "&#x2014;"), and the legacy
// names that HTML allows without a semicolon ("&amp", "&copy"), exactly as a browser reads them in text. Anything
// else, tags included, stays as it is.
QString DecodeHtmlEntities(const QString& text);

// The same for many texts at once, much faster than one by one: the HTML tokenizer runs once for all of them.
QStringList DecodeHtmlEntities(const QStringList& texts);

// The text an HTML fragment shows, as plain text: its tags taken out (a block, a paragraph or a line break leaves a
// blank), comments, scripts and style sheets with them, character references decoded and white space collapsed as
// HTML collapses it. A "<" that opens no tag ("3 < 5") is text.
QString HtmlToPlainText(const QString& html);
