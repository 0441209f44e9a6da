// The help document as data: its text from the bytes of its file, and the census of its markup that the help viewer
// checks against its bounds before Qt reads it. (How the census agrees with Qt's own reading of a document, and
// what the viewer does with it, is tested with the viewer.)

#include "store/HelpMarkup.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>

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
        CensusCase{"Pictures", "<img src=a><IMG src=b><imgx>", &C::pictures, 2},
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
