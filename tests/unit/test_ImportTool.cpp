// The built mirel-import program against small files, one for each of its rules: what it writes is read back by the
// game's own loader and must be exactly the records meant, in files the checker finds nothing in; its exit status,
// its findings on stderr, and that nothing but the outputs appears in the folder (an existing file stays as it was
// unless --force is given).

#include "engine/QuestionFileCheck.h"
#include "store/QuestionRecord.h"
#include "support/QtPrinters.h"
#include "support/QuestionRecords.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/WriteFailures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {
using Records = std::vector<QuestionRecord>;

// Builds an expected record with the correct answer at index 0 and the wrong ones after it.
// Answers that are not given stay empty strings, so a question with two wrong answers still fills
// all four places: R("Which gas do plants take in?", "Carbon dioxide", "Neon") has empty texts at
// index 2 and 3.
QuestionRecord R(const QString& question, const QString& correct, const QString& w1 = {}, const QString& w2 = {},
                 const QString& w3 = {})
{
    return QuestionRecord{question, {correct, w1, w2, w3}};
}

// Makes records numbered from "from" to "to", both included, so Numbered(101, 101) gives one
// record. The number stands in all five texts of a record, so a lost, repeated or swapped record
// shows in the comparison. None of the texts has a comma, quote or line break, which CsvOf relies
// on.
Records Numbered(int from, int to)
{
    Records records;
    for (int k = from; k <= to; ++k)
        records.push_back(R(QStringLiteral("Numbered question %1?").arg(k), QStringLiteral("right %1").arg(k),
                            QStringLiteral("wrong a%1").arg(k), QStringLiteral("wrong b%1").arg(k),
                            QStringLiteral("wrong c%1").arg(k)));
    return records;
}

// Joins the texts as they are, with no quoting and no header row. That is right only for texts
// without commas, quotes or line breaks; others must be quoted by the caller, as the limits test
// does for its long question. Since there is no header, record k stands on line k, which is why
// the cases with 101 and 250 records expect a message for in.csv:101.
QByteArray CsvOf(const Records& records)
{
    QByteArray bytes;
    // Empty answers are joined too, so each line has five columns: a record with two wrong answers
    // ends in ",," before... its line break, and the empty column stands for an answer that is not
    // there.
    for (const QuestionRecord& r : records)
        bytes += (QStringList{r.question, r.answers[0], r.answers[1], r.answers[2], r.answers[3]}.join(',') + "\r\n")
                     .toUtf8();
    return bytes;
}

// Copies the records of the half-open range from "from" up to but not including "to", counted from
// 0. Slice(k250, 100, 200) therefore holds the questions numbered 101 to 200. "to" must not be
// larger than the number of records, as nothing here checks it.
Records Slice(const Records& records, size_t from, size_t to)
{
    // Iterators move by a signed distance, so the unsigned indexes are converted before they are
    // added.
    return Records(records.begin() + static_cast<qsizetype>(from), records.begin() + static_cast<qsizetype>(to));
}

// A file that a case puts into the folder before the run, with its exact bytes, so that encodings,
// line ends and even binary content can be given.
struct File {
    QString name;
    QByteArray bytes;
};

// A file expected after the run. The records are compared in order, so a case also fixes the order
// in which the program writes them.
struct Output {
    QString name;
    Records records;
};

// One run of the program and what must come of it. The cases fill it by position, so a new field
// belongs at the end with a default, or every case has to change; a case that sets fileSizeLimit
// has to give checkerFindings as well, as the two cases with "0, 5000" do.
struct ToolCase {
    const char* name;
    // A name that is also listed in outputs is a file that the run is meant to replace; its old
    // bytes are then not compared.
    std::vector<File> files;  // made before the run; those that are not outputs must stay as they are
    QStringList args;
    int exitCode;
    // An empty list means that the run must leave the folder as it was, since the entries found
    // afterwards are compared with the inputs and these names together.
    std::vector<Output> outputs;  // every file the run writes
    // Each entry is compared with whole lines, so the punctuation and the program name in front
    // must match exactly. Their order on stderr is not compared, and lines not listed here do not
    // fail the case.
    QStringList messages = {};    // lines that stderr must hold
    // This is the sum over all outputs of the case, not a number for each file.
    int checkerFindings = 0;      // what mirel-check finds in the outputs
    // Zero leaves the limit as it is. The limit holds for each single file, not for the sum of
    // them, so a small part can fit while larger ones do not.
    rlim_t fileSizeLimit = 0;     // the program may write files of at most this many bytes, as on a nearly full disk
};
// GoogleTest finds this function by the argument's type and uses it to print a parameter. Without
// it a case would be shown as a dump of its raw bytes.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

// The result of a run with stderr already cut into lines. The start value of -1 is none of the
// exit statuses that the tests expect, so a run that did not take place cannot pass for a good
// one.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QStringList err;  // stderr lines
};

