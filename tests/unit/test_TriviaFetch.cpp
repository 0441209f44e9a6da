// Questions from the trivia service, fetched by the real QNetworkAccessManager from a local server that answers as
// the service does: the categories, a fetch in requests of at most 50 with one session token and the service's pause
// between requests, base64 texts taken as plain text, every response code, every network fault in one sentence,
// cancelling at once, and the importer's rules applied to what came.

#include "engine/TriviaFetch.h"
#include "engine/TriviaTransport.h"
#include "net/NetworkTransport.h"
#include "support/QtPrinters.h"
#include "support/TriviaServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimer>

#include <memory>
#include <optional>

namespace {
// One result of the service in base64, as the fetch asks for it.
QJsonObject Base64Result(const QString& question, const QString& correct, const QStringList& incorrect,
                         const QString& type = QStringLiteral("multiple"))
{
    // Each text is turned into UTF-8 first and then into base64, so characters outside ASCII
    // survive the JSON answer.
    const auto b64 = [](const QString& s) { return QString::fromLatin1(s.toUtf8().toBase64()); };
    // The list itself stays plain JSON and only its elements are encoded.
    QJsonArray wrong;
    for (const QString& w : incorrect)
        wrong.append(b64(w));
    // Type and difficulty are encoded like the other texts, so "multiple" or "boolean" can be
    // recognised only after decoding.
    return {{QStringLiteral("type"), b64(type)},
            {QStringLiteral("difficulty"), b64(QStringLiteral("easy"))},
            {QStringLiteral("category"), b64(QStringLiteral("General Knowledge"))},
            {QStringLiteral("question"), b64(question)},
            {QStringLiteral("correct_answer"), b64(correct)},
            {QStringLiteral("incorrect_answers"), wrong}};
}

// Wraps results in the service's success answer, response code 0, for tests that supply their own
// questions instead of the server's sample bank.
QByteArray Answer(const QJsonArray& results)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("response_code"), 0}, {QStringLiteral("results"), results}})
        .toJson(QJsonDocument::Compact);
}

// Runs a fetch against a local server. Make connects the signals of a TriviaFetch to the members
// below, Run starts a fetch and waits for its end, and the tests then compare the stored result
// with the requests the server recorded. A test that runs more than one fetch has to reset result
// or categories itself.
class TriviaFetchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.SampleBank();
        ASSERT_TRUE(server.Listen());
    }

    // Timing holds two times in milliseconds: the pause between requests, then how long to wait
    // for an answer. An empty base stands for the local server, whose address is known only once
    // it listens.
    std::unique_ptr<TriviaFetch> Make(TriviaFetch::Timing timing = {40, 3000}, QUrl base = QUrl())
    {
        auto fetch = std::make_unique<TriviaFetch>(base.isEmpty() ? server.Base() : base, timing);
        // The lambdas write to members of the fixture. The returned fetch belongs to the test body
        // and is destroyed with it, before the fixture, so no signal can reach members that are
        // gone.
        QObject::connect(fetch.get(), &TriviaFetch::fetched, [this](const TriviaFetchResult& r) {
            // Counts the two signals that end a task, fetched and categoriesListed, but not
            // progress. The test of Cancel relies on this number.
            ++signalCount;
            result = r;
        });
        QObject::connect(fetch.get(), &TriviaFetch::categoriesListed, [this](const TriviaCategories& c) {
            ++signalCount;
            categories = c;
        });
        QObject::connect(fetch.get(), &TriviaFetch::progress,
                         [this](int received, int asked) { progress.emplace_back(received, asked); });
        return fetch;
    }

    TriviaFetchResult Run(const TriviaRequest& request, TriviaFetch::Timing timing = {40, 3000})
    {
        auto fetch = Make(timing);
        fetch->Fetch(request);
        // Waits for the signal handler to fill result. A result left from an earlier run would
        // satisfy this at once, which is why tests that call Run in a loop reset it first.
        EXPECT_TRUE(TriviaServer::WaitFor([&] { return result.has_value(); }, 30000)) << "the fetch never ended";
        EXPECT_FALSE(fetch->Busy());
        // When the wait has failed, an empty result is returned instead of reading an optional
        // without a value; the test has already been marked as failed above.
        return result.value_or(TriviaFetchResult{});
    }

    TriviaServer server;
    // Empty until the matching signal arrives, so has_value tells "not ended yet" from "ended with
    // an error".
    std::optional<TriviaFetchResult> result;
    std::optional<TriviaCategories> categories;
    std::vector<std::pair<int, int>> progress;
    int signalCount = 0;
};

