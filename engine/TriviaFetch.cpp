/*
 * Runs one exchange with the trivia service at a time, as a chain of steps driven by two
 * single-shot timers and the transport's callback. Send arms the gap timer, SendNow builds the
 * request for the current step, Received closes it and sorts out transport faults, and Answered
 * picks the reader that suits the step. A fetch goes from a session token to repeated question
 * requests, with a detour to the category's count when the service reports too few. FinishFetch
 * and Fail end a fetch by calling Stop first and then emitting the result, so the object is
 * already idle when a slot runs.
 */
#include "engine/TriviaFetch.h"

#include "engine/ImportRules.h"
#include "engine/TriviaTransport.h"

#include <QHash>
#include <QTimer>

#include <algorithm>

namespace {
// Any yields an empty string, which is no value to send: SendNow tests for Any first and leaves
// the parameter out of the query.
QString DifficultyName(TriviaDifficulty difficulty)
{
    switch (difficulty) {
    case TriviaDifficulty::Easy: return QStringLiteral("easy");
    case TriviaDifficulty::Medium: return QStringLiteral("medium");
    case TriviaDifficulty::Hard: return QStringLiteral("hard");
    case TriviaDifficulty::Any: break;
    }
    return QString();
}

QString KindName(TriviaKind kind)
{
    switch (kind) {
    case TriviaKind::Multiple: return QStringLiteral("multiple");
    case TriviaKind::Boolean: return QStringLiteral("boolean");
    case TriviaKind::Any: break;
    }
    return QString();
}

// Picks the number that limits a request of this difficulty; Any takes the total. The kind plays
// no part, so with a kind chosen the number can be higher than what the service can really give.
int CountFor(const TriviaQuestionCount& count, TriviaDifficulty difficulty)
{
    switch (difficulty) {
    case TriviaDifficulty::Easy: return count.easy;
    case TriviaDifficulty::Medium: return count.medium;
    case TriviaDifficulty::Hard: return count.hard;
    case TriviaDifficulty::Any: break;
    }
    return count.total;
}
}  // namespace

QUrl TriviaServiceBase()
{
    // An unset variable and one holding only blanks both lead to the default address. Whether the
    // address is usable is not decided here: SendNow checks it, so a bad one is reported through
    // the usual failure signal.
    const QString named = qEnvironmentVariable("QUILLIMOR_TRIVIA_URL").trimmed();
    return QUrl(named.isEmpty() ? QString::fromLatin1(kTriviaServiceHome) : named);
}

