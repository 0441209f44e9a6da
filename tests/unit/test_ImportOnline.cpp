// The built mirel-import --online against a local server that answers as the trivia service does: the categories
// listed, the questions fetched and written as the records of a file are (read back by the game's own loader), the
// service's response codes and every fault told in one sentence with nothing written, the command line's rules, and
// the progress shown only on a terminal. Most runs use the tests' own build of the program, which keeps a faster pace
// with the server; the installed program is run where its pace of 5 seconds is what is looked at, or does not
// matter.

#include "support/QtPrinters.h"
#include "support/QuestionRecords.h"
#include "support/TempDir.h"
#include "support/TriviaServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

namespace {
using Records = std::vector<QuestionRecord>;

#ifdef MIREL_IMPORT_TOOL
// The macro carries the program's path from the build as a string literal, which QStringLiteral
// needs.
const QString kInstalled = QStringLiteral(MIREL_IMPORT_TOOL);
#else
// Left empty when the build defines no path. RunTool turns that into a failed test, so a build
// without the program cannot pass by running nothing.
const QString kInstalled;
#endif
#ifdef MIREL_IMPORT_TESTPACE_TOOL
const QString kTestPace = QStringLiteral(MIREL_IMPORT_TESTPACE_TOOL);
#else
const QString kTestPace;
#endif

// Wrong answers that are not given stay empty strings, so a true/false question is R(question,
// "True", "False") with its last two answers empty, as in a record with two choices.
QuestionRecord R(const QString& question, const QString& correct, const QString& w1 = {}, const QString& w2 = {},
                 const QString& w3 = {})
{
    return QuestionRecord{question, {correct, w1, w2, w3}};
}

// The records the game should read of the service's questions, in the order given.
Records RecordsOf(const std::vector<TriviaServer::Question>& questions, size_t from, size_t to)
{
    Records records;
    // The range is half open: RecordsOf(Bank(), 60, 65) gives the five questions at indexes 60 to
    // 64. The index is not checked, so `to` must not exceed the size of the bank.
    for (size_t k = from; k < to; ++k) {
        const TriviaServer::Question& q = questions[k];
        // value() gives an empty string past the end of the list, so a question with one or two
        // wrong answers still fills a whole record.
        records.push_back(R(q.question, q.correct, q.incorrect.value(0), q.incorrect.value(1), q.incorrect.value(2)));
    }
    return records;
}

// The sample questions in the order the server holds them, built once by a server that never
// listens. The table of cases needs them while gtest registers the tests, before any fixture and
// its server exist. The static inside the function is filled at the first call, which avoids any
// question of initialisation order, and the reference stays good for later calls. By index, 0 to
// 59 are General Knowledge, 60 to 67 Science & Nature and 68 to 70 Geography: Rivers.
const std::vector<TriviaServer::Question>& Bank()
{
    static const std::vector<TriviaServer::Question> bank = [] {
        TriviaServer server;
        server.SampleBank();
        return server.questions;
    }();
    return bank;
}

// The sample bank with 60 more questions of General Knowledge after it: 131 in all.
void LargerBank(TriviaServer& server)
{
    // The number in each text keeps the questions distinct, since a repeated question would be
    // reported as a finding and change the exit code. Question k ends up at index 70 + k, so Gate
    // 1 is at 71 and Gate 60 at 130. Each has two wrong answers, which leaves the last answer of
    // its record empty.
    for (int k = 1; k <= 60; ++k)
        server.questions.push_back({9, QStringLiteral("multiple"), QStringLiteral("easy"),
                                    QStringLiteral("Which gate is number %1 of the Kestrow wall?").arg(k),
                                    QStringLiteral("Gate %1").arg(k),
                                    {QStringLiteral("Door %1").arg(k), QStringLiteral("Arch %1").arg(k)}});
}

// What a server holds after the fixture's SetUp and then LargerBank as the case's setUp. The two
// calls must stay in that order here too, or the index ranges in the cases would name other
// questions than the ones served.
const std::vector<TriviaServer::Question>& LargerBankQuestions()
{
    static const std::vector<TriviaServer::Question> bank = [] {
        TriviaServer server;
        server.SampleBank();
        LargerBank(server);
        return server.questions;
    }();
    return bank;
}

// What one run left behind. A default ToolRun, with -1 and no output, is also what RunTool returns
// when it has no program to start.
struct ToolRun {
    int exitCode = -1;  // -1 when it did not end by itself
    QByteArray out;
    QStringList err;  // stderr lines
};

// Runs the program with the trivia service at `base`, serving the event loop meanwhile: the server may live in this
// process. `childStderr`, when 0 or more, is the descriptor the program's stderr goes to instead of a pipe.
ToolRun RunTool(const QString& program, const QUrl& base, const ScopedWorkDir& dir, const QStringList& args,
                int childStderr = -1, const std::function<void()>& meanwhile = {})
{
    // ADD_FAILURE rather than an ASSERT, because the fatal assertions of gtest need a function
    // that returns void. The calling test goes on with an exit code of -1.
    if (program.isEmpty()) {
        ADD_FAILURE() << "the build did not say where the program is";
        return {};
    }
    QProcess process;
    // Starts from the environment of the test process and replaces one variable, so that the
    // program still finds whatever else it needs there, such as library paths.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLIMOR_TRIVIA_URL"), base.toString());
    process.setProcessEnvironment(env);
    // Relative names on the command line, such as quiz.qtn, are resolved here, so output lands in
    // the test's own directory and messages can be compared without a path.
    process.setWorkingDirectory(dir.Path(QString()));
    // The modifier runs in the child just before the program is executed, after QProcess has set
    // up its own pipes, so dup2 replaces the stderr pipe. The parent then reads nothing from
    // stderr, and `err` stays empty for such a run.
    if (childStderr >= 0)
        process.setChildProcessModifier([childStderr] { ::dup2(childStderr, STDERR_FILENO); });
    process.start(program, args);
    // A blocking waitForFinished would stop the event loop, and with it a server in this process:
    // the program would wait for an answer that could not be sent. `meanwhile` is called on each
    // check, before the state is looked at. The limit has to leave room for the 5 seconds the
    // installed program puts between two requests.
    const bool ended = TriviaServer::WaitFor(
        [&] {
            if (meanwhile)
                meanwhile();
            return process.state() == QProcess::NotRunning;
        },
        12000);
    // Not fatal, because the process still has to be stopped and its output collected below.
    EXPECT_TRUE(ended) << "mirel-import " << args.join(' ').toStdString() << " did not finish";
    if (!ended) {
        // Kill only asks for the end. The wait lets the process be reaped before the QProcess is
        // destroyed, and what it printed up to then can still be read.
        process.kill();
        process.waitForFinished(2000);
    }
    ToolRun run;
    // A program that was killed or crashed has no meaningful exit code, so it becomes -1, which no
    // case expects.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    // Skipping empty parts drops the piece after the last line end, so that one printed line is
    // one entry. Blank lines between messages disappear as well, so a test cannot see them.
    run.err = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

// Every name in the directory, as a set so that the order of listing does not matter. Hidden
// entries are included, so a temporary file left under a name with a leading dot would show up in
// the comparison.
std::set<QString> Entries(const ScopedWorkDir& dir)
{
    const QStringList names = QDir(dir.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return {names.begin(), names.end()};
}

// Each test gets its own server and directory, so the log of requests starts empty and no file is
// left from another test. The server lives in this process and answers while RunTool keeps the
// event loop going.
class ImportOnlineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.SampleBank();
        // A fatal failure in SetUp makes gtest skip the test body, which would otherwise run the
        // program against an address where nothing listens.
        ASSERT_TRUE(server.Listen());
    }

    TriviaServer server;
    ScopedWorkDir dir;
};

TEST_F(ImportOnlineTest, ListsTheCategoriesIdAndNameALineEach)
{
    // One request: the installed program, at the service's own pace.
    server.categories.push_back({31, QStringLiteral("Two\nLines\u0085\u001b[31m")});
    const ToolRun run = RunTool(kInstalled, server.Base(), dir, {"--online", "--list-categories"});
    EXPECT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    // A name taken from the service may not break the listing of one line per category: the line
    // feed in the name of category 31 comes out as a space, and the two control characters before
    // "[31m" as a single space, so no escape sequence reaches the terminal.
    EXPECT_EQ(QString::fromUtf8(run.out), "9\tGeneral Knowledge\n17\tScience & Nature\n22\tGeography: Rivers\n"
                                          "25\tArt <b>& Craft</b>\n31\tTwo Lines [31m\n");
    EXPECT_TRUE(run.err.isEmpty()) << run.err.join('\n').toStdString();
    // Fatal, since the next line indexes the log. Listing the categories takes a single request,
    // without a session token.
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0].script, "api_category.php");
    EXPECT_TRUE(Entries(dir).empty());
}

