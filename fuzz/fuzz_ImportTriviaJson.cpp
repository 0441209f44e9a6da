// The trivia-service JSON reader on any bytes, and the decoding of HTML character references on the same text; see
// ImportChecks.h for what every import must give.

#include "ImportChecks.h"

#include "store/HtmlEntities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text =
        DecodeInputText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))).text;
    fuzz::CheckImported(ImportQuestionText(text, ImportFormat::TriviaJson));

    // Any text with its ampersands written as references decodes back to itself: nothing else in it is markup.
    // (The HTML tokenizer turns CR into LF and NUL into U+FFFD, as HTML does, so those are left out.)
    QString plain;
    for (const QChar c : text) {
        if (c != QLatin1Char('\r') && c != QChar(0) && !c.isSurrogate())
            plain += c;
    }
    QString escaped = plain;
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    FUZZ_CHECK(DecodeHtmlEntities(escaped) == plain);
    return 0;
}