// Runs the program for the given folder, which Path returns for an empty name. The cases can then
// use short relative names, and the messages they expect show the names just as they were given on
// the command line.
ToolRun RunTool(const ScopedWorkDir& dir, const QStringList& args)
{
#ifndef MIREL_IMPORT_TOOL
    // ADD_FAILURE does not end the test, so the caller goes on with an empty result whose exit
    // status is -1.
    ADD_FAILURE() << "the build did not say where mirel-import is";
    return {};
#else
    const ProgramRun run = RunProgram(QStringLiteral(MIREL_IMPORT_TOOL), dir.Path(QString()), args);
    // Skipping empty parts drops the one after the last line break. The last element is then the
    // program's last line, which the export test uses to find the closing summary.
    return {run.exitCode, run.out, run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
#endif
}

// Returns a set, so two listings can be compared without regard to the order in which the folder
// gives its names.
std::set<QString> Entries(const ScopedWorkDir& dir)
{
    // Hidden and System bring in names that begin with a dot, and special files such as pipes or
    // broken links. A temporary file left behind by the program would often be just such a hidden
    // one. Leaving out "." and ".." keeps the set equal to the names the test itself knows.
    const QStringList names =
        QDir(dir.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return {names.begin(), names.end()};
}

// Runs one case from start to end in a folder of its own: it writes the files, runs the program,
// then compares the exit status, the messages, the outputs, the list of entries and the untouched
// files. The checks are EXPECT and not ASSERT, so one failing run shows all the differences at
// once.
void CheckToolCase(const ToolCase& c)
{
    // Puts the case's name on each failure below. This matters for the limits test, which calls
    // this function in a loop, where the test's own name does not tell which case failed.
    SCOPED_TRACE(c.name);
    ScopedWorkDir dir;
    // Gathers the names that may be in the folder at the end: first the files put there, then the
    // outputs. As it is a set, a replaced file that is in both lists counts once.
    std::set<QString> expected;
    for (const File& f : c.files) {
        dir.Write(f.name, f.bytes);
        expected.insert(f.name);
    }
    // Declared outside the block, because the result is needed after the limit object is gone.
    ToolRun run;
    {
        // The limit is made only after the case's files are written, and its object ends with this
        // block. The order matters: the 350 records of the nearly-full-disk cases take about
        // 23,000 bytes as CSV, so the test could not write its own input under a limit of 5000.
        // The optional stays empty for cases without a limit.
        std::optional<FileSizeLimit> limit;  // the program inherits it
        if (c.fileSizeLimit > 0)
            limit.emplace(c.fileSizeLimit);
        run = RunTool(dir, c.args);
    }
    // Prints stderr on a mismatch, since the program's own findings usually tell why the status
    // differs.
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.join('\n').toStdString();
    // All messages belong on stderr. Standard output must stay empty here, because with "-o -" it
    // carries the question file itself, and a stray message would end up among the questions.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // QStringList::contains compares whole lines, not parts of them. The full stderr is printed
    // beside a missing line, so a changed wording can be seen at once.
    for (const QString& message : c.messages)
        EXPECT_TRUE(run.err.contains(message)) << "missing: " << message.toStdString() << "\nstderr:\n"
                                               << run.err.join('\n').toStdString();

    int checkerFindings = 0;
    for (const Output& o : c.outputs) {
        // Entered before the checks of the file, so that the later comparison of entries also
        // reports an output that was not written.
        expected.insert(o.name);
        const QString path = dir.Path(o.name);
        // Compares what comes back from reading the output, in order and with empty answers
        // included, so a record that was shifted by one line would show here.
        EXPECT_EQ(LoadedBack(path), o.records) << o.name.toStdString();
        // Five lines a record, each ended by CR LF, and no byte-order mark.
        const QByteArray bytes = dir.Read(o.name);
        // Empty answers are lines too: two records make 10 lines, even if one of them has only one
        // wrong answer.
        const auto lines = static_cast<qsizetype>(5 * o.records.size());
        // The three counts work together. If CR LF pairs, CRs and LFs are equally many, no CR or
        // LF stands alone. A line break left inside a text would raise at least one count, and so
        // would a missing one at the end of the file lower it.
        EXPECT_EQ(bytes.count("\r\n"), lines) << o.name.toStdString();
        EXPECT_EQ(bytes.count('\r'), lines) << o.name.toStdString();
        EXPECT_EQ(bytes.count('\n'), lines) << o.name.toStdString();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << o.name.toStdString();
        const QuestionFileReport report = CheckQuestionFile(path);
        // Findings are added up rather than compared for each file, since a case gives one number
        // for the whole run.
        checkerFindings += static_cast<int>(report.findings.size());
    }
    EXPECT_EQ(checkerFindings, c.checkerFindings);
    // Compares both ways: an output that is missing, an extra part file and a leftover temporary
    // file each make the sets differ.
    EXPECT_EQ(Entries(dir), expected);
    for (const File& f : c.files) {
        // A file that is also an output was already compared by its records above. The others must
        // still have their old bytes, which covers the inputs as well as old outputs after a run
        // that was refused.
        const bool replaced = std::any_of(c.outputs.begin(), c.outputs.end(),
                                          [&](const Output& o) { return o.name == f.name; });
        if (!replaced) {
            EXPECT_EQ(dir.Read(f.name), f.bytes) << f.name.toStdString() << " was changed";
        }
    }
}

// Gives the cases their test suite. It needs no members of its own, because CheckToolCase makes a
// new folder for each run and no state passes from one case to the next.
class ImportTool : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ImportTool, WritesWhatTheGameLoads) { CheckToolCase(GetParam()); }

// The usual command line: one input, one output, format left for the program to tell. A case that
// uses it must name its input in.csv.
const QStringList kToQuiz{"-o", "quiz.qtn", "in.csv"};
// With --split the output name is a pattern and not a file: quiz.qtn gives quiz-01.qtn,
// quiz-02.qtn and so on. The numbered names appear even in the messages, and quiz.qtn itself is
// not written.
const QStringList kSplit{"--split", "-o", "quiz.qtn", "in.csv"};

const QByteArray kHeaderComma = "Question,Correct answer,Wrong answer 1,Wrong answer 2,Wrong answer 3\r\n"
                                "Which metal is Au?,Gold,Silver,Tin,Lead\r\n"
                                "Which gas do plants take in?,Carbon dioxide,Neon,,\r\n";
// What kHeaderComma must become. The header row is no record, and the second question keeps its
// single wrong answer.
const Records kHeaderCommaRecords{R("Which metal is Au?", "Gold", "Silver", "Tin", "Lead"),
                                  R("Which gas do plants take in?", "Carbon dioxide", "Neon")};

// The reply of a trivia service on one line. Its texts hold named entities such as &quot; and
// &ndash;, a decimal one (&#039;) and a hexadecimal one (&#x27;), so each way of writing them is
// met once or more. The second question is a true/false one, with a single wrong answer.
const QByteArray kTriviaJson =
    R"({"response_code":0,"results":[{"type":"multiple","difficulty":"medium","category":"Art",)"
    R"("question":"Who painted &quot;The Kiss&quot; &ndash; Klimt&#039;s or Munch&#x27;s?",)"
    R"("correct_answer":"Gustav Klimt",)"
    R"("incorrect_answers":["Edvard Munch","Egon Schiele","Caf&eacute; &amp; Co&hellip;"]},)"
    R"({"type":"boolean","difficulty":"easy","category":"Science","question":"The Sun is a star.",)"
    R"("correct_answer":"True","incorrect_answers":["False"]}]})";
// The entities have become the characters they stand for: &ndash; is U+2013, &hellip; is U+2026,
// and both numeric forms give a plain apostrophe. The correct answer comes first and the wrong
// ones follow in the order of the JSON list.
const Records kTriviaJsonRecords{
    R(QString::fromUtf8("Who painted \"The Kiss\" \u2013 Klimt's or Munch's?"), "Gustav Klimt", "Edvard Munch",
      "Egon Schiele", QString::fromUtf8("Caf\u00e9 & Co\u2026")),
    R("The Sun is a star.", "True", "False")};

QByteArray Utf16Le(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    // Goes through UTF-16 units and not whole characters. A character beyond U+FFFF would come out
    // as its two surrogates in order, which is what UTF-16 asks for.
    for (const QChar c : text) {
        bytes += static_cast<char>(c.unicode() & 0xFF);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

// Two and a half files' worth: split, it gives parts of 100, 100 and 50 records; unsplit, 150
// records stay unwritten.
const Records k250 = Numbered(1, 250);

// Chosen to work with the limit of 5000 bytes. A record with a three-digit number takes 71 bytes
// in a question file, so the last part of 50 records takes 3550 and fits. The first part, with its
// shorter numbers, still takes 6560 bytes, and the next two take 7100 each, so three of the four
// parts fail. Other texts or another limit would change the "3 files could not be written" that
// the cases expect.
const Records k350 = Numbered(1, 350);
// What a file of the first parts of k350 holds, and the old files that a failed run must leave as they are.
const std::vector<File> kOldParts{{"quiz-01.qtn", "old one\r\n"}, {"quiz-02.qtn", "old two\r\n"},
                                  {"quiz-03.qtn", "old three\r\n"}, {"quiz-04.qtn", "old four\r\n"}};
// Appends one list of files to another. The first is taken by value, so the shared kOldParts is
// not changed and several cases can use it.
std::vector<File> With(std::vector<File> files, const std::vector<File>& more)
{
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

// The exit statuses follow one pattern through the table: 0 for a run with nothing to report, 1
// when files were written but something was left out or had to be said, 2 when nothing was
// written. A message gives the line on which a record begins: after a first record that covers two
// lines, the next one is in.csv:3. The last argument turns each case's name into the test's name,
// so the names must differ from each other and hold only letters, digits and underscores. The last
// case expects one checker finding, as its output holds one question twice.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportTool,
    ::testing::Values(
        ToolCase{"HeaderAndComma", {{"in.csv", kHeaderComma}}, kToQuiz, 0, {{"quiz.qtn", kHeaderCommaRecords}},
                 {"mirel-import: 2 records written to quiz.qtn. Nothing to report."}},
        ToolCase{"SemicolonWithoutHeaderAndCommasInTheText",
                 {{"in.csv", "Who wrote Faust, part one?;Goethe;Schiller;Heine;Rilke\n"
                             "Which river flows through Vienna, Budapest and Belgrade?;Danube;Rhine;Elbe\n"}},
                 kToQuiz,
                 0,
                 {{"quiz.qtn",
                   {R("Who wrote Faust, part one?", "Goethe", "Schiller", "Heine", "Rilke"),
                    R("Which river flows through Vienna, Budapest and Belgrade?", "Danube", "Rhine", "Elbe")}}}},
        ToolCase{"TabWithAHeaderInItsOwnOrder",
                 {{"in.tsv", "Category\tWrong 1\tQuestion\tCorrect\tIncorrect 2\r\n"
                             "Space\tMars\tWhich planet is the largest?\tJupiter\tVenus\r\n"}},
                 {"-o", "quiz.qtn", "in.tsv"},
                 0,
                 {{"quiz.qtn", {R("Which planet is the largest?", "Jupiter", "Mars", "Venus")}}}},
        ToolCase{"QuotesAndLineBreaksInFields",
                 {{"in.csv", "\"Who said \"\"Eureka\"\"?\",Archimedes,\"Newton, Isaac\","
                             "\"Euclid\r\n  of Alexandria\"\r\n"
                             "\"A question\twith a tab\non two lines?\" , yes ,no\r\n"}},
                 kToQuiz,
                 0,
                 {{"quiz.qtn",
                   {R("Who said \"Eureka\"?", "Archimedes", "Newton, Isaac", "Euclid of Alexandria"),
                    R("A question with a tab on two lines?", "yes", "no")}}}},
        // A quote inside a field that does not begin with one is a character of the text (libcsv's lenient mode;
        // its strict mode would stop there).
        ToolCase{"UnquotedQuoteInsideAField",
                 {{"in.csv", "Which drive took a 5\" floppy disk?,5\" floppy drive,3.5\" drive,8\" drive\r\n"
                             "He said \"no\" twice?,yes,no\r\n"}},
                 kToQuiz,
                 0,
                 {{"quiz.qtn",
                   {R("Which drive took a 5\" floppy disk?", "5\" floppy drive", "3.5\" drive", "8\" drive"),
                    R("He said \"no\" twice?", "yes", "no")}}}},
        // Spreadsheets as others publish them: columns told by what their names mean.
        ToolCase{"PublicCollectionWithChoicesBesideTheCorrectAnswer",
                 {{"in.csv", "id,question,correct_answer,choice_1,choice_2,choice_3,difficulty,Knowledge Category,"
                             "Topic Focus\r\n"
                             "1,What is the chemical symbol for gold?,Au,Ag,Gd,Go,easy,Science,Chemistry\r\n"
                             "2,Who painted the Mona Lisa?,Leonardo da Vinci,Michelangelo,Raphael,Donatello,medium,Art,"
                             "Renaissance\r\n"}},
                 kToQuiz,
                 0,
                 {{"quiz.qtn",
                   {R("What is the chemical symbol for gold?", "Au", "Ag", "Gd", "Go"),
                    R("Who painted the Mona Lisa?", "Leonardo da Vinci", "Michelangelo", "Raphael", "Donatello")}}}},
        // The classroom sheet: a title and instructions above the header, the correct answer by its number; of
        // several correct ones the first, and a number that names no answer.
        ToolCase{"ClassroomSheetWithAnswersByNumber",
                 {{"in.csv", "Quiz template,,,,,,\r\nAdd your questions below; keep them short.,,,,,,\r\n,,,,,,\r\n"
                             "Question - max 120 characters,Answer 1 - max 75 characters,Answer 2 - max 75 characters,"
                             "Answer 3 - max 75 characters,Answer 4 - max 75 characters,\"Time limit (sec) \xE2\x80\x93 5, "
                             "10, 20, 30, 60, 90, 120, or 240 secs\",Correct answer(s) - choose at least one\r\n"
                             "Which planet is known as the red planet?,Venus,Mars,Jupiter,Saturn,20,2\r\n"
                             "Which of these numbers is prime?,2,3,4,6,30,\"1,2\"\r\n"
                             "How many legs has a spider?,6,8,10,,20,2\r\n"
                             "Which ocean is the largest?,Atlantic,Indian,Pacific,Arctic,20,5\r\n"}},
                 kToQuiz,
                 1,
                 {{"quiz.qtn",
                   {R("Which planet is known as the red planet?", "Mars", "Venus", "Jupiter", "Saturn"),
                    R("Which of these numbers is prime?", "2", "4", "6"),
                    R("How many legs has a spider?", "8", "6", "10")}}},
                 {"in.csv:6: \"1,2\" names several answers as correct: the first, \"2\", is the correct answer, and 1 "
                  "more is left out: \"3\"",
                  "in.csv:8: the correct answer is given as \"5\", which names none of the 4 answers: \"Which ocean is "
                  "the largest?\" is left out",
                  "mirel-import: 3 records written to quiz.qtn. 1 record left out. 2 findings reported."}},
        ToolCase{"OptionColumnsWithTheCorrectOneByLetter",
                 {{"in.csv", "question,option1,option2,option3,option4,correct option,category\r\n"
                             "What colour is a ripe banana?,Red,Yellow,Blue,Green,B,Fruit\r\n"
                             "Which gas do we breathe in?,Oxygen,Helium,Neon,Argon,a,Science\r\n"}},
                 kToQuiz,
                 0,
                 {{"quiz.qtn",
                   {R("What colour is a ripe banana?", "Yellow", "Red", "Blue", "Green"),
                    R("Which gas do we breathe in?", "Oxygen", "Helium", "Neon", "Argon")}}}},
        // The correct answer's text among the options is no wrong answer, and nothing to report.
        ToolCase{"OptionColumnsWithTheCorrectOneAsText",
                 {{"in.csv", "Frage;Option A;Option B;Option C;Antwort\r\nWelches Tier ist ein S\xC3\xA4ugetier?;Hai;Wal;"
                             "Forelle;Wal\r\n"}},
                 kToQuiz,
                 0,
                 {{"quiz.qtn", {R(QString::fromUtf8("Welches Tier ist ein S\u00e4ugetier?"), "Wal", "Hai", "Forelle")}}}},
        ToolCase{"Utf8WithByteOrderMarkBeforeTheHeader",
                 {{"in.csv", "\xEF\xBB\xBFQuestion,Correct,Wrong\r\nWhat is the French word for summer?,"
                             "\xC3\xA9t\xC3\xA9,hiver\r\n"}},
                 kToQuiz,
                 0,
                 {{"quiz.qtn",
                   {R("What is the French word for summer?", QString::fromUtf8("\u00e9t\u00e9"), "hiver")}}}},
        ToolCase{"Windows1252",
                 {{"in.csv", "What is the French word for summer?;\xE9t\xE9;hiver\r\n"
                             "Which sign stands for the euro?;\x80;$;\xA3\r\n"}},
                 kToQuiz,
                 0,
                 {{"quiz.qtn",
                   {R("What is the French word for summer?", QString::fromUtf8("\u00e9t\u00e9"), "hiver"),
                    R("Which sign stands for the euro?", QString::fromUtf8("\u20ac"), "$",
                      QString::fromUtf8("\u00a3"))}}}},
        ToolCase{"Utf16AsSpreadsheetsSaveUnicodeText",
                 {{"in.txt", Utf16Le(QString::fromUtf8("Question\tCorrect answer\tWrong answer 1\r\n"
                                                       "Which letter is \u03a9?\tOmega\tAlpha\r\n"))}},
                 {"-o", "quiz.qtn", "in.txt"},
                 0,
                 {{"quiz.qtn", {R(QString::fromUtf8("Which letter is \u03a9?"), "Omega", "Alpha")}}}},
        ToolCase{"TriviaJsonWithEntitiesAndTrueFalse",
                 {{"in.json", kTriviaJson}},
                 {"-o", "quiz.qtn", "in.json"},
                 0,
                 {{"quiz.qtn", kTriviaJsonRecords}}},
        ToolCase{"TriviaArchiveWithRunOnQuestions",
                 {{"in.txt", "#Q Which of these animals\ncan glide without wings?\n^ Flying squirrel\nA Penguin\n"
                             "B Flying squirrel\nC Ostrich\nD Emu\n\n#Q What colour is the sky\non a clear day?\n"
                             "^ Blue\nA Blue\nB Green\n"}},
                 {"--format", "otqa", "-o", "quiz.qtn", "in.txt"},
                 0,
                 {{"quiz.qtn",
                   {R("Which of these animals can glide without wings?", "Flying squirrel", "Penguin", "Ostrich",
                      "Emu"),
                    R("What colour is the sky on a clear day?", "Blue", "Green")}}}},
        // The plain formats of learning platforms.
        ToolCase{"AikenWithFullStopsAndBrackets",
                 {{"in.txt", "Which planet is the largest?\r\nA. Mars\r\nB. Jupiter\r\nC. Venus\r\nANSWER: B\r\n\r\n"
                             "Which of these is a prime number?\r\nA) 4\r\nB) 6\r\nC) 7\r\nD) 8\r\nE) 9\r\n"
                             "ANSWER: C\r\n"}},
                 {"-o", "quiz.qtn", "in.txt"},
                 1,
                 {{"quiz.qtn",
                   {R("Which planet is the largest?", "Jupiter", "Mars", "Venus"),
                    R("Which of these is a prime number?", "7", "4", "6", "8")}}},
                 {"in.txt:7: 4 wrong answers, more than three: the first three are kept, and 1 more is left out: \"9\""}},
        ToolCase{"GiftMultipleChoiceTrueFalseAndAKindTheGameCannotAsk",
                 {{"in.gift", "// Exported from a course.\n$CATEGORY: $course$/top/Space\n\n"
                              "::Q1:: Which planet has rings\\: Saturn or Mars? {=Saturn ~Mars #No. ~%50%Both}\n\n"
                              "The Sun is a star. {T}\n\n"
                              "Who wrote Faust? {=Goethe =J. W. von Goethe}\n"}},
                 {"-o", "quiz.qtn", "in.gift"},
                 1,
                 {{"quiz.qtn",
                   {R("Which planet has rings: Saturn or Mars?", "Saturn", "Mars", "Both"),
                    R("The Sun is a star.", "True", "False")}}},
                 {"in.gift:8: a short-answer question, which the game cannot ask (only multiple choice and "
                  "true/false): \"Who wrote Faust?\" is left out",
                  "mirel-import: 2 records written to quiz.qtn. 1 record left out. 1 finding reported."}},
        // Text that two formats could take: the one chosen is said.
        ToolCase{"TwoFormatsSayWhichWasChosen",
                 {{"in.txt", "Which city, in 1989, lost its wall?\nA. Berlin, in Germany\nB. Rome, in Italy\n"
                             "ANSWER: A\n"}},
                 {"-o", "quiz.qtn", "in.txt"},
                 1,
                 {{"quiz.qtn", {R("Which city, in 1989, lost its wall?", "Berlin, in Germany", "Rome, in Italy")}}},
                 {"in.txt: read as Aiken text, though it could also be a spreadsheet file (CSV or TSV) (--format csv "
                  "reads it so)"}},
        ToolCase{"SpreadsheetReadAsGift",
                 {{"in.csv", kHeaderComma}},
                 {"--format", "gift", "-o", "quiz.qtn", "in.csv"},
                 2,
                 {},
                 {"mirel-import: in.csv: not GIFT text: no question has answers in braces"}},
        ToolCase{"RecordsTheGameCouldNeverAskAreLeftOut",
                 {{"in.csv", "\"Which city is called\r\nthe Big Apple?\",New York,Boston,Chicago,Dallas,Miami\r\n"
                             "Why?,Because,No\r\n"
                             "What is two plus two?,,Five\r\n"
                             "What is the boiling point of water?,100 \xC2\xB0\x43\r\n"
                             "Capital of France?,Paris,Rome,Paris\r\n"}},
                 kToQuiz,
                 1,
                 {{"quiz.qtn",
                   {R("Which city is called the Big Apple?", "New York", "Boston", "Chicago", "Dallas"),
                    R("Capital of France?", "Paris", "Rome")}}},
                 {"in.csv:1: 4 wrong answers, more than three: the first three are kept, and 1 more is left out: "
                  "\"Miami\"",
                  "in.csv:3: question shorter than 5 characters, which the game never asks: \"Why?\" is left out",
                  "in.csv:4: no correct answer: \"What is two plus two?\" is left out",
                  "in.csv:5: no wrong answer: \"What is the boiling point of water?\" is left out",
                  "in.csv:6: wrong answer \"Paris\" is the same as the correct answer, so choosing it would count "
                  "as correct: it is left out",
                  "mirel-import: 2 records written to quiz.qtn. 3 records left out. 5 findings reported."}},
        ToolCase{"HundredAndOneWithoutSplit",
                 {{"in.csv", CsvOf(Numbered(1, 101))}},
                 kToQuiz,
                 1,
                 {{"quiz.qtn", Numbered(1, 100)}},
                 {"in.csv:101: this record is not written: a question file holds 100 records (--split writes every "
                  "record)"}},
        ToolCase{"HundredAndOneWithSplit",
                 {{"in.csv", CsvOf(Numbered(1, 101))}},
                 kSplit,
                 0,
                 {{"quiz-01.qtn", Numbered(1, 100)}, {"quiz-02.qtn", Numbered(101, 101)}},
                 {"mirel-import: 101 records written to 2 files, quiz-01.qtn \u2026 quiz-02.qtn. Nothing to report."}},
        ToolCase{"TwoHundredFiftyWithoutSplit",
                 {{"in.csv", CsvOf(k250)}},
                 kToQuiz,
                 1,
                 {{"quiz.qtn", Slice(k250, 0, 100)}},
                 {"in.csv:101: this record and the 149 after it are not written: a question file holds 100 records "
                  "(--split writes every record)",
                  "mirel-import: 100 records written to quiz.qtn. 150 records after the first 100 not written. 1 finding "
                  "reported."}},
        ToolCase{"TwoHundredFiftyWithSplit",
                 {{"in.csv", CsvOf(k250)}},
                 kSplit,
                 0,
                 {{"quiz-01.qtn", Slice(k250, 0, 100)},
                  {"quiz-02.qtn", Slice(k250, 100, 200)},
                  {"quiz-03.qtn", Slice(k250, 200, 250)}}},
        ToolCase{"ExistingOutputIsKept",
                 {{"in.csv", kHeaderComma}, {"quiz.qtn", "my own questions\r\n"}},
                 kToQuiz,
                 2,
                 {},
                 {"mirel-import: quiz.qtn: exists, and is not replaced without --force",
                  "mirel-import: nothing written: 1 output file is in the way"}},
        ToolCase{"ExistingOutputIsReplacedWithForce",
                 {{"in.csv", kHeaderComma}, {"quiz.qtn", "my own questions\r\n"}},
                 {"--force", "-o", "quiz.qtn", "in.csv"},
                 0,
                 {{"quiz.qtn", kHeaderCommaRecords}}},
        ToolCase{"OneExistingPartStopsEverySplitPart",
                 {{"in.csv", CsvOf(k250)}, {"quiz-03.qtn", "older part\r\n"}},
                 kSplit,
                 2,
                 {},
                 {"mirel-import: quiz-03.qtn: exists, and is not replaced without --force"}},
        // Three parts of 100 records do not fit, the last one of 50 would: nothing at all is written.
        ToolCase{"SplitOnANearlyFullDiskWritesNothing",
                 {{"in.csv", CsvOf(k350)}},
                 kSplit,
                 2,
                 {},
                 {"mirel-import: quiz-01.qtn: cannot be written: the file would be larger than the system allows",
                  "mirel-import: nothing written: 3 files could not be written"},
                 0,
                 5000},
        ToolCase{"SplitOnANearlyFullDiskKeepsEveryOldPart",
                 With({{"in.csv", CsvOf(k350)}}, kOldParts),
                 {"--split", "--force", "-o", "quiz.qtn", "in.csv"},
                 2,
                 {},
                 {"mirel-import: nothing written: 3 files could not be written"},
                 0,
                 5000},
        ToolCase{"SplitWithForceReplacesEveryOldPart",
                 With({{"in.csv", CsvOf(k350)}}, kOldParts),
                 {"--split", "--force", "-o", "quiz.qtn", "in.csv"},
                 0,
                 {{"quiz-01.qtn", Slice(k350, 0, 100)},
                  {"quiz-02.qtn", Slice(k350, 100, 200)},
                  {"quiz-03.qtn", Slice(k350, 200, 300)},
                  {"quiz-04.qtn", Slice(k350, 300, 350)}}},
        // A dry run says what each file would hold, and writes nothing; what stands in the way stops it as it
        // would stop the run.
        ToolCase{"DryRun",
                 {{"in.csv", CsvOf(k250)}},
                 {"--dry-run", "--split", "-o", "quiz.qtn", "in.csv"},
                 0,
                 {},
                 {"mirel-import: quiz-01.qtn: 100 records would be written",
                  "mirel-import: quiz-03.qtn: 50 records would be written",
                  "mirel-import: 250 records would be written to 3 files, quiz-01.qtn \u2026 quiz-03.qtn; nothing was "
                  "written. Nothing to report."}},
        ToolCase{"DryRunWithAnOutputInTheWay",
                 {{"in.csv", kHeaderComma}, {"quiz.qtn", "my own questions\r\n"}},
                 {"-n", "-o", "quiz.qtn", "in.csv"},
                 2,
                 {},
                 {"mirel-import: quiz.qtn: exists, and is not replaced without --force"}},
        // One file for each category, named after it; the records without one in OUTPUT itself. Two categories that
        // make the same file name get a number.
        ToolCase{"SplitByCategory",
                 {{"in.csv", "Question,Correct,Wrong,Category\r\n"
                             "Which metal is Au?,Gold,Silver,Science & Nature\r\n"
                             "Who painted the Mona Lisa?,Leonardo,Raphael,Art\r\n"
                             "Which gas do plants take in?,Carbon dioxide,Neon,Science & Nature\r\n"
                             "What is two plus two?,Four,Five,\r\n"
                             "Which planet is red?,Mars,Venus,Science: Nature\r\n"
                             "Which river flows through Vienna?,Danube,Rhine,Science/Nature\r\n"}},
                 {"--split-by", "category", "-o", "quiz.qtn", "in.csv"},
                 0,
                 {{"quiz-Science & Nature.qtn",
                   {R("Which metal is Au?", "Gold", "Silver"), R("Which gas do plants take in?", "Carbon dioxide", "Neon")}},
                  {"quiz-Art.qtn", {R("Who painted the Mona Lisa?", "Leonardo", "Raphael")}},
                  {"quiz.qtn", {R("What is two plus two?", "Four", "Five")}},
                  {"quiz-Science Nature.qtn", {R("Which planet is red?", "Mars", "Venus")}},
                  {"quiz-Science Nature 2.qtn", {R("Which river flows through Vienna?", "Danube", "Rhine")}}},
                 {"mirel-import: 6 records written to 5 files, quiz-Science & Nature.qtn \u2026 quiz-Science Nature "
                  "2.qtn. Nothing to report."}},
        // The 100 records of a question file hold for each category's file; --split writes each in parts.
        ToolCase{"SplitByCategoryKeepsEachFileTo100Records",
                 {{"in.json", [] {
                       // The whole document is built as one line without a line break, which is
                       // why the finding about the record left over names in.json:1.
                       QByteArray json = R"({"response_code":0,"results":[)";
                       // Makes 101 records of one category, one more than a file holds. The %1 is
                       // the comma between two array elements, left empty for k = 1 so that the
                       // array does not begin with one; %2 is the question's number.
                       for (int k = 1; k <= 101; ++k)
                           json += QStringLiteral(R"(%1{"type":"boolean","category":"Sky","question":"Sky question %2?",)"
                                                  R"("correct_answer":"True","incorrect_answers":["False"]})")
                                       .arg(k > 1 ? "," : "")
                                       .arg(k)
                                       .toUtf8();
                       // The record of the other category comes last, after the one that no longer
                       // fits. It must still be written, which shows that the limit is counted for
                       // each file and not for the run: of 102 records, 100 and 1 are written.
                       return json + R"(,{"type":"boolean","category":"Sea","question":"The sea is salty.",)"
                                     R"("correct_answer":"True","incorrect_answers":["False"]}]})";
                   }()}},
                 {"--split-by", "category", "-o", "quiz.qtn", "in.json"},
                 1,
                 {{"quiz-Sky.qtn",
                   [] {
                       // The expected file ends with question 100; number 101 is the record that
                       // the finding speaks of.
                       Records r;
                       for (int k = 1; k <= 100; ++k)
                           r.push_back(R(QStringLiteral("Sky question %1?").arg(k), "True", "False"));
                       return r;
                   }()},
                  {"quiz-Sea.qtn", {R("The sea is salty.", "True", "False")}}},
                 {"in.json:1: this record is not written: a question file holds 100 records (--split writes every "
                  "record)",
                  "mirel-import: 101 records written to 2 files, quiz-Sky.qtn \u2026 quiz-Sea.qtn. 1 record after the "
                  "first 100 not written. 1 finding reported."}},
        ToolCase{"OutputFolderThatDoesNotExist",
                 {{"in.csv", kHeaderComma}},
                 {"--split", "-o", "gone/quiz.qtn", "in.csv"},
                 2,
                 {},
                 {"mirel-import: nothing written: there is no folder gone"}},
        ToolCase{"BinaryInput",
                 {{"in.csv", QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000010000000100806000000")}},
                 kToQuiz,
                 2,
                 {},
                 {"mirel-import: in.csv: a binary file, not a spreadsheet file (CSV or TSV), trivia-service JSON, or "
                  "trivia-archive, Aiken or GIFT text",
                  "mirel-import: nothing written: the input cannot be imported"}},
        ToolCase{"TextOfNoKnownFormat",
                 {{"in.csv", "Some notes\nabout nothing in particular\n"}},
                 kToQuiz,
                 2,
                 {},
                 {"mirel-import: in.csv: of no format the importer reads: not a spreadsheet file (CSV or TSV: no "
                  "comma, semicolon or tab divides its lines into columns), nor trivia-service JSON, nor "
                  "trivia-archive, Aiken or GIFT text"}},
        // A field longer than the importer reads to tell the columns: said as such, not as a file of no columns.
        ToolCase{"FirstFieldLongerThanTheImporterReads",
                 {{"in.csv", QByteArray(100 * 1024, 'x') + ",yes,no\r\nWhat is the second question?,yes,no\r\n"}},
                 kToQuiz,
                 2,
                 {},
                 {"mirel-import: in.csv: its first line goes on past the first 64 KiB, as far as the importer reads to "
                  "tell the columns of a spreadsheet file: no question or answer is that long"}},
        ToolCase{"FirstFieldLongerThanTheImporterReadsAsCsv",
                 {{"in.csv", "\r\n\"" + QByteArray(100 * 1024, 'x') + "\",yes,no\r\n"}},
                 {"--format", "csv", "-o", "quiz.qtn", "in.csv"},
                 2,
                 {},
                 {"mirel-import: in.csv: its first line goes on past the first 64 KiB, as far as the importer reads to "
                  "tell the columns of a spreadsheet file: no question or answer is that long"}},
        ToolCase{"SpreadsheetReadAsJson",
                 {{"in.csv", kHeaderComma}},
                 {"--format", "otdb", "-o", "quiz.qtn", "in.csv"},
                 2,
                 {},
                 {"mirel-import: in.csv: not valid JSON: illegal value on line 1"}},
        ToolCase{"EmptyInput", {{"in.csv", ""}}, kToQuiz, 2, {},
                 {"mirel-import: in.csv: the file is empty: there is nothing to import"}},
        ToolCase{"AnInputThatCannotBeReadStopsEverything",
                 {{"in.csv", kHeaderComma}},
                 {"-o", "quiz.qtn", "in.csv", "missing.csv"},
                 2,
                 {},
                 {"mirel-import: missing.csv: cannot be read: no such file",
                  "mirel-import: nothing written: 1 of the 2 inputs cannot be imported"}},
        ToolCase{"SeveralInputsOfEachFormatIntoOneFile",
                 {{"in.csv", kHeaderComma}, {"in.json", kTriviaJson},
                  {"more.csv", "Which metal is Au?,Gold,Copper\r\n"}},
                 {"-o", "quiz.qtn", "in.csv", "in.json", "more.csv"},
                 1,
                 {{"quiz.qtn",
                   {kHeaderCommaRecords[0], kHeaderCommaRecords[1], kTriviaJsonRecords[0], kTriviaJsonRecords[1],
                    R("Which metal is Au?", "Gold", "Copper")}}},
                 {"more.csv:1: the same question as in.csv:2"},
                 1}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

// What the game would not read is not written: a text longer than any line it reads, and records that would take
// the file past the 16 MiB it reads. A small record first, then records of four answers of 1 MiB each, four of
// which take more than that; on the second line, a record whose question alone is longer. Made only here, since
// the files are large.
TEST(ImportToolLimits, NothingPastWhatTheGameReads)
{
    // Used as a number of characters below. They are all ASCII, so each takes one byte in the
    // files and the sizes can be reckoned in bytes.
    constexpr int kMiB = 1024 * 1024;
    // Index 0 is the small record, and 1 to 4 are the big ones, each a little over 4 MiB because
    // of its question and line ends. The small one and three big ones stay near 12 MiB; with the
    // fourth, the file would be past 16 MiB.
    Records big{R("A small question at the start?", "yes", "no")};
    for (int k = 1; k <= 4; ++k)
        big.push_back(R(QStringLiteral("Big question %1?").arg(k), QString(kMiB, 'a'), QString(kMiB, 'b'),
                        QString(kMiB, 'c'), QString(kMiB, 'd')));
    const QByteArray csv =
        CsvOf(Slice(big, 0, 1)) + "\"" + QByteArray(16 * kMiB, 'q') + "?\",a,b\r\n" + CsvOf(Slice(big, 1, 5));
    // Both cases read the same input. They differ in what becomes of the fourth big record:
    // without --split it is not written, with --split it begins a second file. The overlong one is
    // left out either way, so the exit status is 1 in both.
    for (const ToolCase& c : {
             ToolCase{"OneFile",
                      {{"in.csv", csv}},
                      kToQuiz,
                      1,
                      {{"quiz.qtn", Slice(big, 0, 4)}},
                      {"in.csv:2: a text of this record is longer than any line the game reads, which reads 16 MiB of "
                       "a question file: \"qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq\u2026\" is "
                       "left out",
                       "in.csv:6: this record is not written: it would take the question file past the 16 MiB that "
                       "the game reads (--split writes every record)",
                       "mirel-import: 4 records written to quiz.qtn. 1 record left out. 1 record not written, past the 16 "
                       "MiB that the game reads. 2 findings reported."}},
             ToolCase{"SplitEndsAFileBeforeIt",
                      {{"in.csv", csv}},
                      kSplit,
                      1,
                      {{"quiz-01.qtn", Slice(big, 0, 4)}, {"quiz-02.qtn", Slice(big, 4, 5)}}},
         }) {
        // Does the full set of checks for each case, in a new folder each time, so the large files
        // of the first run are not in the way of the second.
        CheckToolCase(c);
    }
}

// The other way: a question file written as a spreadsheet file, Aiken or GIFT text, which the importer reads back to
// the same records. A record the platforms' formats cannot hold is said by its line and left out there.
TEST(ImportToolExport, QuestionFilesGoToLearningPlatformsAndBack)
{
    ScopedWorkDir dir;
    // The second record is full of characters that mean something in a target format: quotes in
    // CSV, "A." and "ANSWER:" at the start of a line in Aiken, and ~, =, # and braces in GIFT. It
    // comes back unchanged only if the writer and the reader agree on how to protect them. The
    // third has no wrong answer, which a question of several choices needs.
    const Records records{R("Which metal is Au?", "Gold", "Silver", "Tin", "Lead"),
                          R("Which sign is \"~\" or \"{=}\"?", "A. tilde", "ANSWER: B", "#hash"),
                          R("A question with only its correct answer?", "Only this")};
    QByteArray quiz;
    for (const QuestionRecord& r : records)
        quiz += (QStringList{r.question, r.answers[0], r.answers[1], r.answers[2], r.answers[3]}.join("\r\n") + "\r\n")
                    .toUtf8();
    dir.Write("quiz.qtn", quiz);
    // One target format, the exit status of the export, and the records that must be left after
    // the way there and back.
    struct Case {
        const char* format;
        int exitCode;
        Records back;
    };
    // A spreadsheet file holds any record; read back, the one without a wrong answer is left out there, as the game
    // could never ask it.
    for (const Case& c : {Case{"csv", 0, Slice(records, 0, 2)}, Case{"aiken", 1, Slice(records, 0, 2)},
                          Case{"gift", 1, Slice(records, 0, 2)}}) {
        // The file's ending differs for each format, so the exports do not get in each other's way
        // and need no --force.
        const QString out = QStringLiteral("out.") + c.format;
        const ToolRun run = RunTool(dir, {"--to", c.format, "-o", out, "quiz.qtn"});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.format << "\n" << run.err.join('\n').toStdString();
        // Only a format that cannot hold the third record reports it. The CSV export writes all
        // three and has nothing to say, hence its status of 0.
        if (c.exitCode == 1) {
            EXPECT_TRUE(run.err.contains("quiz.qtn:11: a question of several choices needs a question, a correct "
                                         "answer and a wrong answer: \"A question with only its correct answer?\" is "
                                         "left out"))
                << run.err.join('\n').toStdString();
            // Looks at the last line, where the summary must stand. value() gives an empty string
            // for an index outside the list, so an empty stderr makes the check fail and does not
            // crash the test.
            EXPECT_EQ(run.err.value(run.err.size() - 1), "mirel-import: 2 records written to " + out +
                                                             ". 1 record left out. 1 finding reported.");
        }
        // Read back by the importer, into a question file the game loads.
        const ToolRun back = RunTool(dir, {"--force", "-o", "back.qtn", out});
        // No --format was given for reading back, so this also shows that the importer tells each
        // exported format by itself. The --force is there because back.qtn remains from the round
        // before.
        EXPECT_EQ(LoadedBack(dir.Path("back.qtn")), c.back) << c.format;
    }
}

// -o - writes the question file to the standard output, and nothing into the folder; what is said goes to stderr.
TEST(ImportToolOutputs, TheStandardOutput)
{
    ScopedWorkDir dir;
    dir.Write("in.csv", kHeaderComma);
#ifdef MIREL_IMPORT_TOOL
    // Calls RunProgram directly to have stderr as one text. Comparing it whole shows that the
    // summary is the only line, which RunTool's list of lines, with empty ones dropped, would not
    // show as strictly.
    const ProgramRun run = RunProgram(QStringLiteral(MIREL_IMPORT_TOOL), dir.Path(QString()), {"-o", "-", "in.csv"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "mirel-import: 2 records written to the standard output. Nothing to report.\n");
    // The test saves the captured output itself, so that the loader can read it as a file and the
    // export below has an input. That is why out.qtn is among the entries expected at the end.
    dir.Write("out.qtn", run.out.toUtf8());
    EXPECT_EQ(LoadedBack(dir.Path("out.qtn")), kHeaderCommaRecords);
    // The same for an export.
    const ProgramRun gift =
        RunProgram(QStringLiteral(MIREL_IMPORT_TOOL), dir.Path(QString()), {"--to", "gift", "-o", "-", "out.qtn"});
    EXPECT_EQ(gift.exitCode, 0) << gift.err.toStdString();
    // In GIFT, [plain] in front of a question names the format of its text, and the brace opens
    // its answers. The check asks for the start of the output, so no message or blank line may
    // come before it.
    EXPECT_TRUE(gift.out.startsWith("[plain]Which metal is Au?{")) << gift.out.toStdString();
    // Both names are files that the test wrote. A run that took "-" for a file name would leave
    // one more entry here.
    EXPECT_EQ(Entries(dir), (std::set<QString>{"in.csv", "out.qtn"}));
#endif
}

// Inputs that are not plain files, or far too large, are refused at once with a reason, and nothing is written.
TEST(ImportToolInputs, OnlyRegularFilesWithinTheBudgetAreRead)
{
    ScopedWorkDir dir;
    // A good input goes in front of each refused one, so the test shows that a single unreadable
    // input stops the whole run, even after a readable one.
    dir.Write("good.csv", kHeaderComma);
    // Nobody writes to this pipe, so a program that simply opened it for reading would wait
    // without end. The refusal has to come from looking at the kind of file first. ASSERT ends the
    // test if the pipe cannot be made, since its case would then mean something else.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.Path("pipe.csv")).constData(), 0600), 0);
    // The folder's name ends in .csv, so the name alone does not tell that it is no file.
    QDir(dir.Path(QString())).mkdir("folder.csv");
    {
        // Sparse: it takes no room on the disk, only its length counts.
        QFile big(dir.Path("big.csv"));
        // The block closes the file before the program runs.
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // 65 MiB, or 68,157,440 bytes, is just over the 64 MiB that the message gives as the
        // limit.
        ASSERT_TRUE(big.resize(qint64(65) * 1024 * 1024));
    }
    // An input and the full line that must explain why it is refused. /dev/zero is the one input
    // from outside the folder: it has no end, so it could not be read to its end at all.
    struct Case {
        QString input;
        QString message;
    };
    for (const Case& c :
         {Case{"pipe.csv", "mirel-import: pipe.csv: cannot be read: a named pipe (FIFO), not a file"},
          Case{"/dev/zero", "mirel-import: /dev/zero: cannot be read: a device, not a file"},
          Case{"folder.csv", "mirel-import: folder.csv: cannot be read: a folder, not a file"},
          Case{"big.csv", "mirel-import: big.csv: cannot be read: larger than 64 MiB, far more than any collection "
                          "of questions: it is not read"}}) {
        // The runs share one folder, which works because none of them may write quiz.qtn. If one
        // did, the check at the end of its round would name it, before the file could stand in the
        // way of the next.
        const ToolRun run = RunTool(dir, {"-o", "quiz.qtn", "good.csv", c.input});
        EXPECT_EQ(run.exitCode, 2) << c.input.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.join('\n').toStdString();
        EXPECT_FALSE(dir.Exists("quiz.qtn")) << c.input.toStdString();
    }
}

// Checks the command line by the first line that is printed, so a wrong option must be the first
// thing said, before anything about the inputs.
TEST(ImportToolInputs, CommandLine)
{
    // One folder serves all the runs: the refused ones and --help write nothing, and the one run
    // that writes quiz.qtn comes last.
    ScopedWorkDir dir;
    // The name begins like the option -o, so it can be given as an input only after "--". It is
    // the one input file that exists here: in.csv and in.qtn are not made, so the expected
    // messages also show that the options are judged before the inputs are read.
    dir.Write("-odd.csv", kHeaderComma);
    struct Case {
        QStringList args;
        int exitCode;
        QString firstLine;  // of stderr, or of stdout for --help
    };
    // An empty argument list is a case too: with neither output nor input given, the missing
    // output is what is named first.
    for (const Case& c :
         {Case{{}, 2, "mirel-import: no output file: give it with -o"},
          Case{{"-o", "quiz.qtn"}, 2, "mirel-import: no input file"},
          Case{{"in.csv", "-o"}, 2, "mirel-import: -o needs the name of the file to write"},
          Case{{"--format", "xls", "-o", "quiz.qtn", "in.csv"}, 2,
               "mirel-import: unknown format xls: it is csv, otdb, otqa, aiken or gift"},
          Case{{"--fast", "-o", "quiz.qtn", "in.csv"}, 2, "mirel-import: unknown option --fast"},
          Case{{"--to", "xls", "-o", "quiz.csv", "in.qtn"}, 2,
               "mirel-import: unknown format xls to write: it is csv, aiken or gift"},
          Case{{"--to", "gift", "--split", "-o", "quiz.gift", "in.qtn"}, 2,
               "mirel-import: --split and --to do not go together: with --to the output is one file"},
          Case{{"--help"}, 0, "Usage: mirel-import [OPTION]... -o OUTPUT INPUT..."},
          Case{{"--split-by", "difficulty", "-o", "quiz.qtn", "in.csv"}, 2, "mirel-import: --split-by takes category"},
          Case{{"--split", "-o", "-", "in.csv"}, 2,
               "mirel-import: -o - writes one file to the standard output: not with --split or --split-by"},
          // After "--", a name that begins with a dash is an input.
          Case{{"--output=quiz.qtn", "--format=csv", "--", "-odd.csv"}, 0,
               "mirel-import: 2 records written to quiz.qtn. Nothing to report."}}) {
        const ToolRun run = RunTool(dir, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        // Help that was asked for goes to standard output with status 0, while complaints go to
        // stderr. section('\n', 0, 0) takes the text before the first line break, and value(0)
        // gives an empty string if stderr has no line.
        const QString first = c.args == QStringList{"--help"} ? run.out.section('\n', 0, 0) : run.err.value(0);
        EXPECT_EQ(first, c.firstLine) << c.args.join(' ').toStdString();
    }
    // The file can come only from the last case, the one with "--output=" and "--format=" written
    // in one word with their values. Its records show that the two long options were understood,
    // not just accepted.
    EXPECT_EQ(LoadedBack(dir.Path("quiz.qtn")), kHeaderCommaRecords);
}
}  // namespace