TEST_F(TriviaFetchTest, ListsTheCategoriesInTheServicesOrderAsPlainText)
{
    // The line feed, the tab and the blank at the end test the clean-up of names: white space
    // inside becomes one blank and goes at the end, giving "Two Lines". The markup of category 25
    // has to stay as it is.
    server.categories.push_back({31, QStringLiteral("Two\nLines\t ")});
    auto fetch = Make();
    fetch->ListCategories();
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return categories.has_value(); }));
    ASSERT_TRUE(categories->ok) << categories->error.toStdString();
    std::vector<std::pair<int, QString>> got;
    for (const TriviaCategory& c : categories->categories)
        got.emplace_back(c.id, c.name);
    EXPECT_EQ(got, (std::vector<std::pair<int, QString>>{{9, "General Knowledge"},
                                                         {17, "Science & Nature"},
                                                         {22, "Geography: Rivers"},
                                                         {25, "Art <b>& Craft</b>"},
                                                         {31, "Two Lines"}}));
    // The text to look for may be an id or a whole name in any letter case. A part of a name such
    // as "Nature" finds nothing and gives a null pointer, so callers have to check before they use
    // it.
    EXPECT_EQ(FindTriviaCategory(categories->categories, QStringLiteral("17"))->name, "Science & Nature");
    EXPECT_EQ(FindTriviaCategory(categories->categories, QStringLiteral("general knowledge"))->id, 9);
    EXPECT_EQ(FindTriviaCategory(categories->categories, QStringLiteral("Nature")), nullptr);
}

// A program that links no network code finds it as the module beside it (lib/quillimor/ beside bin/); where the module
// is missing, a fetch ends with one sentence that names it, and nothing is asked.
TEST_F(TriviaFetchTest, WithoutTheNetworkModuleAFetchSaysSoInOneSentence)
{
    // The maker is shared by the whole program, not held by one fetch, so this takes the network
    // away from whatever asks for a transport next.
    SetTriviaTransportMaker(nullptr);
    auto fetch = Make();
    fetch->ListCategories();
    const bool ended = TriviaServer::WaitFor([&] { return categories.has_value(); });
    // Put back before the first ASSERT, because a failing ASSERT leaves the test at once and the
    // tests after it would then run without a network.
    SetTriviaTransportMaker(&MakeNetworkTransport);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(categories->ok);
    EXPECT_TRUE(categories->error.contains(QLatin1String("/lib/quillimor/libmirel_network.so")))
        << categories->error.toStdString();
    EXPECT_TRUE(server.requests.empty());
    // Uses the same object that has just failed, which shows that a missing module is not
    // remembered: the transport is looked for again.
    fetch->Fetch({9, TriviaDifficulty::Any, TriviaKind::Any, 10});
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok) << "once the network code is there, the same fetch goes on";
}

TEST_F(TriviaFetchTest, ACommandLineProgramRunsItInItsOwnEventLoop)
{
    // As mirel-import would: no widgets, the end of the fetch ends the program's event loop.
    TriviaFetch fetch(server.Base(), {20, 3000});
    QStringList lines;
    QObject::connect(&fetch, &TriviaFetch::categoriesListed, [&](const TriviaCategories& list) {
        for (const TriviaCategory& c : list.categories)
            lines << QString::number(c.id) + QLatin1Char(' ') + c.name;
        // Ends the exec call below. The code tells the outcomes apart: 0 for a list, 2 for an
        // error, 3 for the time limit.
        QCoreApplication::exit(list.ok ? 0 : 2);
    });
    QTimer::singleShot(10000, &fetch, [] { QCoreApplication::exit(3); });  // gone with the fetch
    // Called before exec starts. An exit called before the loop runs has no effect, so the fetch
    // must report its end from the event loop and not from within this call.
    fetch.ListCategories();
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(lines, QStringList({"9 General Knowledge", "17 Science & Nature", "22 Geography: Rivers",
                                  "25 Art <b>& Craft</b>"}));
}

