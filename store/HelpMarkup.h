#pragma once

// The help document as data: its text from the bytes of its file, and a census of its markup that says, before Qt
// reads it, whether Qt can lay it out quickly. The viewer (ui/dialogs/HelpViewer.h) shows only what passes.

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

// A picture of the document as its markup asks for it: the name it is loaded by, and the width and height that its
// attributes give, read as Qt reads them (a value that is no number reads as -2). Qt takes a picture's size from
// these attributes alone, never from a style sheet.
struct HelpPicture {
    QString name;
    std::optional<double> width;
    std::optional<double> height;
    // How many times its own height the line it stands on may take: a proportional line height of its paragraph
    // multiplies the picture's height as it does the text's.
    double lineFactor = 1;
};

// How much work a help document would give Qt's rich-text engine, counted from its markup before Qt sees it. Qt's
// parser and layout slow down far faster than the document grows for a few shapes of markup: deep nesting (the
// parser walks up the tree for every element), nested tables (each level lays its cells out again), long lists
// (each item looks up its number), style rules (each is tried on every element), and many cells, paragraphs and
// line breaks; and a length so large that Qt's fixed-point layout overflows (a cell padding of 100 million pixels
// makes it loop for ever), which pictures stacked high reach as well, and so do lengths of a style repeated often
// enough (85 paragraphs with a margin of 99,999 pixels). The census follows Qt's own rules for where an element ends
// up in the tree, and where it cannot know (an element turned into a block by a style sheet) it counts the deeper
// case.
struct HelpMarkupCensus {
    qint64 elements = 0;    // start tags
    qint64 depth = 0;       // deepest nesting of elements
    qint64 tableDepth = 0;  // deepest nesting of tables
    qint64 cells = 0;       // table cells, each weighted by its spans and doubled for every table around its own
    qint64 listItems = 0;
    qint64 blocks = 0;      // paragraphs and other blocks, line breaks, and line ends in the text
    std::vector<HelpPicture> pictures;  // in the order of the document
    qint64 styleRules = 0;  // rules of the document's own style sheets and of those it loads
    qint64 hugeLengths = 0;  // lengths in attributes or style sheets beyond HelpMarkupLimits::kLength
    // Pixels the document's text and the lengths its markup and style ask for can take one below the other, worst
    // case: every word on a line of its own, as in a viewer one word wide, each line twice as high as its font is
    // large (fonts make it 1.1 to 1.6 times), every margin, padding, border and cell spacing at its full length.
    // Pictures are not in it (see PicturesWithinHelpMarkupLimits), but the lines they stand on are.
    double height = 0;
};

// The viewer's own measures, which the height of a document's text follows from.
struct HelpTextMetrics {
    double text = 16;         // pixels of the viewer's font, the size of all text whose size the document leaves
    double application = 16;  // pixels of the application's font, which Qt's style sheets reckon "em" and "ex" by
    double dpi = 96;          // the screen's logical dots per inch, which turn a size in points into pixels
};

// The text of a help document or of a style sheet it loads: in the charset it declares (or its byte-order mark
// names), else as UTF-8, or as Windows-1252 when the bytes are not valid UTF-8, so that a document written on
// another system still reads.
QString DecodeHelpDocument(const QByteArray& bytes);

// styleSheet gives the text of a style sheet the document loads, by the name the document gives it (empty for one
// that cannot be loaded); the census asks for each name once. Qt must be given exactly these sheets and no others,
// since the census counts what they ask for.
HelpMarkupCensus TakeHelpMarkupCensus(const QString& html, const HelpTextMetrics& metrics = {},
                                      const std::function<QString(const QString& name)>& styleSheet = {});

// The bounds a help document must keep to be shown. Each lets a document lay out in well under a second; they were
// measured with bench/bench_HelpViewer, and the README gives the figures.
struct HelpMarkupLimits {
    static constexpr qint64 kBytes = 128 * 1024;  // of the document file
    static constexpr qint64 kDepth = 64;
    static constexpr qint64 kTableDepth = 3;
    static constexpr qint64 kCells = 2000;
    static constexpr qint64 kListItems = 2000;
    static constexpr qint64 kBlocks = 10000;
    static constexpr qint64 kPictures = 256;
    static constexpr qint64 kStyleWork = 250000;  // style rules times elements, style sheets it loads included
    static constexpr double kLength = 100000;     // pixels, points or any other unit; 100 screens wide
    // Pixels (of a 96 dpi screen) that the pictures may stack up, their heights as laid out added up. Qt lays a
    // document out in fixed point and loops for ever once it is 2^23 pixels (8,388,608) tall: 83 pictures of 99,999
    // pixels lay out in 8 ms, 84 never end. What the pictures ask of the layout is their height, not their area: 40
    // pictures of 99,999 x 99,999 lay out in 5 ms, while 85 of 1 x 99,999, each on a line of its own, never end.
    // 256 full-HD screenshots (1920 x 1080) one below the other make 276,480 pixels and show in 25 ms. The bound is
    // close to twice that, and leaves room below 2^23 for the text, for a paragraph of pictures that Qt lays out one
    // picture higher than their sum, and for a screen of four times 96 dpi, where every picture is four times as
    // high.
    static constexpr double kPictureHeight = 500000;
    // Pixels the text and what its style asks for may take, as HelpMarkupCensus::height counts them. Qt's layout
    // loops for ever once a document is 2^23 pixels tall: 85 paragraphs with a margin of 99,999 pixels, 10 with a
    // margin of 99,999 em or 85 lines 99,999 pixels high never end. The bound is under half of that, which leaves
    // the rest for the pictures, also on a screen of four times 96 dpi, and room for a font whose lines are higher
    // than the census reckons. The shipped help counts about 185,000 pixels at the viewer's own size (the French,
    // the longest) and 1,234,000 at seven times that (full screen on a 7680 x 4320 screen); 128 KiB of paragraphs
    // count 730,000, and 2.5 million in full screen on a 3840 x 2160 screen.
    static constexpr double kHeight = 4000000;
};

// The size Qt's layout gives a picture, in pixels of a 96 dpi screen, from the width and height the document asks
// for: a side it does not ask for follows from the other in the picture's own proportions, or is the picture's own
// when the document asks for neither. The help viewer lays its pictures out by this rule.
QSizeF HelpPictureSize(std::optional<double> width, std::optional<double> height, QSizeF own);

// Whether the document's pictures keep HelpMarkupLimits::kPictureHeight when each stands on a line of its own, the
// most they can stack up, each as high as its line may make it. ownSize gives a picture's own size by its name; it is
// asked only for pictures whose height follows from it.
bool PicturesWithinHelpMarkupLimits(const std::vector<HelpPicture>& pictures,
                                    const std::function<QSizeF(const QString& name)>& ownSize);

// Whether style sheet text holds a number beyond HelpMarkupLimits::kLength (colours and addresses aside).
bool HasHugeLength(QStringView css);

// Whether the census keeps every bound but the pictures' height, which needs the pictures themselves.
bool WithinHelpMarkupLimits(const HelpMarkupCensus& census);