const TriviaCategory* FindTriviaCategory(const std::vector<TriviaCategory>& categories, const QString& idOrName)
{
    bool isNumber = false;
    // Text that reads as a whole number is compared with ids alone, any other text with names
    // alone. The pointer returned points into the caller's vector, so it holds only as long as
    // that vector lives and is not changed.
    const int id = idOrName.trimmed().toInt(&isNumber);
    for (const TriviaCategory& c : categories) {
        if (isNumber ? c.id == id : c.name.compare(idOrName.trimmed(), Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

TriviaFetch::TriviaFetch(QObject* parent) : TriviaFetch(TriviaServiceBase(), Timing{}, parent) {}

TriviaFetch::TriviaFetch(const QUrl& base, Timing timing, QObject* parent)
    : QObject(parent), base_(base), timing_(timing)
{
    // Both timers are children of this object and fire once per start. Starting one that is
    // already running restarts it, so there is never more than one pending send.
    gap_ = new QTimer(this);
    gap_->setSingleShot(true);
    gap_->setTimerType(Qt::PreciseTimer);  // a coarse timer may end up to 5 % early, inside the service's limit
    connect(gap_, &QTimer::timeout, this, &TriviaFetch::SendNow);
    timeout_ = new QTimer(this);
    timeout_->setSingleShot(true);
    connect(timeout_, &QTimer::timeout, this, &TriviaFetch::Timeout);
}

TriviaFetch::~TriviaFetch() { Stop(); }

void TriviaFetch::ListCategories() { Start(Step::Categories); }

void TriviaFetch::Fetch(const TriviaRequest& request)
{
    request_ = request;
    // An amount of 0 becomes 1 and one of 5000 becomes 1000. The later arithmetic and the result's
    // asked count use this limited value, not the caller's.
    request_.amount = std::clamp(request.amount, 1, kTriviaMostPerFetch);
    // Everything gathered by an earlier fetch is reset here, because Stop leaves it alone. A new
    // token is requested for each fetch, so the service's memory of questions already given starts
    // afresh.
    token_.clear();
    available_ = -1;
    countAsked_ = false;
    noMore_ = false;
    records_.clear();
    findings_.clear();
    leftOut_ = 0;
    cap_ = kTriviaMostPerRequest;
    Start(Step::Token);
}

void TriviaFetch::Cancel() { Stop(); }

void TriviaFetch::Start(Step step)
{
    // Stop sets the step to Idle, so the new step has to be stored after it.
    Stop();
    step_ = step;
    retries_ = 0;
    Send();
}

// The service takes one request from each address every few seconds: the next one waits for the rest of the gap.
// Even without a wait it goes through the event loop, so that no signal comes from within the call that started it
// (a command-line program connects its end to QCoreApplication::exit before it runs exec).
void TriviaFetch::Send()
{
    // With a gap of 5000 ms and 1200 ms gone since the last answer, the wait is 3800 ms; after
    // 7000 ms the difference is negative and counts as 0. An invalid clock means that nothing has
    // been sent yet, so there is no gap to keep.
    const qint64 wait = sinceLast_.isValid() ? timing_.gapMs - sinceLast_.elapsed() : 0;
    gap_->start(static_cast<int>(std::max<qint64>(0, wait)));
}

QUrl TriviaFetch::Endpoint(const QString& script, const QUrlQuery& query) const
{
    // A base path of "/mirror" gives "/mirror/api.php", with or without a slash at its end, and an
    // empty path gives "/api.php". Any query or fragment in the base address is replaced.
    QUrl url = base_;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + script);
    url.setQuery(query);
    url.setFragment(QString());
    return url;
}

void TriviaFetch::SendNow()
{
    // The address is checked at each send, before the transport is made. As this runs from the gap
    // timer, even this failure reaches the caller by a signal from the event loop.
    const QString scheme = base_.scheme();
    if (!base_.isValid() || base_.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        //: %1 is the address, as the environment variable QUILLIMOR_TRIVIA_URL gives it.
        Fail(tr("The trivia service's address %1 is not an http or https address.")
                 .arg(base_.toDisplayString().isEmpty() ? QStringLiteral("\"\"") : base_.toDisplayString()));
        return;
    }
    // The network's code is loaded with the first request, not with the program.
    if (!transport_) {
        QString error;
        // A transport that could not be made leaves the pointer null, so the next request tries
        // again; one that was made is kept for all later requests.
        transport_ = MakeTriviaTransport(error);
        if (!transport_) {
            Fail(error);
            return;
        }
    }
    QUrlQuery query;
    QUrl url;
    switch (step_) {
    case Step::Categories:
        url = Endpoint(QStringLiteral("api_category.php"), query);
        break;
    case Step::Token:
        query.addQueryItem(QStringLiteral("command"), QStringLiteral("request"));
        url = Endpoint(QStringLiteral("api_token.php"), query);
        break;
    case Step::Count:
        query.addQueryItem(QStringLiteral("category"), QString::number(request_.category));
        url = Endpoint(QStringLiteral("api_count.php"), query);
        break;
    case Step::Questions:
        query.addQueryItem(QStringLiteral("amount"), QString::number(asking_));
        if (request_.category > 0)
            query.addQueryItem(QStringLiteral("category"), QString::number(request_.category));
        if (request_.difficulty != TriviaDifficulty::Any)
            query.addQueryItem(QStringLiteral("difficulty"), DifficultyName(request_.difficulty));
        if (request_.kind != TriviaKind::Any)
            query.addQueryItem(QStringLiteral("type"), KindName(request_.kind));
        query.addQueryItem(QStringLiteral("encode"), QStringLiteral("base64"));
        query.addQueryItem(QStringLiteral("token"), token_);
        url = Endpoint(QStringLiteral("api.php"), query);
        break;
    case Step::Idle:
        return;
    }

    // The answer has to arrive after Get returns, since the open flag and the time-out are set
    // only below and Received is what clears them.
    transport_->Get(url, kTriviaAnswerBudget, [this](const TriviaAnswer& answer) { Received(answer); });
    open_ = true;
    timeout_->start(timing_.timeoutMs);
}

void TriviaFetch::Timeout()
{
    if (!open_)
        return;
    // A time-out takes the same way as a real answer, so that aborting the request, restarting the
    // gap clock and reporting the failure stay in one place.
    Received(TriviaAnswer{TriviaAnswer::Fault::TimedOut, {}, 0, {}});
}

void TriviaFetch::Received(const TriviaAnswer& answer)
{
    timeout_->stop();
    if (open_) {
        open_ = false;
        transport_->Abort();  // the open request, when it ends by the time-out
    }
    // The gap counts from the end of a request, whether it succeeded or not. This must come before
    // the answer is handled, because that may call Send, which reads this clock.
    sinceLast_.start();
    switch (answer.fault) {
    case TriviaAnswer::Fault::TooLarge:
        Fail(tr("The trivia service's answer is larger than 2 MiB, far more than it ever sends."));
        return;
    case TriviaAnswer::Fault::TimedOut:
        // Rounds up to whole seconds: 20000 ms gives 20, and a shortened 1500 ms gives 2 rather
        // than 1.
        Fail(tr("The trivia service did not answer within %n second(s).", "", (timing_.timeoutMs + 999) / 1000));
        return;
    case TriviaAnswer::Fault::Status:
        //: %1 is the HTTP status code, as 503.
        Fail(tr("The trivia service answered with the HTTP status %1 instead of its data.").arg(answer.status));
        return;
    case TriviaAnswer::Fault::Failed:
        Fail(answer.error);
        return;
    case TriviaAnswer::Fault::None:
        break;
    }
    Answered(answer.body);
}

void TriviaFetch::Answered(const QByteArray& body)
{
    //: %1 says what the answer is instead, as "not valid JSON (unterminated string)".
    const auto unreadable = [](const QString& why) {
        return tr("The trivia service's answer is not what it sends: %1.").arg(why);
    };
    switch (step_) {
    case Step::Categories: {
        const TriviaCategoryList list = ReadTriviaCategories(body);
        if (!list.ok) {
            Fail(unreadable(list.error));
            return;
        }
        TriviaCategories result;
        result.ok = true;
        for (const TriviaCategory& c : list.categories) {
            const QString name = CleanImportedText(c.name);
            // A name with nothing left after cleaning is dropped, since the user could not
            // recognise it in a list.
            if (!name.isEmpty())
                result.categories.push_back({c.id, name});
        }
        Stop();
        emit categoriesListed(result);
        return;
    }
    case Step::Token: {
        const TriviaToken token = ReadTriviaToken(body);
        if (!token.ok) {
            Fail(unreadable(token.error));
        } else if (token.responseCode == 5) {
            RateLimited();
        } else if (token.responseCode != 0) {
            //: %1 is the service's response code.
            Fail(tr("The trivia service gave no session token (response code %1).").arg(token.responseCode));
        } else {
            token_ = token.token;
            NextQuestions();
        }
        return;
    }
    case Step::Count: {
        const TriviaQuestionCount count = ReadTriviaQuestionCount(body);
        // The count is used only if it is for the requested category; another category's number
        // would set a wrong limit for the requests that follow.
        if (!count.ok || count.categoryId != request_.category) {
            Fail(unreadable(count.ok ? tr("the count of another category") : count.error));
            return;
        }
        available_ = CountFor(count, request_.difficulty);
        NextQuestions();
        return;
    }
    case Step::Questions:
        AnsweredQuestions(body);
        return;
    case Step::Idle:
        return;
    }
}

void TriviaFetch::AnsweredQuestions(const QByteArray& body)
{
    TriviaQuestions answer = ReadTriviaQuestions(body);
    if (!answer.ok) {
        Fail(tr("The trivia service's answer is not what it sends: %1.").arg(answer.error));
        return;
    }
    switch (answer.responseCode) {
    case 0: {
        // No request asks for more than is still missing, so the cut below matters only when the
        // service gives more than it was asked for. It keeps the received number from passing the
        // amount.
        const int room = request_.amount - static_cast<int>(records_.size());
        std::vector<ImportedRecord>& given = answer.file.records;
        if (given.empty() && answer.file.leftOut == 0) {
            noMore_ = true;  // an answer of nothing: asking again would get nothing again
            FinishFetch();
            return;
        }
        if (static_cast<int>(given.size()) > room)
            given.resize(static_cast<size_t>(room));
        // A question is found by its number in the fetch; what the reader says of a result it left out concerns
        // the fetch as a whole, since the lines of one answer mean nothing to the player.
        for (ImportedRecord& r : given) {
            // The size is read before the record is added, so numbering starts at 1 and runs on
            // across answers: after 50 records the next answer begins at 51.
            r.line = static_cast<qint64>(records_.size()) + 1;
            records_.push_back(std::move(r));
        }
        for (ImportFinding f : answer.file.findings) {
            f.line = 0;
            findings_.push_back(std::move(f));
        }
        leftOut_ += answer.file.leftOut;
        retries_ = 0;
        emit progress(static_cast<int>(records_.size()), request_.amount);
        NextQuestions();
        return;
    }
    case 1:
        // Fewer questions than asked for. The count of a category says how many it has of each difficulty (not of
        // each type); without one, or when it promised too many, the request asks for half as many.
        if (!countAsked_ && request_.category > 0) {
            // The count is asked for at most once per fetch. A second code 1 therefore goes to the
            // halving below, which keeps the two steps from alternating for ever.
            countAsked_ = true;
            step_ = Step::Count;
            retries_ = 0;
            Send();
        } else {
            // Without a category, a request for 50 that keeps getting code 1 is followed by 25,
            // 12, 6, 3 and 1, then the cap reaches 0 and the fetch ends with what it has. The
            // count is forgotten, as it no longer helps, and a cap once lowered stays so for the
            // rest of the fetch.
            cap_ = asking_ / 2;
            available_ = -1;
            if (cap_ == 0) {
                FinishFetch();
                return;
            }
            NextQuestions();
        }
        return;
    case 2:
        Fail(tr("The trivia service did not accept the request: one of its parameters is not valid."));
        return;
    case 3:
        Fail(tr("The trivia service no longer knows the session token of this fetch."));
        return;
    case 4:
        // Code 4 ends the fetch without failing it: questions already received are still judged
        // and delivered, and the flag selects the wording of the shortfall.
        noMore_ = true;
        FinishFetch();
        return;
    case 5:
        RateLimited();
        return;
    default:
        //: %1 is the service's response code.
        Fail(tr("The trivia service answered with the response code %1, which it does not describe.")
                 .arg(answer.responseCode));
        return;
    }
}

void TriviaFetch::NextQuestions()
{
    // Takes the smallest of what is missing, what the category still holds and the cap. An amount
    // of 120 is fetched as 50, 50 and 20; if the count is 70 and 50 have arrived, the next request
    // asks for 20. Nothing left to ask for ends the fetch.
    int want = request_.amount - static_cast<int>(records_.size());
    if (available_ >= 0)
        want = std::min(want, available_ - static_cast<int>(records_.size()));
    want = std::min(want, cap_);
    if (want <= 0) {
        FinishFetch();
        return;
    }
    asking_ = want;
    step_ = Step::Questions;
    retries_ = 0;
    Send();
}

// Code 5, too many requests: the same request again after the gap, a few times.
void TriviaFetch::RateLimited()
{
    // The step and the amount are untouched, so Send repeats the same request. With three retries
    // a request goes out four times at most; NextQuestions sets the number back for the next one.
    if (retries_ >= kRateLimitRetries) {
        Fail(tr("The trivia service turns the requests away as too many in a short time: try again in a minute."));
        return;
    }
    ++retries_;
    Send();
}

void TriviaFetch::FinishFetch()
{
    // Stop does not touch the records, so they can still be moved into the file below.
    Stop();
    TriviaFetchResult result;
    result.asked = request_.amount;
    result.received = static_cast<int>(records_.size());
    if (records_.empty()) {
        result.error = tr("The trivia service has no questions of this choice.");
        emit fetched(result);
        return;
    }
    ImportedFile file;
    file.ok = true;
    file.records = std::move(records_);
    file.findings = std::move(findings_);
    file.leftOut = leftOut_;
    records_.clear();
    findings_.clear();
    result.questions = JudgeImportedFile(file);
    // The session token keeps the service from giving a question twice, but two questions may still read alike.
    QHash<QString, qint64> first;
    // If questions 3, 17 and 20 have the same text, 17 and 20 each get a finding that names 3. The
    // questions themselves stay in the result.
    std::vector<ImportFinding>& findings = result.questions.findings;
    for (const ImportedQuestion& q : result.questions.records) {
        const auto seen = first.constFind(q.record.question);
        if (seen == first.constEnd())
            first.insert(q.record.question, q.line);
        else
            //: %1 is the number of the first one in the fetch.
            findings.push_back({q.line, tr("the same question as number %1").arg(*seen)});
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const ImportFinding& a, const ImportFinding& b) { return a.line < b.line; });
    // Here the findings still travel with the failed result, so the receiver can show why each
    // question was refused.
    if (result.questions.records.empty()) {
        result.error = tr("None of the %n question(s) fetched can be asked in the game.", "", result.received);
        emit fetched(result);
        return;
    }
    if (result.received < result.asked)
        result.shortfall =
            noMore_ ? tr("The trivia service has no more questions of this choice: %n question(s) were fetched.", "",
                         result.received)
                    : tr("The trivia service has only %n question(s) of this choice, and all were fetched.", "",
                         result.received);
    result.ok = true;
    emit fetched(result);
}

void TriviaFetch::Fail(const QString& error)
{
    // Has to be read before Stop, which sets the step to Idle; it decides which of the two signals
    // the caller is waiting for.
    const bool listing = step_ == Step::Categories;
    Stop();
    if (listing) {
        TriviaCategories result;
        result.error = error;
        emit categoriesListed(result);
        return;
    }
    TriviaFetchResult result;
    result.asked = request_.amount;
    // A failure part-way gives up the questions already gathered: the result tells how many there
    // were but does not carry them.
    result.received = static_cast<int>(records_.size());
    result.error = error;
    records_.clear();
    emit fetched(result);
}

void TriviaFetch::Stop()
{
    // Can be called at any time, also when nothing runs, and emits nothing itself. The transport
    // is touched only while a request is open, which implies that it exists.
    gap_->stop();
    timeout_->stop();
    if (open_) {
        open_ = false;
        transport_->Abort();
        sinceLast_.start();  // the request may have reached the service
    }
    step_ = Step::Idle;
}
