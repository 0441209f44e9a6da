// Writing question files and spreadsheet files: what the game's loader reads back from a file written in UTF-8 or in
// Windows-1252, which texts Windows-1252 can keep, that a text which would break the format is refused and a failed
// write keeps the old file, that several files are written all or none; and that a CSV export reads back to the same
// records, running no formula when it is opened in a spreadsheet.

#include "engine/QuestionImport.h"
#include "store/ExportCsv.h"
#include "store/ImportInput.h"
#include "store/QuestionFileWrite.h"
#include "support/QtPrinters.h"
#include "support/QuestionRecords.h"
#include "support/TempDir.h"
#include "support/WriteFailures.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>
#include <optional>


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

TEST(QuestionFileWrite, SeveralFilesTakeTheirPlacesTogether)
{
    ScopedWorkDir dir;
    dir.Write("quiz-02.qtn", "old second\r\n");
    const std::vector<QuestionFilePart> parts{{dir.Path("quiz-01.qtn"), {kFrench[0]}},
                                              {dir.Path("quiz-02.qtn"), {kFrench[1]}},
                                              {dir.Path("quiz-03.qtn"), kFrench}};
    QString failed, error;
    ASSERT_TRUE(WriteQuestionFiles(parts, QuestionFileEncoding::Windows1252, &failed, &error)) << error.toStdString();
    for (const QuestionFilePart& part : parts)
        EXPECT_EQ(LoadedBack(part.path), part.records) << part.path.toStdString();
    EXPECT_TRUE(dir.Read("quiz-03.qtn").contains("\xE9t\xE9")) << "in the encoding asked for";
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::Files).size(), 3) << "no temporary is left";
}

// Whatever stops one file, none is written: no new file remains, and the old ones are as they were.
TEST(QuestionFileWrite, SeveralFilesAreWrittenAllOrNone)
{
    struct Case {
        const char* name;
        const char* readOnly;  // made read-only while the files are written; "" the folder
        bool sizeLimit;        // files past 2 KiB cannot be written
        const char* failed;
        const char* error;
    };
    for (const Case& c : {
             Case{"a text that would break the last file", nullptr, false, "c.qtn",
                  "record 2 holds a carriage return, which would end its line"},
             Case{"a read-only folder", "", false, "a.qtn", "the folder is read-only"},
             Case{"an old file that is read-only", "b.qtn", false, "b.qtn", "the file is read-only"},
             Case{"a disk that takes only the small files", nullptr, true, "c.qtn",
                  "the file would be larger than the system allows"},
         }) {
        SCOPED_TRACE(c.name);
        ScopedWorkDir dir;
        dir.Write("b.qtn", "old b\r\n");
        Records last(100, kFrench[0]);  // over 5 KiB
        if (!c.sizeLimit)
            last[1].question = "two\rlines";
        const std::vector<QuestionFilePart> parts{
            {dir.Path("a.qtn"), {kFrench[0]}}, {dir.Path("b.qtn"), {kFrench[1]}}, {dir.Path("c.qtn"), last}};
        QString failed, error;
        {
            std::optional<ReadOnlyPath> lock;
            if (c.readOnly) {
                lock.emplace(dir.Path(c.readOnly));
                if (!lock->Active())
                    GTEST_SKIP() << "this file system cannot make a file read-only";
            }
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(2048);
            EXPECT_FALSE(WriteQuestionFiles(parts, QuestionFileEncoding::Utf8, &failed, &error));
        }
        EXPECT_EQ(failed, dir.Path(c.failed));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::Files), QStringList{"b.qtn"});
        EXPECT_EQ(dir.Read("b.qtn"), "old b\r\n");
    }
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