TEST_F(TriviaFetchTest, FetchesInRequestsOfFiftyWithOneTokenAndTheServicesPauseBetweenThem)
{
    const int gap = 150;
    // 55 questions need two requests, 50 and then 5. Progress counts what has come so far, so it
    // reports 50 of 55 and then 55 of 55.
    const TriviaFetchResult r = Run({9, TriviaDifficulty::Any, TriviaKind::Any, 55}, {gap, 3000});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.asked, 55);
    EXPECT_EQ(r.received, 55);
    EXPECT_TRUE(r.shortfall.isEmpty()) << r.shortfall.toStdString();
    EXPECT_EQ(r.questions.records.size(), 55u);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{50, 55}, {55, 55}}));

    const auto tokens = server.RequestsOf(QStringLiteral("api_token.php"));
    const auto asks = server.RequestsOf(QStringLiteral("api.php"));
    // With one token request and two for questions the server has seen three requests. The pause
    // is checked between neighbours in that whole list, so it also applies between the token and
    // the first questions.
    ASSERT_EQ(tokens.size(), 1u);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[0].query.queryItemValue("amount"), "50");
    EXPECT_EQ(asks[1].query.queryItemValue("amount"), "5");
    for (const auto& ask : asks) {
        EXPECT_FALSE(ask.query.queryItemValue("token").isEmpty());
        EXPECT_EQ(ask.query.queryItemValue("token"), asks[0].query.queryItemValue("token"));
        EXPECT_EQ(ask.query.queryItemValue("category"), "9");
        EXPECT_EQ(ask.query.queryItemValue("encode"), "base64");
        // A choice of Any is sent by leaving the parameter out, not by sending a value for it.
        EXPECT_FALSE(ask.query.hasQueryItem("difficulty"));
        EXPECT_FALSE(ask.query.hasQueryItem("type"));
    }
    // The server's clock counts whole milliseconds.
    for (size_t i = 1; i < server.requests.size(); ++i)
        EXPECT_GE(server.requests[i].atMs - server.requests[i - 1].atMs, gap - 1)
            << "request " << i << " came too soon";
    QSet<QString> questions;
    for (const ImportedQuestion& q : r.questions.records)
        questions.insert(q.record.question);
    // A set drops duplicates, so 55 entries mean 55 different questions across both requests.
    EXPECT_EQ(questions.size(), 55) << "the token let a question come twice";
}

TEST_F(TriviaFetchTest, TextsArePlainTextBase64NonAsciiAndMarkupAlike)
{
    const TriviaFetchResult r = Run({9, TriviaDifficulty::Any, TriviaKind::Any, 4});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.questions.records.size(), 4u);
    const auto& q = r.questions.records;
    EXPECT_EQ(q[0].record.question, "Wie heißt der Bach in Zürich – «Mühlbach» oder 東京?");
    EXPECT_EQ(q[0].record.Correct(), "Mühlbach");
    EXPECT_EQ(q[0].category, "General Knowledge");
    EXPECT_EQ(q[0].difficulty, "medium");
    // The entity stays as the characters "&amp;": the texts come in base64, so there is no HTML to
    // decode and decoding would change the question.
    EXPECT_EQ(q[1].record.question, "Which tag is <b>bold</b> &amp; which is <i>not</i>?");
    // The correct answer stands first in the record, here "<b>", followed by the wrong ones in the
    // order in which they came.
    EXPECT_EQ(q[1].record.answers, (std::array<QString, 4>{"<b>", "<i>", "&lt;u&gt;", "<a href=\"x\">"}));
    // A true/false question is a record of two choices.
    EXPECT_EQ(q[3].record.question, "The bell tower of Kestrow has 4 bells.");
    // Two choices fill the first two places, correct one first, and the other two stay empty.
    // "False" is first here because it is the correct answer, not because of a fixed order.
    EXPECT_EQ(q[3].record.answers, (std::array<QString, 4>{"False", "True", "", ""}));
    EXPECT_EQ(q[3].line, 4) << "a question is known by its number in the fetch";
}

TEST_F(TriviaFetchTest, TheChoiceOfDifficultyAndKindGoesIntoEveryRequest)
{
    const TriviaFetchResult r = Run({22, TriviaDifficulty::Hard, TriviaKind::Boolean, 3});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.questions.records.size(), 3u);
    const auto asks = server.RequestsOf(QStringLiteral("api.php"));
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].query.queryItemValue("category"), "22");
    EXPECT_EQ(asks[0].query.queryItemValue("difficulty"), "hard");
    EXPECT_EQ(asks[0].query.queryItemValue("type"), "boolean");
    EXPECT_EQ(asks[0].query.queryItemValue("amount"), "3");
}

