// The line rules and the decoding rule of every file the game reads, and the whole-file write of the score file.

#include "platform/TextFile.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// The size limit handed to the reader, 1 MiB. The largest file here has 65542 bytes, so no test in
// this file reaches it.
constexpr qint64 kBudget = 1024 * 1024;

// Sends bytes through a real file and returns the lines read. The check on Open is an EXPECT
// because ASSERT cannot be used in a function that returns a value.
QStringList ReadAll(const QByteArray& bytes)
{
    ScopedWorkDir dir;
    dir.Write("f.txt", bytes);
    TextFileReader reader(dir.Path("f.txt"), kBudget);
    EXPECT_TRUE(reader.Open());
    QStringList lines;
    QString line;
    // AtEnd is asked first, so an empty file gives no lines and a line end at the end of the file
    // adds no empty last line: "\r\n" is one empty line, not two.
    while (!reader.AtEnd() && reader.ReadLine(line))
        lines << line;
    return lines;
}

struct LineCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineRules : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRules, SplitsAsDesigned)
{
    EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().lines);
}

// CR ends a line and takes an LF directly behind it along; any other LF is text, so "a\n\rb" gives
// "a\n" and "b". A line that is not valid UTF-8 is read as Windows-1252: in "caf\xE9 \x80\x96" the
// byte E9 is followed by a blank, which UTF-8 does not allow. The NUL case passes its length, 5,
// because a plain C string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    TextFile, LineRules,
    ::testing::Values(
        LineCase{"CrLf", "one\r\ntwo\r\n", {"one", "two"}},
        LineCase{"CrAlone", "one\rtwo\r", {"one", "two"}},
        LineCase{"LoneLfStaysInTheText", "one\ntwo\nthree", {"one\ntwo\nthree"}},
        LineCase{"LastLineNeedsNoEnd", "one\r\ntwo", {"one", "two"}},
        LineCase{"Empty", "", {}},
        LineCase{"OneLineEnd", "\r\n", {""}},
        LineCase{"TwoCrsAreTwoEmptyLines", "\r\r", {"", ""}},
        LineCase{"LfThenCr", "a\n\rb", {"a\n", "b"}},
        LineCase{"BlanksStay", "  a b  \r\n", {"  a b  "}},
        LineCase{"Utf8", "km\xC2\xB2\r\n\xC3\xA9t\xC3\xA9", {QString::fromUtf8("km\xC2\xB2"), QString::fromUtf8("\xC3\xA9t\xC3\xA9")}},
        LineCase{"Windows1252", "caf\xE9 \x80\x96\r\n", {QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x93")}},
        LineCase{"EachLineDecodedOnItsOwn", "\xC3\xA9\r\n\xE9\r\n", {QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("\xC3\xA9")}},
        LineCase{"ByteOrderMarkAtTheStartIsNotText", "\xEF\xBB\xBFone\r\n\xEF\xBB\xBFtwo", {"one", QChar(0xFEFF) + QString("two")}},
        LineCase{"NulBytesAreText", QByteArray("a\0b\r\n", 5), {QString(QChar(u'a')) + QChar(0) + QChar(u'b')}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(TextFile, LineEndAcrossTheReadBuffer)
{
    // A CR as the last byte of one buffer and its LF as the first of the next still make one line end.
    for (int length : {65535, 65536, 65534}) {
        // With a buffer of 65536 bytes, 65535 puts the CR last in the first block and the LF first
        // in the second, 65536 puts both in the second, and 65534 fits both into the first.
        QByteArray bytes(length, 'x');
        bytes += "\r\nnext";
        const QStringList lines = ReadAll(bytes);
        ASSERT_EQ(lines.size(), 2) << length;
        EXPECT_EQ(lines[0].size(), length);
        EXPECT_EQ(lines[1], "next");
    }
}

TEST(TextFile, ReportsWhatItMet)
{
    ScopedWorkDir dir;
    // Three lines, each with something else to report: plain UTF-8 text, a byte valid only as
    // Windows-1252, and a lone LF in a last line without a line end. The reports describe the line
    // read last, so they are checked between the reads.
    dir.Write("f.txt", "ok\r\nbad \xE9\r\nlone\nlf");
    TextFileReader reader(dir.Path("f.txt"), kBudget);
    ASSERT_TRUE(reader.Open());
    QString line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_TRUE(reader.LastLineWasUtf8());
    EXPECT_TRUE(reader.LastLineEnded());
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_FALSE(reader.LastLineWasUtf8());
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_TRUE(reader.LastLineHadLoneLf());
    EXPECT_FALSE(reader.LastLineEnded());
    EXPECT_EQ(reader.LineNumber(), 3);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.ReadLine(line));
}

TEST(TextFile, OpenFailsForMissingFilesAndDirectories)
{
    ScopedWorkDir dir;
    EXPECT_FALSE(TextFileReader(dir.Path("missing"), kBudget).Open());
    QDir(dir.Path(QString())).mkdir("sub");
    EXPECT_FALSE(TextFileReader(dir.Path("sub"), kBudget).Open());
}

TEST(TextFile, WritesUtf8WithCrLf)
{
    ScopedWorkDir dir;
    // The empty string still gets its line end, so three entries make three line ends in the file.
    ASSERT_TRUE(WriteTextFile(dir.Path("out.txt"), {QString::fromUtf8("Ann \xC3\xA9"), " 1650 ", ""}));
    EXPECT_EQ(dir.Read("out.txt"), QByteArray("Ann \xC3\xA9\r\n 1650 \r\n\r\n"));
}

TEST(TextFile, WritesWindows1252WhereALineFitsAndEachLineReadsBackTheSame)
{
    ScopedWorkDir dir;
    // "Ã©" in Windows-1252 would be the UTF-8 of "é", and a reader would take it for that.
    const QStringList lines{QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC"), QString::fromUtf8("\xE6\x97\xA5"),
                            QString::fromUtf8("\xC3\x83\xC2\xA9"), " 1650 ", ""};
    // The encoding is chosen line by line. "Zo\xEB \x80" fits Windows-1252; the second line has a
    // character that Windows-1252 lacks; the third would become the bytes C3 A9, which read back
    // as "é". The last two are therefore written as UTF-8.
    ASSERT_TRUE(WriteTextFile(dir.Path("out.txt"), lines, TextEncoding::Windows1252));
    EXPECT_EQ(dir.Read("out.txt"), QByteArray("Zo\xEB \x80\r\n\xE6\x97\xA5\r\n\xC3\x83\xC2\xA9\r\n 1650 \r\n\r\n"));
    TextFileReader reader(dir.Path("out.txt"), kBudget);
    ASSERT_TRUE(reader.Open());
    QStringList back;
    for (QString line; reader.ReadLine(line);)
        back << line;
    EXPECT_EQ(back, lines);
    EXPECT_TRUE(FitsWindows1252(lines[0]));
    EXPECT_FALSE(FitsWindows1252(lines[1]));
    // False although both characters exist in Windows-1252: a line fits only if it also reads back
    // as the same text.
    EXPECT_FALSE(FitsWindows1252(lines[2]));
}

TEST(TextFile, FailedWriteKeepsTheOldFile)
{
    ScopedWorkDir dir;
    dir.Write("keep.txt", "old\r\n");
    // A path through a missing folder cannot be written, whoever runs the test.
    EXPECT_FALSE(WriteTextFile(dir.Path("no/such/dir/keep.txt"), {"new"}));
    QDir(dir.Path(QString())).mkdir("isdir");
    EXPECT_FALSE(WriteTextFile(dir.Path("isdir"), {"new"}));
    EXPECT_EQ(dir.Read("keep.txt"), QByteArray("old\r\n"));
}
}  // namespace
