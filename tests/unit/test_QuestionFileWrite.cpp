// Writing question files and spreadsheet files: what the game's loader reads back from a file written in UTF-8 or in
// Windows-1252, which texts Windows-1252 can keep, that a text which would break the format is refused and a failed
// write keeps the old file; and that a CSV export reads back to the same records, running no formula when it is
// opened in a spreadsheet.

#include "engine/QuestionImport.h"
#include "store/ExportCsv.h"
#include "store/ImportInput.h"
#include "store/QuestionFileWrite.h"
#include "support/QtPrinters.h"
#include "support/QuestionRecords.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>


namespace {
using Records = std::vector<QuestionRecord>;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

const Records kFrench{{U("Qu'est-ce qu'un \u00e9t\u00e9 ?"), {U("summer"), U("winter"), U("\u20ac 5"), {}}},
                      {U("\u00c0 bient\u00f4t means?"), {U("see you soon"), U("good night"), {}, {}}}};

TEST(QuestionFileWrite, EitherEncodingReadsBackTheSame)
{
    ScopedWorkDir dir;
    for (const QuestionFileEncoding encoding : {QuestionFileEncoding::Utf8, QuestionFileEncoding::Windows1252}) {
        QString error;
        ASSERT_TRUE(WriteQuestionFile(dir.Path("q.qtn"), kFrench, encoding, &error)) << error.toStdString();
        EXPECT_EQ(LoadedBack(dir.Path("q.qtn")), kFrench);
        const QByteArray bytes = dir.Read("q.qtn");
        EXPECT_EQ(bytes.count("\r\n"), 10);
        EXPECT_EQ(bytes.contains("\xE9t\xE9"), encoding == QuestionFileEncoding::Windows1252);
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    }
}

TEST(QuestionFileWrite, Windows1252KeepsOnlyWhatReadsBackTheSame)
{
    struct Case {
        const char* text;
        bool fits;
    };
    for (const Case& c : {
             Case{"plain ASCII", true},
             Case{"caf\u00e9 \u20ac \u2019 \u0178", true},
             // These bytes in Windows-1252 are the UTF-8 of "é": the game would read them as "é".
             Case{"\u00c3\u00a9", false},
             Case{"\u4e2d", false},
             Case{"\U0001F600", false},
         }) {
        EXPECT_EQ(FitsWindows1252(U(c.text)), c.fits) << c.text;
    }
    ScopedWorkDir dir;
    Records records = kFrench;
    records[1].answers[3] = U("\u00c3\u00a9");
    EXPECT_FALSE(FitsWindows1252(records));
    QString error;
    EXPECT_FALSE(WriteQuestionFile(dir.Path("q.qtn"), records, QuestionFileEncoding::Windows1252, &error));
    EXPECT_EQ(error, "record 2 holds a character that Windows-1252 does not have");
    EXPECT_FALSE(dir.Exists("q.qtn"));
}

TEST(QuestionFileWrite, NothingIsWrittenThatWouldBreakTheFile)
{
    ScopedWorkDir dir;
    dir.Write("q.qtn", "old file\r\n");
    Records records = kFrench;
    records[1].answers[1] = "two\rlines";
    QString error;
    EXPECT_FALSE(WriteQuestionFile(dir.Path("q.qtn"), records, QuestionFileEncoding::Utf8, &error));
    EXPECT_EQ(error, "record 2 holds a carriage return, which would end its line");
    EXPECT_EQ(dir.Read("q.qtn"), "old file\r\n");

    // A line feed alone does not end a line in the game's files: it is kept.
    records[1].answers[1] = "two\nlines";
    ASSERT_TRUE(WriteQuestionFile(dir.Path("q.qtn"), records));
    EXPECT_EQ(LoadedBack(dir.Path("q.qtn")), records);

    EXPECT_FALSE(WriteQuestionFile(dir.Path("no folder/q.qtn"), records, QuestionFileEncoding::Utf8, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(QuestionFileWrite, AFirstQuestionThatBeginsWithAZeroWidthNoBreakSpaceKeepsIt)
{
    ScopedWorkDir dir;
    const Records records{{QChar(0xFEFF) + U("Hidden mark?"), {"yes", "no", {}, {}}}};
    ASSERT_TRUE(WriteQuestionFile(dir.Path("q.qtn"), records));
    EXPECT_EQ(LoadedBack(dir.Path("q.qtn")), records);
}

TEST(ExportCsv, ReadsBackToTheSameRecords)
{
    const Records records{
        {U("Who said \"Eureka\", and where?"), {"Archimedes", "Newton; Isaac", U("Euclid\tof Alexandria"), {}}},
        {"=1+1 in a spreadsheet?", {"2", "-40", "@home", "+5 points"}},
        {"'Tis the season for what?", {"'=quoted", "''", "-2+3", "Question"}},
        {U("Only two choices \u2014 true?"), {"True", "False", {}, {}}},
    };
    for (const char delimiter : {',', ';', '\t'}) {
        CsvExportOptions options;
        options.delimiter = delimiter;
        const QByteArray bytes = CsvBytes(records, options);
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"Question\"")) << delimiter;
        // What a spreadsheet would run is written as text.
        EXPECT_TRUE(bytes.contains("\"'=1+1 in a spreadsheet?\"")) << delimiter;
        EXPECT_TRUE(bytes.contains("\"'-2+3\"")) << delimiter;
        EXPECT_TRUE(bytes.contains("\"-40\"")) << delimiter;

        const QuestionImport back = ImportQuestionText(DecodeInputText(bytes).text);
        ASSERT_TRUE(back.ok) << back.error.toStdString();
        EXPECT_EQ(back.format, ImportFormat::Csv);
        EXPECT_TRUE(back.findings.empty());
        Records read;
        for (const ImportedQuestion& q : back.records)
            read.push_back(q.record);
        Records expected = records;
        expected[0].answers[2] = "Euclid of Alexandria";  // the import makes a tab one blank
        EXPECT_EQ(read, expected) << delimiter;
    }
}
}  // namespace