TEST_F(TriviaFetchTest, ResponseCodesEachGetTheirOwnEnd)
{
    // The scripted answers are used up in order; after the last one the server answers from its
    // sample bank again. S::Service() in a script lets one request through to the bank.
    struct Case {
        const char* what;
        std::vector<TriviaServer::Answer> answers;  // of api.php, in order
        bool ok;
        const char* says;  // in the error, or in the shortfall when ok
        size_t asks;       // requests of api.php
    };
    using S = TriviaServer;
    // 60 questions take two successful requests, 50 and 10. Three times code 5 therefore makes 3 +
    // 2 = 5 requests, while a fourth code 5 in a row ends the fetch after 4. Code 4 is an error
    // when nothing has come yet, but after the first 50 it ends the fetch with success and a
    // shortfall.
    const std::vector<Case> cases = {
        {"too many requests three times, then the questions", {S::Code(5), S::Code(5), S::Code(5)}, true, "", 5},
        {"too many requests four times", {S::Code(5), S::Code(5), S::Code(5), S::Code(5)}, false,
         "too many in a short time", 4},
        {"an invalid parameter", {S::Code(2)}, false, "not accept the request", 1},
        {"a token the service does not know", {S::Code(3)}, false, "no longer knows the session token", 1},
        {"a code the service does not describe", {S::Code(7)}, false, "response code 7, which it does not describe", 1},
        {"no more questions at once", {S::Code(4)}, false, "has no questions of this choice", 1},
        {"no more questions after some", {S::Service(), S::Code(4)}, true,
         "has no more questions of this choice: 50 questions were fetched", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The number of requests is compared for each case on its own, so those of the case before
        // must not be counted.
        server.requests.clear();
        result.reset();
        for (const TriviaServer::Answer& a : c.answers)
            server.Script(QStringLiteral("api.php"), a);
        const TriviaFetchResult r = Run({9, TriviaDifficulty::Any, TriviaKind::Any, 60});
        EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
        EXPECT_TRUE((c.ok ? r.shortfall : r.error).contains(QLatin1String(c.says)))
            << (c.ok ? r.shortfall : r.error).toStdString();
        EXPECT_EQ(server.RequestsOf(QStringLiteral("api.php")).size(), c.asks);
        if (!c.ok) {
            EXPECT_TRUE(r.questions.records.empty());
        }
    }
}

TEST_F(TriviaFetchTest, TooFewQuestionsAsksTheCountAndFetchesWhatTheCategoryHas)
{
    // Science & Nature has 8: code 1 for 50, then the count, then all 8.
    const TriviaFetchResult r = Run({17, TriviaDifficulty::Any, TriviaKind::Any, 50});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.questions.records.size(), 8u);
    EXPECT_TRUE(r.shortfall.startsWith("The trivia service has only 8 ")) << r.shortfall.toStdString();
    QStringList order;
    for (const auto& request : server.requests)
        order << request.script + QLatin1Char(' ') + request.query.queryItemValue("amount");
    // The scripts for the token and the count take no amount, so their entries end in a blank. The
    // second request for questions asks for exactly the 8 that the count named.
    EXPECT_EQ(order, QStringList({"api_token.php ", "api.php 50", "api_count.php ", "api.php 8"}));
}

TEST_F(TriviaFetchTest, ACountThatCannotTellTheKindIsFollowedBySmallerRequests)
{
    // General Knowledge has 60 questions but only 15 true/false ones; its count does not tell them apart.
    const TriviaFetchResult r = Run({9, TriviaDifficulty::Any, TriviaKind::Boolean, 20});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // Neither the refused 20 nor the count of 60 gives the right number, yet all 15 must arrive.
    // How many requests that takes is left open here.
    EXPECT_EQ(r.questions.records.size(), 15u);
    EXPECT_FALSE(r.shortfall.isEmpty());
    EXPECT_TRUE(r.shortfall.contains("15")) << r.shortfall.toStdString();
    for (const ImportedQuestion& q : r.questions.records)
        EXPECT_EQ(q.record.answers[2], "") << "a true/false question has two choices";
}

