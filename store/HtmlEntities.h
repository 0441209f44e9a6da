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
