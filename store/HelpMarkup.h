#pragma once

// The help document as data: its text from the bytes of its file, and a census of its markup that says, before Qt
// reads it, whether Qt can lay it out quickly. The viewer (ui/dialogs/HelpViewer.h) shows only what passes.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// How much work a help document would give Qt's rich-text engine, counted from its markup before Qt sees it. Qt's
// parser and layout slow down far faster than the document grows for a few shapes of markup: deep nesting (the
// parser walks up the tree for every element), nested tables (each level lays its cells out again), long lists
// (each item looks up its number), style rules (each is tried on every element), and many cells, paragraphs and
// line breaks; and a length so large that Qt's fixed-point layout overflows (a cell padding of 100 million pixels
// makes it loop for ever). The census follows Qt's own rules for where an element ends up in the tree, and where it cannot know
// (an element turned into a block by a style sheet) it counts the deeper case.
struct HelpMarkupCensus {
    qint64 elements = 0;    // start tags
    qint64 depth = 0;       // deepest nesting of elements
    qint64 tableDepth = 0;  // deepest nesting of tables
    qint64 cells = 0;       // table cells, each weighted by its spans and doubled for every table around its own
    qint64 listItems = 0;
    qint64 blocks = 0;      // paragraphs and other blocks, line breaks, and line ends in the text
    qint64 pictures = 0;
    qint64 styleRules = 0;  // rules of the document's own style sheets
    qint64 hugeLengths = 0;  // lengths in attributes or style sheets beyond HelpMarkupLimits::kLength
};

// The text of a help document or of a style sheet it loads: in the charset it declares (or its byte-order mark
// names), else as UTF-8, or as Windows-1252 when the bytes are not valid UTF-8, so that a document written on
// another system still reads.
QString DecodeHelpDocument(const QByteArray& bytes);

HelpMarkupCensus TakeHelpMarkupCensus(const QString& html);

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
};

// Whether style sheet text holds a number beyond HelpMarkupLimits::kLength (colours and addresses aside).
bool HasHugeLength(QStringView css);

bool WithinHelpMarkupLimits(const HelpMarkupCensus& census);
