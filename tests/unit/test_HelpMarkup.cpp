// The help document as data: its text from the bytes of its file, and the census of its markup that the help viewer
// checks against its bounds before Qt reads it. (How the census agrees with Qt's own reading of a document, and
// what the viewer does with it, is tested with the viewer.)

#include "store/HelpMarkup.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>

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

// The English document and each language's.
TEST(HelpMarkup, TheShippedHelpDocumentsKeepEveryBound)
{
    for (const char* language : {"", "i18n/de/", "i18n/es/", "i18n/fr/"}) {
        QFile file(QStringLiteral(MIREL_SOURCE_DIR "/assets/") + QLatin1String(language) + "Mirel.hlp");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        const QByteArray bytes = file.readAll();
        EXPECT_LE(bytes.size(), HelpMarkupLimits::kBytes) << language;
        EXPECT_TRUE(WithinHelpMarkupLimits(TakeHelpMarkupCensus(DecodeHelpDocument(bytes)))) << language;
    }
}
}  // namespace
