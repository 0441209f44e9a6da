// The help document as data: its text from the bytes of its file, and the census of its markup that the help viewer
// checks against its bounds before Qt reads it. (How the census agrees with Qt's own reading of a document, and
// what the viewer does with it, is tested with the viewer.)

#include "store/HelpMarkup.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

namespace {
struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text;
};
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class HelpDocumentText : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(HelpDocumentText, DecodesAsDesigned)
{
    EXPECT_EQ(DecodeHelpDocument(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    HelpMarkup, HelpDocumentText,
    ::testing::Values(
        DecodeCase{"Utf8", "<p>Caf\xC3\xA9</p>", QString::fromUtf8("<p>Café</p>")},
        DecodeCase{"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBF<p>Caf\xC3\xA9</p>", QString::fromUtf8("<p>Café</p>")},
        DecodeCase{"Windows1252WhenNoUtf8", "<p>Caf\xE9 \x96 \x80</p>", QString::fromUtf8("<p>Café – €</p>")},
        // ISO 8859-15 has the euro where Windows-1252 and Latin-1 have other signs: the declared charset is used.
        DecodeCase{"DeclaredCharset", "<meta charset=\"iso-8859-15\"><p>\xA4</p>",
                   QString::fromUtf8("<meta charset=\"iso-8859-15\"><p>€</p>")},
        DecodeCase{"DeclaredUtf8ThatIsNot", "<meta charset=utf-8><p>\xE9</p>",
                   QString::fromUtf8("<meta charset=utf-8><p>é</p>")},
        DecodeCase{"Utf16ByteOrderMark", QByteArray("\xFF\xFE<\0p\0>\0\xE9\0", 10), QString::fromUtf8("<p>é")},
        DecodeCase{"Empty", "", QString()}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// The census counts what Qt's parser builds: the same elements, ended where Qt ends them.
struct CensusCase {
    const char* name;
    QString html;
    qint64 HelpMarkupCensus::*field;
    qint64 value;
};
void PrintTo(const CensusCase& c, std::ostream* os) { *os << c.name; }

class MarkupCensus : public ::testing::TestWithParam<CensusCase> {};

TEST_P(MarkupCensus, CountsAsQtBuildsTheTree)
{
    const HelpMarkupCensus census = TakeHelpMarkupCensus(GetParam().html);
    EXPECT_EQ(census.*(GetParam().field), GetParam().value);
}

using C = HelpMarkupCensus;
INSTANTIATE_TEST_SUITE_P(
    HelpMarkup, MarkupCensus,
    ::testing::Values(
        CensusCase{"UnclosedParagraphsStandSideBySide", "<p>a<p>b<p>c", &C::depth, 1},
        CensusCase{"UnclosedListItemsStandSideBySide", "<ul><li>a<li>b<li>c</ul>", &C::depth, 2},
        CensusCase{"AParagraphAfterAnInlineElementCountsDeeper", "<p><b>a<p><b>b<p><b>c", &C::depth, 6},
        CensusCase{"EndTagsCloseWhatTheyEnclose", "<b><i><u></b>x<i>", &C::depth, 3},
        CensusCase{"StrayEndTagsAreIgnored", "</b></div><b>x", &C::depth, 1},
        CensusCase{"NamesInAnyCase", "<DIV><Div><div>", &C::depth, 3},
        CensusCase{"EmptyAndSelfClosedElementsHoldNothing", "<br><img src=a><hr><div/><span />x", &C::depth, 0},
        CensusCase{"CommentsHoldNoElements", "<!-- <div><div> --><!DOCTYPE html><div>", &C::depth, 1},
        CensusCase{"QuotedGreaterThanStaysInTheTag", "<div title='>'><div title=\">\"><div>", &C::depth, 3},
        CensusCase{"ACellWithoutARowGetsATable", "<td>x", &C::tableDepth, 1},
        CensusCase{"NestedCellsWithoutRows", "<td><td><td>", &C::tableDepth, 1},
        CensusCase{"NamesWrittenWithEntities", "<t&#97;ble><t&#x72;><td><t&#97;ble><tr><td>", &C::tableDepth, 2},
        CensusCase{"CellsCountDoubleInsideATable", "<table><tr><td><table><tr><td>x<td>y", &C::cells, 5},
        CensusCase{"CellsCountTheirSpans", "<table><tr><td colspan=3 rowspan=&#50;>x", &C::cells, 6},
        CensusCase{"ListItems", "<ol><li>a<li>b</ol><ul><li>c</ul>", &C::listItems, 3},
        CensusCase{"BlocksLineBreaksAndLineEnds", "<p>a<br>b\nc&#10;</p><div>d</div>", &C::blocks, 5},
        CensusCase{"StyleRules", "<style>p { color: red } a:hover &#123; }</style>{ outside }", &C::styleRules, 2},
        CensusCase{"HugeLengthsInAttributes",
                   "<table cellpadding=1e9 cellspacing=\"1&#48;0000000\"><tr><td width=1e300%>x</td></tr></table>"
                   "<img height=-200000>",
                   &C::hugeLengths, 4},
        CensusCase{"HugeLengthsInStyles",
                   "<p style='margin: 1e30px'>a</p><style>td { padding: 100000000px }</style>", &C::hugeLengths, 2},
        CensusCase{"ColoursNamesAndAddressesAreNoLengths",
                   "<p style='color: #1234567; background: url(123456789.png)' width=100%>a</p>"
                   "<style>h123456789 { font-family: \"Font 1234567\" } p.c1234567 { margin: 2px 1.5em }</style>"
                   "<a href=\"page?123456789\" name=\"1234567\">x</a>",
                   &C::hugeLengths, 0}),
    [](const ::testing::TestParamInfo<CensusCase>& info) { return std::string(info.param.name); });

// The pictures as the markup asks for them: by the name and the width and height attributes Qt reads, a value that
// is no number read as -2 as Qt reads it, and nothing from style sheets, which Qt does not size pictures by.
struct AskedPicture {
    QString name;
    std::optional<double> width, height;
    bool operator==(const AskedPicture& o) const { return name == o.name && width == o.width && height == o.height; }
};
void PrintTo(const AskedPicture& p, std::ostream* os)
{
    auto side = [](std::optional<double> v) { return v ? std::to_string(*v) : std::string("-"); };
    *os << p.name.toStdString() << ' ' << side(p.width) << " x " << side(p.height);
}
std::vector<AskedPicture> Asked(const QString& html)
{
    std::vector<AskedPicture> out;
    for (const HelpPicture& p : TakeHelpMarkupCensus(html).pictures)
        out.push_back({p.name, p.width, p.height});
    return out;
}

TEST(HelpMarkup, PicturesAsTheMarkupAsksForThem)
{
    struct Case {
        QString html;
        std::vector<AskedPicture> pictures;
    };
    const std::nullopt_t none = std::nullopt;
    for (const Case& c : {
             Case{"<img src=a><IMG SRC=b><imgx src=c>", {{"a", none, none}, {"b", none, none}}},
             Case{"<p>x<img src=\"in side.png\" height=99999>y</p>", {{"in side.png", none, 99999}}},
             Case{"<img src=a width=50% height=' 77 '>", {{"a", -2, 77}}},
             Case{"<img src=a width=12px height=1e3>", {{"a", -2, 1000}}},
             Case{"<img source=b height=3 height=4 width=-5>", {{"b", -5, 4}}},
             Case{"<img src=\"a&#46;png\"><img src='a&#46;png'>", {{"a.png", none, none}, {"a&#46;png", none, none}}},
             Case{"<style>img { height: 500px }</style><img src=a style='width: 300px; height: 40px'>",
                  {{"a", none, none}}},
             Case{"<img height=7>", {{"", none, 7}}},
         })
        EXPECT_EQ(Asked(c.html), c.pictures) << c.html.toStdString();
}

// The size a picture is laid out at: as asked, a missing side in the picture's own proportions, or its own size.
TEST(HelpMarkup, PictureSizeFollowsTheAskAndThePicture)
{
    struct Case {
        std::optional<double> width, height;
        QSizeF own, laidOut;
    };
    const std::nullopt_t none = std::nullopt;
    for (const Case& c : {Case{30, 40, QSizeF(4, 2), QSizeF(30, 40)}, Case{none, 40, QSizeF(4, 2), QSizeF(80, 40)},
                          Case{30, none, QSizeF(4, 2), QSizeF(30, 15)}, Case{none, none, QSizeF(4, 2), QSizeF(4, 2)},
                          Case{none, 40, QSizeF(0, 0), QSizeF(0, 40)}, Case{30, none, QSizeF(0, 0), QSizeF(30, 0)},
                          Case{-2, none, QSizeF(4, 2), QSizeF(-2, -1)}})
        EXPECT_EQ(HelpPictureSize(c.width, c.height, c.own), c.laidOut)
            << c.width.value_or(-99) << " x " << c.height.value_or(-99);
}

// How high the pictures of a document may stack up. Pictures are looked at only where their own size makes their
// height; each picture of these documents is 4 x 4 pixels unless its name says otherwise.
TEST(HelpMarkup, PicturesStackedBeyondTheBoundAreRefused)
{
    auto repeat = [](const QString& unit, int times) { return unit.repeated(times); };
    struct Case {
        const char* name;
        QString html;
        bool within;
        int looks;  // how often a picture's own size was asked for
    };
    for (const Case& c : {
             Case{"a picture as large as a length may be", "<img src=p width=100000 height=100000>", true, 0},
             Case{"five of them, exactly the bound", repeat("<img src=p height=100000>", 5), true, 0},
             Case{"six of them", repeat("<img src=p height=100000>", 6), false, 0},
             Case{"85 pictures of 99,999 pixels", repeat("<img src=p height=99999>", 85), false, 0},
             Case{"thin ones on lines of their own", repeat("<img src=p width=1 height=99999><br>", 85), false, 0},
             Case{"negative heights", repeat("<img src=p height=-99999>", 6), false, 0},
             Case{"256 full-HD screenshots", repeat("<p><img src=1920x1080></p>", 256), true, 256},
             Case{"a picture tall of its own", "<img src=1x2000000>", false, 1},
             Case{"a thin picture made wide", "<img src=1x100 width=99999>", false, 1},
             Case{"many small ones", repeat("<img src=p>", 256), true, 256},
         }) {
        int looks = 0;
        auto ownSize = [&looks](const QString& name) {
            ++looks;
            const QStringList sides = name.split('x');
            return sides.size() == 2 ? QSizeF(sides[0].toDouble(), sides[1].toDouble()) : QSizeF(4, 4);
        };
        const bool within = PicturesWithinHelpMarkupLimits(TakeHelpMarkupCensus(c.html).pictures, ownSize);
        EXPECT_EQ(within, c.within) << c.name;
        EXPECT_EQ(looks, c.looks) << c.name;
    }
}

// What a document asks of the height by its style, in the lengths Qt lays out by: past the bound, lengths each
// within the bound of a length by themselves are refused as they stack up, as Qt's layout would never end.
TEST(HelpMarkup, LengthsOfAStyleStackedPastTheBoundAreRefused)
{
    struct Case {
        const char* name;
        QString html;
        bool within;
    };
    for (const Case& c : {
             Case{"85 margins of 99,999 pixels", QString("<p style='margin-top: 99999px'>x</p>").repeated(85), false},
             Case{"5 of them", QString("<p style='margin-top: 99999px'>x</p>").repeated(5), true},
             Case{"10 margins of 99,999 em", QString("<p style='margin-top: 99999em'>x</p>").repeated(10), false},
             Case{"lines 99,999 pixels high", "<p style='line-height: 99999px'>" + QString("x<br>").repeated(85), false},
             Case{"lines of a negative height", "<p style='line-height: -99999'>" + QString("x<br>").repeated(85),
                  false},
             Case{"cell paddings of a table", "<table cellpadding=99999>" + QString("<tr><td>x").repeated(85), false},
             Case{"a huge font on many lines", "<p style='font-size: 16000px'>" + QString("x<br>").repeated(500),
                  false},
             Case{"a style sheet's margins", "<style>p { margin: 99999px }</style>" + QString("<p>x").repeated(85),
                  false},
             Case{"a style Qt reads through an escape", QString("<p style='marg\\69n-top: 1px'>x").repeated(3),
                  false},
         })
        EXPECT_EQ(WithinHelpMarkupLimits(TakeHelpMarkupCensus(c.html)), c.within) << c.name;
}

// Style that Qt lays nothing out by counts for nothing: a document with it counts as high as one without.
TEST(HelpMarkup, StyleQtLaysNothingOutByCountsForNothing)
{
    const QString plain = QString("<p>x</p>").repeated(20) + "<table><tr><td>x</td></tr></table>";
    for (const char* style :
         {"margin-top: 99999pt", "margin-bottom: 99in", "margin: 99cm 0 99mm", "padding-top: 99pc",
          "height: 99999px", "min-height: 99999px", "line-height: 99999em", "line-height: 99999pt",
          "font-size: 99999em", "font-size: 99999%", "text-indent: 99999px", "width: 99999px",
          "-qt-block-indent: 99", "font-family: 'Font 99999'; color: #999999", "background: url(99999.png)"}) {
        QString html = plain;
        html.replace("<p>", QStringLiteral("<p style=\"%1\">").arg(QLatin1String(style)));
        EXPECT_EQ(TakeHelpMarkupCensus(html).height, TakeHelpMarkupCensus(plain).height) << style;
    }
    for (const char* table : {"<table cellpadding=99em>", "<table height=99%>", "<table width=99999>"}) {
        QString html = plain;
        html.replace("<table>", QLatin1String(table));
        EXPECT_EQ(TakeHelpMarkupCensus(html).height, TakeHelpMarkupCensus(plain).height) << table;
    }
}

// A rule of a style sheet counts for the elements it may pick that come after it, as Qt reads it: by their name in
// any case, or any element when it picks by class, by identifier or by anything the census does not read.
TEST(HelpMarkup, StyleSheetsCountForWhatTheyMayPick)
{
    const QString paragraphs = QString("<p>x</p>").repeated(85);
    struct Case {
        const char* name;
        QString html;
        bool within;
    };
    for (const Case& c : {
             Case{"a rule for other elements", "<style>h1 { margin-top: 99999px }</style>" + paragraphs, true},
             Case{"a rule for these", "<style>h1, P { margin-top: 99999px }</style>" + paragraphs, false},
             Case{"a rule for these inside others", "<style>div > p:first-child { margin-top: 99999px }</style>" +
                                                        paragraphs,
                  false},
             Case{"a rule by class", "<style>.c { margin-top: 99999px }</style>" + paragraphs, false},
             Case{"a rule for all", "<style>* { margin-top: 99999px }</style>" + paragraphs, false},
             Case{"a rule after them", paragraphs + "<style>p { margin-top: 99999px }</style>", true},
             Case{"a rule for some medium", "<style>@media print { p { margin-top: 99999px } }</style>" + paragraphs,
                  false},
             Case{"a rule deep inside blocks",
                  "<style>" + QString("@media screen { ").repeated(50000) + "p { margin-top: 99999px }" +
                      QString(" }").repeated(50000) + "</style>" + paragraphs,
                  false},
             Case{"a rule in a comment", "<style>/* p { margin-top: 99999px } */</style>" + paragraphs, true},
             Case{"a rule in a string", "<style>p { font-family: \"x } p { margin-top: 99999px\" }</style>" +
                                            paragraphs,
                  true},
             Case{"a name written with an escape", "<style>\\70 { margin-top: 1px }</style>" + paragraphs, false},
         })
        EXPECT_EQ(WithinHelpMarkupLimits(TakeHelpMarkupCensus(c.html)), c.within) << c.name;
}

// The style sheets a document links and those they import are asked for by name, each name once however often it
// is named, and their rules count with the document's.
TEST(HelpMarkup, LoadsEachStyleSheetItLinksOrImportsOnce)
{
    const QHash<QString, QString> sheets = {
        {"a.css", "@import url(\"c.css\"); p { color: red }"},
        {"b.css", "p { margin-top: 99999px }"},
        {"c.css", "@import 'a.css'; td { color: red } th { color: red }"},
    };
    QStringList asked;
    const HelpMarkupCensus census = TakeHelpMarkupCensus(
        "<head><link rel=stylesheet type=text/css href=a.css><link type=\"TEXT/CSS\" href=\"a.css\">"
        "<link rel=stylesheet href=unused.css><style>@import \"b.css\";</style></head>" +
            QString("<p>x</p>").repeated(85),
        {}, [&](const QString& name) {
            asked << name;
            return sheets.value(name);
        });
    EXPECT_EQ(asked, QStringList({"a.css", "c.css", "b.css"}));
    EXPECT_EQ(census.styleRules, 4);
    EXPECT_FALSE(WithinHelpMarkupLimits(census));  // by the margins of b.css
}

// Each word may stand on a line of its own, and so may each letter of a script that breaks lines between letters:
// a text counts as high as another with as many places to break a line at.
TEST(HelpMarkup, TextCountsALineForEveryPlaceALineMayBreak)
{
    auto height = [](const QString& text) { return TakeHelpMarkupCensus("<p>" + text + "</p>").height; };
    EXPECT_EQ(height("Leprechaun"), height("a"));
    EXPECT_EQ(height("Kobold Zwerg"), height("a b"));
    EXPECT_EQ(height("caf\u00e9 na\u00efve"), height("a b"));
    EXPECT_EQ(height("\u4e00\u4e8c\u4e09"), height("a b c"));
    EXPECT_EQ(height("a-b"), height("a b c"));
    EXPECT_EQ(height("one\ntwo"), height("a b c"));
    EXPECT_LT(height("a b"), height("a b c"));
}

// The English document and each language's, at the viewer's own size and at the largest full-screen scale (a 7680 x
// 4320 screen draws the game's windows 7 times as large).
TEST(HelpMarkup, TheShippedHelpDocumentsKeepEveryBound)
{
    for (const char* language : {"", "i18n/de/", "i18n/es/", "i18n/fr/"}) {
        QFile file(QStringLiteral(MIREL_SOURCE_DIR "/assets/") + QLatin1String(language) + "Mirel.hlp");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        const QByteArray bytes = file.readAll();
        EXPECT_LE(bytes.size(), HelpMarkupLimits::kBytes) << language;
        for (const double scale : {1, 7}) {
            HelpTextMetrics metrics;
            metrics.text *= scale;
            EXPECT_TRUE(WithinHelpMarkupLimits(TakeHelpMarkupCensus(DecodeHelpDocument(bytes), metrics)))
                << language << " at " << scale;
        }
    }
}
}  // namespace