TEST_F(TriviaFetchTest, EveryFaultIsOneSentenceAndNothingIsFetched)
{
    using S = TriviaServer;
    // One byte over the limit, so the test also notices a comparison that is off by one at the
    // upper side.
    QByteArray large(kTriviaAnswerBudget + 1, ' ');
    struct Case {
        const char* what;
        const char* script;
        TriviaServer::Answer answer;
        const char* says;
    };
    // Faults scripted for api_token.php strike before any question is asked for; those for api.php
    // strike after a token was given. The token "abc&amount=1" would add a second amount to the
    // address if it were put in unchanged. The streamed body announces no length, so its size
    // shows only while it arrives.
    const std::vector<Case> cases = {
        {"an HTTP status that is not 200", "api_token.php", S::Status(503), "HTTP status 503"},
        {"a missing page", "api.php", S::Status(404), "HTTP status 404"},
        {"broken JSON", "api_token.php", S::Body(R"({"response_code": 0, "token": )"), "not valid JSON"},
        {"JSON of something else", "api_token.php", S::Body(R"({"hello": "world"})"), "without a response code"},
        {"questions that are not a list", "api.php", S::Body(R"({"response_code": 0, "results": 7})"),
         "no \"results\" list"},
        {"a token that would change the request", "api_token.php",
         S::Body(R"({"response_code": 0, "token": "abc&amount=1"})"), "session token"},
        {"a body over 2 MiB with its length", "api.php", S::Body(large), "larger than 2 MiB"},
        {"a body over 2 MiB without its length", "api_token.php", S::Stream(3 * 1024 * 1024), "larger than 2 MiB"},
        {"an answer that never ends", "api.php", S::Hang(), "did not answer within 1 second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        result.reset();
        server.Script(QLatin1String(c.script), c.answer);
        // The short time limit of 500 ms keeps the case that never ends quick. The message speaks
        // in whole seconds, which is why that case expects "1 second".
        const TriviaFetchResult r = Run({9, TriviaDifficulty::Any, TriviaKind::Any, 60}, {20, 500});
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QLatin1String(c.says))) << r.error.toStdString();
        // The text is meant to be shown as one sentence, so it has to end with a full stop and
        // hold no line break.
        EXPECT_TRUE(r.error.endsWith(QLatin1Char('.')) && !r.error.contains(QLatin1Char('\n')))
            << r.error.toStdString();
        EXPECT_TRUE(r.questions.records.empty());
    }
}

TEST_F(TriviaFetchTest, AnAnswerThatNeverEndsIsClosedAfterTheTimeout)
{
    server.Script(QStringLiteral("api_category.php"), TriviaServer::Hang());
    auto fetch = Make({20, 300});
    fetch->ListCategories();
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return categories.has_value(); }, 5000));
    EXPECT_FALSE(categories->ok);
    EXPECT_TRUE(categories->error.contains("did not answer")) << categories->error.toStdString();
    // Reporting the timeout is not enough: the connection must be closed as well, and the server
    // counts one that the other side closed before the answer was complete.
    EXPECT_TRUE(TriviaServer::WaitFor([&] { return server.closedEarly == 1; }, 2000)) << "the connection stayed open";
}