TEST_F(ImportOnlineTest, TheInstalledProgramKeepsTheServicesPace)
{
    const ToolRun run = RunTool(kInstalled, server.Base(), dir, {"--online", "--amount", "5", "-o", "quiz.qtn"});
    EXPECT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    EXPECT_EQ(LoadedBack(dir.Path("quiz.qtn")), RecordsOf(Bank(), 0, 5));
    // Without --category no list of categories is needed: the token comes first, then the
    // questions. The gap between the two is what is measured below.
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[0].script, "api_token.php");
    EXPECT_EQ(server.requests[1].script, "api.php");
    // The service takes one request every 5 seconds; a slow machine only makes the wait longer.
    EXPECT_GE(server.requests[1].atMs - server.requests[0].atMs, 4900);
}

// A file that a run must leave behind, with the records the game's loader must find in it.
struct Output {
    QString name;
    Records records;
};

// One run of the program and all that must come of it. The cases fill the members by position, so
// a new member belongs at the end with a default, as `asked` has. An empty function in `setUp` or
// `asked` means there is nothing to do for it.
struct FetchCase {
    const char* name;
    QStringList args;
    std::function<void(TriviaServer&)> setUp;  // the bank and the scripted answers, before the run
    int exitCode;
    std::vector<Output> outputs;  // every file the run writes
    QStringList err;              // stderr, line by line
    std::function<void(const std::vector<TriviaServer::Request>&)> asked = {};  // what the server was asked
};
// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// FetchCase. Without it a failure would print the case as raw bytes.
void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }

// The scripts in the order they were asked for. A request that is tried again counts again, which
// is how the cases see retries.
std::vector<QString> ScriptsOf(const std::vector<TriviaServer::Request>& requests)
{
    std::vector<QString> scripts;
    for (const TriviaServer::Request& r : requests)
        scripts.push_back(r.script);
    return scripts;
}

// The amounts of the question requests alone, in order; token, category and count requests are
// passed over. An amount that is missing or no number shows as 0, since toInt gives 0 for it.
std::vector<int> AmountsAsked(const std::vector<TriviaServer::Request>& requests)
{
    std::vector<int> amounts;
    for (const TriviaServer::Request& r : requests)
        if (r.script == QLatin1String("api.php"))
            amounts.push_back(r.query.queryItemValue(QStringLiteral("amount")).toInt());
    return amounts;
}

class ImportOnlineFetch : public ImportOnlineTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(ImportOnlineFetch, WritesWhatTheGameLoads)
{
    const FetchCase& c = GetParam();
    // The fixture has already filled the sample bank, so a case may add to it, replace it, or
    // script answers. This has to come before the program starts, because its first request may
    // already be scripted.
    if (c.setUp)
        c.setUp(server);
    const ToolRun run = RunTool(kTestPace, server.Base(), dir, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // Exactly what is said: no progress when stderr is no terminal.
    EXPECT_EQ(run.err, c.err);
    std::set<QString> written;
    for (const Output& o : c.outputs) {
        written.insert(o.name);
        EXPECT_EQ(LoadedBack(dir.Path(o.name)), o.records) << o.name.toStdString();
        const QByteArray bytes = dir.Read(o.name);
        // A record takes five lines, the question and four answers, and the empty answers are
        // written too: 50 records make 250 line ends. Counting them also catches bare line feeds,
        // which reading the file back might let pass.
        EXPECT_EQ(bytes.count("\r\n"), static_cast<qsizetype>(5 * o.records.size())) << o.name.toStdString();
    }
    // The directory holds the expected files and no others. For a case without outputs this
    // demands an empty directory, so a partly written file fails it.
    EXPECT_EQ(Entries(dir), written);
    if (c.asked)
        c.asked(server.requests);
}

INSTANTIATE_TEST_SUITE_P(
    Fetches, ImportOnlineFetch,
    ::testing::Values(
        // Any category, 50 questions by default: true/false questions as two choices, every text as it was sent.
        FetchCase{"AnyCategoryFiftyAtFirst",
                  {"--online", "-o", "quiz.qtn"},
                  {},
                  0,
                  {{"quiz.qtn", RecordsOf(Bank(), 0, 50)}},
                  {"mirel-import: 50 records written to quiz.qtn. Nothing to report."},
                  [](const std::vector<TriviaServer::Request>& r) {
                      // The whole default of 50 fits in one question request.
                      EXPECT_EQ(ScriptsOf(r), (std::vector<QString>{"api_token.php", "api.php"}));
                      // Any category is asked for by leaving the parameter out, not by sending an
                      // empty one.
                      EXPECT_FALSE(r.back().query.hasQueryItem("category"));
                  }},
        FetchCase{"ACategoryByNameInAnyCase",
                  {"--online", "--category", "science & NATURE", "--amount", "5", "-o", "quiz.qtn"},
                  {},
                  0,
                  {{"quiz.qtn", RecordsOf(Bank(), 60, 65)}},
                  {"mirel-import: 5 records written to quiz.qtn. Nothing to report."},
                  [](const std::vector<TriviaServer::Request>& r) {
                      // A name has to be turned into an id first, so the list of categories is
                      // fetched before the token.
                      EXPECT_EQ(ScriptsOf(r), (std::vector<QString>{"api_category.php", "api_token.php", "api.php"}));
                      EXPECT_EQ(r.back().query.queryItemValue("category"), "17");
                  }},
        FetchCase{"ACategoryByIdWithDifficultyAndType",
                  {"--online", "--category=22", "--difficulty", "hard", "--type", "boolean", "--amount", "3", "-o",
                   "quiz.qtn"},
                  {},
                  0,
                  {{"quiz.qtn", RecordsOf(Bank(), 68, 71)}},
                  {"mirel-import: 3 records written to quiz.qtn. Nothing to report."},
                  [](const std::vector<TriviaServer::Request>& r) {
                      const QUrlQuery& q = r.back().query;
                      EXPECT_EQ(q.queryItemValue("category"), "22");
                      EXPECT_EQ(q.queryItemValue("difficulty"), "hard");
                      EXPECT_EQ(q.queryItemValue("type"), "boolean");
                  }},
        FetchCase{"AnUnknownCategoryAsksForNoQuestions",
                  {"--online", "--category", "Cooking", "-o", "quiz.qtn"},
                  {},
                  2,
                  {},
                  {"mirel-import: 127.0.0.1 has no category \"Cooking\": --list-categories lists those it has",
                   "mirel-import: nothing written: no questions were fetched"},
                  [](const std::vector<TriviaServer::Request>& r) {
                      // The list already shows that there is no such category, so the run ends
                      // without spending a request on a token.
                      EXPECT_EQ(ScriptsOf(r), (std::vector<QString>{"api_category.php"}));
                  }},
        // In requests of at most 50, with one token for all of them.
        FetchCase{"MoreThanAHundredInFilesOfAHundred",
                  {"--online", "--amount", "120", "--split", "-o", "quiz.qtn"},
                  LargerBank,
                  0,
                  {{"quiz-01.qtn", RecordsOf(LargerBankQuestions(), 0, 100)},
                   {"quiz-02.qtn", RecordsOf(LargerBankQuestions(), 100, 120)}},
                  {"mirel-import: 120 records written to 2 files, quiz-01.qtn \u2026 quiz-02.qtn. Nothing to report."},
                  [](const std::vector<TriviaServer::Request>& r) {
                      // 120 is asked for as 50 + 50 + 20. The files are cut at 100 instead, so the
                      // second request's questions end the first file: it holds the 71 sample
                      // questions and Gates 1 to 29, and the second file holds Gates 30 to 49.
                      EXPECT_EQ(AmountsAsked(r), (std::vector<int>{50, 50, 20}));
                      // Equal tokens fall together in the set. A question request with another
                      // token, or one without a token among the others, would make a second entry.
                      std::set<QString> tokens;
                      for (const TriviaServer::Request& q : r)
                          if (q.script == "api.php")
                              tokens.insert(q.query.queryItemValue("token"));
                      EXPECT_EQ(tokens.size(), 1u);
                      const std::vector<QString> scripts = ScriptsOf(r);
                      EXPECT_EQ(std::count(scripts.begin(), scripts.end(), "api_token.php"), 1);
                  }},
        FetchCase{"EachCategoryInAFileOfItsOwn",
                  {"--online", "--amount", "71", "--split-by", "category", "-o", "quiz.qtn"},
                  {},
                  0,
                  {{"quiz-General Knowledge.qtn", RecordsOf(Bank(), 0, 60)},
                   {"quiz-Science & Nature.qtn", RecordsOf(Bank(), 60, 68)},
                   {"quiz-Geography Rivers.qtn", RecordsOf(Bank(), 68, 71)}},
                  {"mirel-import: 71 records written to 3 files, quiz-General Knowledge.qtn \u2026 quiz-Geography "
                   "Rivers.qtn. Nothing to report."}},
        // Code 1: the category has fewer; its count says how many, and those are fetched.
        FetchCase{"FewerInTheCategoryThanAsked",
                  {"--online", "--category", "22", "--amount", "10", "-o", "quiz.qtn"},
                  {},
                  1,
                  {{"quiz.qtn", RecordsOf(Bank(), 68, 71)}},
                  {"mirel-import: The trivia service has only 3 questions of this choice, and all were fetched.",
                   "mirel-import: 3 records written to quiz.qtn. 1 finding reported."},
                  [](const std::vector<TriviaServer::Request>& r) {
                      // An id is looked up in the list of categories too. The request for 10 is
                      // answered with code 1, the count then says 3, and a second question request
                      // asks for exactly those 3 with no new token.
                      EXPECT_EQ(ScriptsOf(r), (std::vector<QString>{"api_category.php", "api_token.php", "api.php",
                                                                    "api_count.php", "api.php"}));
                      EXPECT_EQ(AmountsAsked(r), (std::vector<int>{10, 3}));
                  }},
        // Code 4: the service has no more for the token; what came is written.
        FetchCase{"NoMoreAfterTheFirstFifty",
                  {"--online", "--amount", "60", "-o", "quiz.qtn"},
                  [](TriviaServer& s) {
                      // Scripted answers are used up in order, one to a request. The 60 questions
                      // are asked for as 50 and then 10: the first request gets the normal answer
                      // and the second gets code 4. The exit code is 1, because records were
                      // written but there is something to report.
                      s.Script("api.php", TriviaServer::Service());
                      s.Script("api.php", TriviaServer::Code(4));
                  },
                  1,
                  {{"quiz.qtn", RecordsOf(Bank(), 0, 50)}},
                  {"mirel-import: The trivia service has no more questions of this choice: 50 questions were "
                   "fetched.",
                   "mirel-import: 50 records written to quiz.qtn. 1 finding reported."}},
        // Code 5: too many requests; the same one again, three times at most.
        FetchCase{"TooManyRequestsIsTriedAgain",
                  {"--online", "--amount", "4", "-o", "quiz.qtn"},
                  [](TriviaServer& s) {
                      // Two refusals are scripted, so the third attempt finds no script left and
                      // is served as usual.
                      s.Script("api.php", TriviaServer::Code(5));
                      s.Script("api.php", TriviaServer::Code(5));
                  },
                  0,
                  {{"quiz.qtn", RecordsOf(Bank(), 0, 4)}},
                  {"mirel-import: 4 records written to quiz.qtn. Nothing to report."},
                  [](const std::vector<TriviaServer::Request>& r) {
                      // Each retry repeats the amount of the request that was refused.
                      EXPECT_EQ(AmountsAsked(r), (std::vector<int>{4, 4, 4}));
                  }},
        FetchCase{"TooManyRequestsFourTimesEndsIt",
                  {"--online", "--amount", "4", "-o", "quiz.qtn"},
                  [](TriviaServer& s) {
                      // The first attempt and three retries use up four answers. With three
                      // scripted, the last retry would be served and the run would succeed.
                      for (int k = 0; k < 4; ++k)
                          s.Script("api.php", TriviaServer::Code(5));
                  },
                  2,
                  {},
                  {"mirel-import: The trivia service turns the requests away as too many in a short time: try again "
                   "in a minute.",
                   "mirel-import: nothing written: no questions were fetched"},
                  [](const std::vector<TriviaServer::Request>& r) {
                      EXPECT_EQ(AmountsAsked(r), (std::vector<int>{4, 4, 4, 4}));
                  }},
        // The importer's rules as for a file, a finding's line being the question's number in the fetch.
        FetchCase{"TheImportersRulesAsForAFile",
                  {"--online", "--amount", "4", "-o", "quiz.qtn"},
                  [](TriviaServer& s) {
                      // Replaces the sample bank. The first question loses its wrong answer
                      // "Penguin" and keeps Robin and Crow. "Why?" has 4 characters, one too few,
                      // and is dropped whole. The third repeats the text of the first and is
                      // reported, yet kept. That makes 4 - 1 = 3 records and 3 findings, and
                      // findings alone make the exit code 1.
                      s.questions = {{9, "multiple", "easy", "Which bird cannot fly at all?", "Penguin",
                                      {"Robin", "Penguin", "Crow"}},
                                     {9, "boolean", "easy", "Why?", "True", {"False"}},
                                     {9, "multiple", "easy", "Which bird cannot fly at all?", "Kiwi", {"Owl"}},
                                     {9, "boolean", "easy", "Owls hunt at night.", "True", {"False"}}};
                  },
                  1,
                  {{"quiz.qtn",
                    {R("Which bird cannot fly at all?", "Penguin", "Robin", "Crow"),
                     R("Which bird cannot fly at all?", "Kiwi", "Owl"), R("Owls hunt at night.", "True", "False")}}},
                  {"127.0.0.1:1: wrong answer \"Penguin\" is the same as the correct answer, so choosing it would count "
                   "as correct: it is left out",
                   "127.0.0.1:2: question shorter than 5 characters, which the game never asks: \"Why?\" is left out",
                   "127.0.0.1:3: the same question as number 1",
                   "mirel-import: 3 records written to quiz.qtn. 1 record left out. 3 findings reported."}},
        FetchCase{"ADryRunWritesNothing",
                  {"--online", "--dry-run", "--amount", "5", "-o", "quiz.qtn"},
                  {},
                  0,
                  {},
                  {"mirel-import: quiz.qtn: 5 records would be written",
                   "mirel-import: 5 records would be written to quiz.qtn; nothing was written. Nothing to report."}},
        // Code 2 and 3, and what no service sends: one sentence each, and nothing is written.
        FetchCase{"BrokenJson",
                  {"--online", "-o", "quiz.qtn"},
                  [](TriviaServer& s) { s.Script("api.php", TriviaServer::Body(R"({"response_code": 0, "results": [)")); },
                  2,
                  {},
                  {"mirel-import: The trivia service's answer is not what it sends: not valid JSON (unterminated "
                   "array).",
                   "mirel-import: nothing written: no questions were fetched"}},
        FetchCase{"AnHttpStatusOtherThan200",
                  {"--online", "-o", "quiz.qtn"},
                  [](TriviaServer& s) { s.Script("api_token.php", TriviaServer::Status(503)); },
                  2,
                  {},
                  {"mirel-import: The trivia service answered with the HTTP status 503 instead of its data.",
                   "mirel-import: nothing written: no questions were fetched"}},
        FetchCase{"AnAnswerOverTwoMebibytes",
                  {"--online", "-o", "quiz.qtn"},
                  [](TriviaServer& s) { s.Script("api.php", TriviaServer::Stream(3 * 1024 * 1024)); },
                  2,
                  {},
                  {"mirel-import: The trivia service's answer is larger than 2 MiB, far more than it ever sends.",
                   "mirel-import: nothing written: no questions were fetched"}},
        FetchCase{"ParametersNotAccepted",
                  {"--online", "-o", "quiz.qtn"},
                  [](TriviaServer& s) { s.Script("api.php", TriviaServer::Code(2)); },
                  2,
                  {},
                  {"mirel-import: The trivia service did not accept the request: one of its parameters is not valid.",
                   "mirel-import: nothing written: no questions were fetched"}},
        // Fifty came, then the token was gone: a fetch that fails writes none of it.
        FetchCase{"TheTokenForgottenHalfWay",
                  {"--online", "--amount", "80", "-o", "quiz.qtn"},
                  [](TriviaServer& s) {
                      // 80 is asked for as 50 and then 30, and the second request gets code 3.
                      // Unlike code 4, which ends a fetch with what has come, this is a fault: the
                      // 50 questions already received are dropped and the exit code is 2.
                      s.Script("api.php", TriviaServer::Service());
                      s.Script("api.php", TriviaServer::Code(3));
                  },
                  2,
                  {},
                  {"mirel-import: The trivia service no longer knows the session token of this fetch.",
                   "mirel-import: nothing written: no questions were fetched"}}),
    [](const ::testing::TestParamInfo<FetchCase>& info) { return std::string(info.param.name); });

// A file in the way is found before the service is asked.
TEST_F(ImportOnlineTest, AnExistingFileIsKeptAndReplacedOnlyWithForce)
{
    // A whole record of five lines, the last two empty, so that the loader can show afterwards
    // that the player's own question is unchanged.
    dir.Write("quiz.qtn", "My own question?\r\nMine\r\nYours\r\n\r\n\r\n");
    const ToolRun kept = RunTool(kTestPace, server.Base(), dir, {"--online", "-o", "quiz.qtn"});
    EXPECT_EQ(kept.exitCode, 2);
    EXPECT_EQ(kept.err, (QStringList{"mirel-import: quiz.qtn: exists, and is not replaced without --force",
                                     "mirel-import: nothing written: 1 output file is in the way"}));
    // Since the first run asked for nothing, a file in the way costs no request, and the second
    // run starts with the whole bank unused.
    EXPECT_TRUE(server.requests.empty());
    EXPECT_EQ(LoadedBack(dir.Path("quiz.qtn")), (Records{R("My own question?", "Mine", "Yours")}));

    const ToolRun forced = RunTool(kTestPace, server.Base(), dir, {"--online", "--force", "--amount", "3", "-o", "quiz.qtn"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.join('\n').toStdString();
    // The old question is gone: --force replaces the file and does not add to it.
    EXPECT_EQ(LoadedBack(dir.Path("quiz.qtn")), RecordsOf(Bank(), 0, 3));
}

TEST_F(ImportOnlineTest, AConnectionRefusedIsOneSentence)
{
    // A second server, opened just to obtain an address where nothing listens any more. The
    // fixture's own server goes on listening elsewhere and is not used here.
    TriviaServer gone;
    ASSERT_TRUE(gone.Listen());
    // Taken while the server still listens, since the address is needed after Close.
    const QUrl base = gone.Base();
    gone.Close();
    const ToolRun run = RunTool(kTestPace, base, dir, {"--online", "-o", "quiz.qtn"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, (QStringList{"mirel-import: The trivia service at 127.0.0.1 refused the connection.",
                                    "mirel-import: nothing written: no questions were fetched"}));
    EXPECT_TRUE(Entries(dir).empty());
}

TEST_F(ImportOnlineTest, TheStandardOutput)
{
    const ToolRun run = RunTool(kTestPace, server.Base(), dir, {"--online", "--amount", "3", "-o", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
    // The summary goes to stderr even here. On stdout it would be mixed with the records and read
    // as a line of a question.
    EXPECT_EQ(run.err, QStringList{"mirel-import: 3 records written to the standard output. Nothing to report."});
    // Put into a file so that the output goes through the same loader as the files of the other
    // cases.
    dir.Write("out.qtn", run.out);
    EXPECT_EQ(LoadedBack(dir.Path("out.qtn")), RecordsOf(Bank(), 0, 3));
}

// On a terminal the count of questions so far stands on one line, written over in place and taken away before the
// summary.
TEST_F(ImportOnlineTest, ProgressOnlyOnATerminal)
{
    // A pseudo-terminal stands in for a real one: the program writes to the terminal side and the
    // test reads the master side. O_NOCTTY keeps it from becoming the controlling terminal of the
    // test process.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    // The terminal side can be opened only after grantpt and unlockpt, in this order.
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    QByteArray shown;
    // Takes whatever has arrived and returns at once: the master does not block, so read gives -1
    // when nothing is waiting and the loop ends. A blocking read would hold up the event loop that
    // the server depends on.
    const auto read = [&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, n);
    };
    // The terminal is drained during the run, because its buffer is small and a program writing to
    // a full one would be stopped. `run.err` is empty here, as stderr does not go through the
    // pipe.
    const ToolRun run =
        RunTool(kTestPace, server.Base(), dir, {"--online", "--amount", "60", "-o", "quiz.qtn"}, terminal, read);
    ::close(terminal);
    // Picks up what the program wrote after the last check in RunTool, such as its summary. It has
    // to come before the master is closed.
    read();
    ::close(master);
    EXPECT_EQ(run.exitCode, 0);
    shown.replace("\r\n", "\n");  // the terminal's own line ends
    // The three states of a fetch of 60, asked for as 50 and then 10. The line does not shrink as
    // the count grows, from 54 characters at 0 to 55 at 50 and at 60, so each state covers the one
    // before it.
    const QByteArray zero = "mirel-import: 0 of 60 questions fetched from 127.0.0.1";
    const QByteArray fifty = "mirel-import: 50 of 60 questions fetched from 127.0.0.1";
    const QByteArray all = "mirel-import: 60 of 60 questions fetched from 127.0.0.1";
    // Each state starts with a carriage return and no line feed, which keeps them all on one line.
    // At the end 55 spaces wipe it and another return goes back to the start, so the summary
    // stands there alone.
    EXPECT_EQ(shown, "\r" + zero + "\r" + fifty + "\r" + all + "\r" + QByteArray(all.size(), ' ') + "\r" +
                         "mirel-import: 60 records written to quiz.qtn. Nothing to report.\n")
        << shown.toStdString();
}

// Without --online nothing goes over the network, and a command line that is wrong asks the service nothing.
TEST_F(ImportOnlineTest, CommandLine)
{
    dir.Write("in.csv", "Which metal is Au?,Gold,Silver\r\n");
    // One command line with its exit code and the first line it prints. Later lines are not
    // compared.
    struct Case {
        QStringList args;
        int exitCode;
        QString firstLine;  // of stderr, or of stdout for --help
    };
    // The cases share one directory and one server, which are looked at after the loop. The first
    // case is the one that writes quiz.qtn; the faulty ones with an output file name another, so a
    // wrong write would show as an extra entry. The amount of 1001 is given with --split, so that
    // it meets the limit of 1000 and not the rule of 100 records to a file, as 120 does.
    for (const Case& c :
         {Case{{"-o", "quiz.qtn", "in.csv"}, 0, "mirel-import: 1 record written to quiz.qtn. Nothing to report."},
          Case{{"--online"}, 2, "mirel-import: no output file: give it with -o"},
          Case{{"--online", "-o", "more.qtn", "in.csv"}, 2,
               "mirel-import: --online reads no input files: the questions come from the trivia service"},
          Case{{"--online", "--format", "csv", "-o", "more.qtn"}, 2,
               "mirel-import: --format does not go with --online: the questions come from the trivia service"},
          Case{{"--online", "--to", "gift", "-o", "more.gift"}, 2,
               "mirel-import: --to does not go with --online: the questions come from the trivia service"},
          Case{{"--online", "--list-categories", "-o", "more.qtn"}, 2,
               "mirel-import: --list-categories prints the categories to the standard output: not with -o"},
          Case{{"--online", "--list-categories", "--category", "9"}, 2,
               "mirel-import: --list-categories takes no other option than --online"},
          Case{{"--list-categories"}, 2,
               "mirel-import: --list-categories goes with --online, which fetches questions from the trivia service"},
          Case{{"--category", "9", "-o", "more.qtn", "in.csv"}, 2,
               "mirel-import: --category goes with --online, which fetches questions from the trivia service"},
          Case{{"--online", "--amount", "120", "-o", "more.qtn"}, 2,
               "mirel-import: --amount 120 is more than the 100 records a question file holds: with --split they are "
               "all written, 100 to a file"},
          Case{{"--online", "--amount", "1001", "--split", "-o", "more.qtn"}, 2,
               "mirel-import: --amount takes a number of questions from 1 to 1000"},
          Case{{"--online", "--amount", "0", "-o", "more.qtn"}, 2,
               "mirel-import: --amount takes a number of questions from 1 to 1000"},
          Case{{"--online", "--amount=ten", "-o", "more.qtn"}, 2,
               "mirel-import: --amount takes a number of questions from 1 to 1000"},
          Case{{"--online", "--difficulty", "extreme", "-o", "more.qtn"}, 2,
               "mirel-import: --difficulty takes easy, medium or hard"},
          Case{{"--online", "--type", "open", "-o", "more.qtn"}, 2, "mirel-import: --type takes multiple or boolean"},
          Case{{"--online", "--category", "", "-o", "more.qtn"}, 2,
               "mirel-import: --category needs the id or the name of a category"},
          Case{{"--online", "--split", "-o", "-"}, 2,
               "mirel-import: -o - writes one file to the standard output: not with --split or --split-by"},
          Case{{"--help"}, 0, "Usage: mirel-import [OPTION]... -o OUTPUT INPUT..."}}) {
        const ToolRun run = RunTool(kInstalled, server.Base(), dir, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        // Help is printed to stdout, the faults and the summary to stderr. value(0) gives an empty
        // string when stderr had no line, so the comparison fails instead of reading past the
        // list.
        const QString first = c.args == QStringList{"--help"} ? QString::fromUtf8(run.out).section('\n', 0, 0)
                                                              : run.err.value(0);
        EXPECT_EQ(first, c.firstLine) << c.args.join(' ').toStdString();
    }
    // Counts connections and not requests, so even one that was opened and closed without asking
    // anything would fail this.
    EXPECT_EQ(server.connections, 0);
    // in.csv was put there by the test and quiz.qtn comes from the first case; none of the refused
    // command lines left a file.
    EXPECT_EQ(Entries(dir), (std::set<QString>{"in.csv", "quiz.qtn"}));
}
}  // namespace
