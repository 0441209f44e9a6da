#pragma once

#include "engine/QuestionImport.h"
#include "store/TriviaService.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <memory>
#include <vector>

class QTimer;
class TriviaTransport;
struct TriviaAnswer;

// Questions from the Open Trivia Database, fetched over HTTPS on Qt's event loop: the game's window, the question
// editor and mirel-import (with a QCoreApplication) all use it the same way. Nothing here blocks or runs a nested
// event loop; every result comes as a signal, from the event loop, never from within the call that asked for it.

// Where the service is: https://opentdb.com, unless the environment variable QUILLIMOR_TRIVIA_URL names another
// base address (a mirror, or a local server), http or https.
QUrl TriviaServiceBase();
// The service's own address: where it is unless named otherwise, and the page its credit links to.
inline const char kTriviaServiceHome[] = "https://opentdb.com";

enum class TriviaDifficulty { Any, Easy, Medium, Hard };
enum class TriviaKind { Any, Multiple, Boolean };  // Boolean: true/false questions

// The most questions one fetch asks for, and the most one request to the service asks for.
constexpr int kTriviaMostPerFetch = 1000;
constexpr int kTriviaMostPerRequest = 50;

struct TriviaRequest {
    int category = 0;  // the service's id; 0 for any category
    TriviaDifficulty difficulty = TriviaDifficulty::Any;
    TriviaKind kind = TriviaKind::Any;
    int amount = 50;  // 1 to kTriviaMostPerFetch; anything else is taken as the nearest of those
};

struct TriviaCategories {
    bool ok = false;  // false: error says why in one sentence
    QString error;
    std::vector<TriviaCategory> categories;  // names cleaned to one line, in the service's order
};

struct TriviaFetchResult {
    bool ok = false;  // false: nothing can be used, and error says why in one sentence
    QString error;
    int asked = 0;     // the amount asked for
    int received = 0;  // the questions the service gave, before the importer's rules
    // When the service had fewer than asked for: one sentence that says so and how many there were.
    QString shortfall;
    // What the importer's rules made of them, as of a file: records the game can ask, cleaned, each with its
    // category and difficulty; the others left out; every finding, including each question given twice. A
    // finding's line is the question's number in the fetch, from 1.
    QuestionImport questions;
};

// Finds a category by its id or, ignoring case, by its name; nullptr when none matches.
const TriviaCategory* FindTriviaCategory(const std::vector<TriviaCategory>& categories, const QString& idOrName);

class TriviaFetch final : public QObject {
    Q_OBJECT
public:
    // How the fetch paces itself. The service takes one request every 5 seconds from each address and answers
    // code 5 to more; tests shorten both times.
    struct Timing {
        int gapMs = 5000;       // between the end of one request and the start of the next
        int timeoutMs = 20000;  // one request, from its start to the end of its answer
    };
    static constexpr int kRateLimitRetries = 3;  // after code 5 (too many requests): waits and tries again

    explicit TriviaFetch(QObject* parent = nullptr);
    TriviaFetch(const QUrl& base, Timing timing, QObject* parent = nullptr);
    ~TriviaFetch() override;

    // One thing at a time: starting one cancels whatever runs.
    void ListCategories();              // ends with categoriesListed
    void Fetch(const TriviaRequest& request);  // progress as it goes, ends with fetched
    // Stops at once: the open request is aborted, no further request is made, and no further signal comes.
    void Cancel();
    bool Busy() const { return step_ != Step::Idle; }

    QUrl Base() const { return base_; }

signals:
    void categoriesListed(const TriviaCategories& result);
    void progress(int received, int asked);  // after each answer with questions
    void fetched(const TriviaFetchResult& result);

private:
    enum class Step { Idle, Categories, Token, Questions, Count };
    void Start(Step step);
    void Send();
    void SendNow();
    void Received(const TriviaAnswer& answer);
    void Timeout();
    void Answered(const QByteArray& body);
    void AnsweredQuestions(const QByteArray& body);
    void AnsweredCount(const QByteArray& body);
    void NextQuestions();
    void RateLimited();
    void FinishFetch();
    void Fail(const QString& error);
    void Stop();
    QUrl Endpoint(const QString& script, const QUrlQuery& query) const;

    QUrl base_;
    Timing timing_;
    std::unique_ptr<TriviaTransport> transport_;  // made with the first request
    QTimer* gap_ = nullptr;      // waits before the next request
    QTimer* timeout_ = nullptr;  // the open request's time
    bool open_ = false;          // a request is under way
    QElapsedTimer sinceLast_;  // since the last answer ended; invalid before the first request
    Step step_ = Step::Idle;
    int retries_ = 0;

    // The fetch under way.
    TriviaRequest request_;
    QString token_;
    int asking_ = 0;         // the amount of the open request
    int available_ = -1;     // how many the service has for the request, once its count is known; -1 before
    int cap_ = kTriviaMostPerRequest;  // the most one request asks for; halved when the service has fewer
    bool countAsked_ = false;
    bool noMore_ = false;    // the service said it has no more (code 4)
    std::vector<ImportedRecord> records_;
    std::vector<ImportFinding> findings_;
    int leftOut_ = 0;
};