TEST_F(TriviaFetchTest, ConnectionsThatCannotBeMadeSayWhy)
{
    // Taken while the server still listens, because the address holds its port. After Close nobody
    // answers there, and the connection is refused.
    const QUrl closed = server.Base();
    server.Close();
    struct Case {
        const char* what;
        QUrl base;
        const char* says;
    };
    // Names ending in .invalid are reserved and do not resolve, so that case needs no particular
    // network. The last address has no scheme at all and has to be turned down like the ftp one.
    const std::vector<Case> cases = {
        {"a port nobody listens on", closed, "refused the connection"},
        {"a name that does not exist", QUrl(QStringLiteral("http://quillimor-test.invalid:1")),
         "quillimor-test.invalid was not found"},
        {"an address of another kind", QUrl(QStringLiteral("ftp://127.0.0.1/")), "not an http or https address"},
        {"no address at all", QUrl(QStringLiteral("opentdb")), "not an http or https address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        categories.reset();
        // The answer limit of 20 seconds lies below the 25 seconds of the wait, so a fetch that
        // runs into its own limit still ends in time and fails on the text instead.
        auto fetch = Make({20, 20000}, c.base);
        fetch->ListCategories();
        // Even what fails at once ends from the event loop, which a command-line program starts only after this.
        EXPECT_FALSE(categories.has_value()) << "the end came within the call";
        ASSERT_TRUE(TriviaServer::WaitFor([&] { return categories.has_value(); }, 25000));
        EXPECT_FALSE(categories->ok);
        EXPECT_TRUE(categories->error.contains(QLatin1String(c.says))) << categories->error.toStdString();
    }
}

TEST_F(TriviaFetchTest, TheServiceIsOpentdbUnlessTheEnvironmentNamesAnother)
{
    // Null if the variable was not set, which differs from set but empty. The end of the test
    // needs that difference to restore the environment.
    const QByteArray before = qgetenv("QUILLIMOR_TRIVIA_URL");
    qunsetenv("QUILLIMOR_TRIVIA_URL");
    EXPECT_EQ(TriviaServiceBase(), QUrl("https://opentdb.com"));
    // A fetch made without arguments takes its address from the same place as TriviaServiceBase.
    EXPECT_EQ(TriviaFetch().Base(), QUrl("https://opentdb.com"));
    qputenv("QUILLIMOR_TRIVIA_URL", "http://127.0.0.1:8080/mirror/");
    EXPECT_EQ(TriviaServiceBase(), QUrl("http://127.0.0.1:8080/mirror/"));
    qputenv("QUILLIMOR_TRIVIA_URL", before);
    // qputenv with a null array would leave the variable set to an empty value, so a variable that
    // was not there before is removed again.
    if (before.isNull())
        qunsetenv("QUILLIMOR_TRIVIA_URL");
}

TEST_F(TriviaFetchTest, AServiceBelowAFolderIsAskedThere)
{
    QUrl base = server.Base();
    // This path has no slash at its end, unlike the "/mirror/" in the test above, so one has to be
    // put between the folder and the script's name.
    base.setPath(QStringLiteral("/mirror/opentdb"));
    auto fetch = Make({20, 3000}, base);
    fetch->ListCategories();
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return categories.has_value(); }));
    EXPECT_TRUE(categories->ok) << categories->error.toStdString();
    EXPECT_EQ(server.requests.at(0).script, "api_category.php");
}

// The same fixture with a server that speaks TLS. Its SetUp replaces the inherited one and does
// not call it, since that would start the server listening without a certificate.
class TriviaFetchTlsTest : public TriviaFetchTest {
protected:
    void SetUp() override
    {
        made = MakeTestCertificate();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty certificate.
        ASSERT_FALSE(made.certificate.isNull()) << "openssl could not make a certificate";
        server.SampleBank();
        ASSERT_TRUE(server.Listen(made.certificate, made.key));
    }
    TestCertificate made;
};

TEST_F(TriviaFetchTlsTest, ACertificateNobodyVouchesForIsRefused)
{
    auto fetch = Make();
    fetch->ListCategories();
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return categories.has_value(); }));
    EXPECT_FALSE(categories->ok);
    EXPECT_TRUE(categories->error.startsWith("The secure connection to localhost failed: "))
        << categories->error.toStdString();
    // The connection has to end during the TLS handshake, before the path and the query of a
    // request are sent.
    EXPECT_TRUE(server.requests.empty()) << "a request went to a server whose certificate was not checked";
}

TEST_F(TriviaFetchTlsTest, ATrustedServiceAnswersButARedirectToHttpIsNotFollowed)
{
    // The one difference in set-up from the test above. It has to outlive both fetches below,
    // since the second must fail because of the redirect and not because of the certificate.
    const TrustedCertificate trusted(made.certificate);
    auto fetch = Make();
    fetch->ListCategories();
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return categories.has_value(); }));
    EXPECT_TRUE(categories->ok) << categories->error.toStdString();
    EXPECT_EQ(categories->categories.size(), 4u);

    // A working server as the target, so that a redirect that was followed would succeed and leave
    // a request in plain.requests.
    TriviaServer plain;
    plain.SampleBank();
    ASSERT_TRUE(plain.Listen());
    QUrl to = plain.Base();
    to.setPath(QStringLiteral("/api_category.php"));
    server.Script(QStringLiteral("api_category.php"), TriviaServer::Redirect(to));
    // Without this the wait below would be satisfied by the first, successful list.
    categories.reset();
    fetch->ListCategories();
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return categories.has_value(); }));
    EXPECT_FALSE(categories->ok);
    EXPECT_TRUE(categories->error.contains("not secure (from https to http)")) << categories->error.toStdString();
    EXPECT_TRUE(plain.requests.empty());
}

