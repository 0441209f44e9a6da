// The help document's text and the census of its markup from any bytes, as the help viewer reads a document before
// Qt sees it. Whatever the bytes, the census takes time in step with the text and keeps its shape: every count within
// what the text can hold (start tags by its "<", style rules by its "{" and the characters its entities stand for),
// nesting no deeper than the elements and the tables Qt adds around a lone cell or row; a document within the
// bounds asks for no picture side beyond the longest length; and the pictures' check asks for a picture's own size
// only where the document gives no height, and never lets through pictures that a smaller picture would refuse. The
// height the census counts is never negative nor a NaN, never less in a larger font nor with style sheets loaded
// than without, each sheet asked for once by its name; no picture's line makes it lower.

#include "FuzzSupport.h"

#include "store/HelpMarkup.h"

#include <QSet>

#include <cmath>

namespace {
qint64 Count(const QString& text, QChar c) { return text.count(c); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = DecodeHelpDocument(bytes);
    const HelpMarkupCensus census = TakeHelpMarkupCensus(text);

    const qint64 entities = Count(text, QLatin1Char('&'));
    const qint64 lineEnds = Count(text, QLatin1Char('\n')) + Count(text, QChar::LineSeparator) +
                            Count(text, QChar::ParagraphSeparator);
    FUZZ_CHECK(census.elements >= 0 && census.elements <= Count(text, QLatin1Char('<')));
    FUZZ_CHECK(census.depth >= 0 && census.depth <= 3 * census.elements);
    FUZZ_CHECK(census.tableDepth >= 0 && census.tableDepth <= census.depth);
    FUZZ_CHECK(census.cells >= 0 && census.cells <= qint64(1) << 60);
    FUZZ_CHECK(census.listItems >= 0 && census.listItems <= census.elements);
    FUZZ_CHECK(static_cast<qint64>(census.pictures.size()) <= census.elements);
    FUZZ_CHECK(census.blocks >= 0 && census.blocks <= census.elements + lineEnds + entities);
    FUZZ_CHECK(census.styleRules >= 0 && census.styleRules <= Count(text, QLatin1Char('{')) + entities);
    FUZZ_CHECK(census.hugeLengths >= 0);
    FUZZ_CHECK(census.height >= 0);

    HelpTextMetrics larger;
    larger.text *= 4;
    larger.application *= 4;
    larger.dpi *= 4;
    FUZZ_CHECK(TakeHelpMarkupCensus(text, larger).height >= census.height);
    QSet<QString> asked;
    bool again = false;
    const HelpMarkupCensus withSheets = TakeHelpMarkupCensus(text, {}, [&](const QString& name) {
        again = again || asked.contains(name);
        asked.insert(name);
        return QStringLiteral("@import url(more.css); * { margin: 1px 2em; line-height: 150% }");
    });
    FUZZ_CHECK(!again);
    FUZZ_CHECK(withSheets.height >= census.height);

    qint64 withoutHeight = 0;
    for (const HelpPicture& picture : census.pictures) {
        withoutHeight += picture.height ? 0 : 1;
        FUZZ_CHECK(picture.lineFactor >= 1);
        if (WithinHelpMarkupLimits(census)) {
            for (const std::optional<double>& side : {picture.width, picture.height})
                FUZZ_CHECK(!side || std::abs(*side) <= HelpMarkupLimits::kLength);
        }
        const QSizeF laidOut = HelpPictureSize(picture.width, picture.height, QSizeF(64, 48));
        if ((!picture.width || std::isfinite(*picture.width)) && (!picture.height || std::isfinite(*picture.height)))
            FUZZ_CHECK(std::isfinite(laidOut.width()) && std::isfinite(laidOut.height()));
    }
    if (WithinHelpMarkupLimits(census))
        FUZZ_CHECK(static_cast<qint64>(census.pictures.size()) <= HelpMarkupLimits::kPictures);

    qint64 looks = 0;
    const bool withLarge = PicturesWithinHelpMarkupLimits(census.pictures, [&looks](const QString&) {
        ++looks;
        return QSizeF(2000, 2000);
    });
    FUZZ_CHECK(looks <= withoutHeight);
    const bool withSmall =
        PicturesWithinHelpMarkupLimits(census.pictures, [](const QString&) { return QSizeF(1, 1); });
    FUZZ_CHECK(!withLarge || withSmall);
    return 0;
}