TEST_F(TriviaFetchTest, CancelStopsAtOnceAndNothingMoreComes)
{
    // While a request waits for its answer: the connection is closed, and no signal follows.
    server.Script(QStringLiteral("api_token.php"), TriviaServer::Hang());
    auto fetch = Make({20, 20000});
    fetch->Fetch({9, TriviaDifficulty::Any, TriviaKind::Any, 10});
    // Waits until the request has reached the server, so that Cancel meets an open connection and
    // not a request still to be made.
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return server.requests.size() == 1; }));
    fetch->Cancel();
    EXPECT_FALSE(fetch->Busy());
    EXPECT_TRUE(TriviaServer::WaitFor([&] { return server.closedEarly == 1; }, 2000));

    // While it waits out the pause before the next request: that request is never made.
    auto paced = Make({400, 3000});
    // Makes a request first, so that the Fetch that follows directly has to wait out the pause of
    // 400 ms. Cancel then meets it while it waits.
    paced->ListCategories();
    ASSERT_TRUE(TriviaServer::WaitFor([&] { return categories.has_value(); }));
    const size_t made = server.requests.size();
    paced->Fetch({9, TriviaDifficulty::Any, TriviaKind::Any, 10});
    EXPECT_TRUE(paced->Busy());
    paced->Cancel();
    // Waits for something that must not happen. 800 ms is twice the pause, so a request that
    // Cancel had failed to stop would have been made by then.
    EXPECT_FALSE(TriviaServer::WaitFor([&] { return server.requests.size() > made; }, 800));
    // The one signal is the category list that paced was allowed to finish; neither of the two
    // cancelled fetches may add to it.
    EXPECT_EQ(signalCount, 1) << "a signal came after Cancel";
}

TEST_F(TriviaFetchTest, WhatComesGoesThroughTheImportersRules)
{
    // Four questions, each for another rule. In the first, the line feed becomes a blank and " Aln
    // " loses its blanks, so the wrong answer "Aln" equals the correct one and is dropped. "Why?"
    // has 4 characters, one too few, and is left out. The third equals the first once that is
    // cleaned, which is reported, but it stays. The fourth passes without a finding.
    const QJsonArray results{
        Base64Result(QStringLiteral("Which river runs\nthrough Kestrow?"), QStringLiteral(" Aln "),
                     {QStringLiteral("Tarr"), QStringLiteral("Aln")}),
        Base64Result(QStringLiteral("Why?"), QStringLiteral("Because"), {QStringLiteral("No")}),
        Base64Result(QStringLiteral("Which river runs through Kestrow?"), QStringLiteral("Aln"),
                     {QStringLiteral("Ouse")}),
        Base64Result(QStringLiteral("Kestrow lies by the sea."), QStringLiteral("True"), {QStringLiteral("False")},
                     QStringLiteral("boolean")),
    };
    server.Script(QStringLiteral("api.php"), TriviaServer::Body(Answer(results)));
    const TriviaFetchResult r = Run({9, TriviaDifficulty::Any, TriviaKind::Any, 4});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // Counts what the service sent, before the rules: 4 received, 1 left out, 3 records.
    EXPECT_EQ(r.received, 4);
    ASSERT_EQ(r.questions.records.size(), 3u);
    EXPECT_EQ(r.questions.leftOut, 1);
    const QuestionRecord& first = r.questions.records[0].record;
    EXPECT_EQ(first.question, "Which river runs through Kestrow?");
    EXPECT_EQ(first.answers, (std::array<QString, 4>{"Aln", "Tarr", "", ""}));
    // Index 2 is the fourth question that came, because the second was left out and the ones
    // behind it moved up.
    EXPECT_EQ(r.questions.records[2].record.answers, (std::array<QString, 4>{"True", "False", "", ""}));
    QStringList findings;
    for (const ImportFinding& f : r.questions.findings)
        findings << QString::number(f.line) + QStringLiteral(": ") + f.message;
    ASSERT_EQ(findings.size(), 3) << findings.join('\n').toStdString();
    EXPECT_TRUE(findings[0].startsWith("1: wrong answer \"Aln\" is the same as the correct answer"))
        << findings[0].toStdString();
    EXPECT_TRUE(findings[1].startsWith("2: question shorter than 5 characters")) << findings[1].toStdString();
    // The numbers in the findings count questions as they came from the service, not their places
    // in records: this one is number 3 but stands at index 1.
    EXPECT_EQ(findings[2], "3: the same question as number 1");
}
}  // namespace
