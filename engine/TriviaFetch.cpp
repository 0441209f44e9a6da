#include "engine/TriviaFetch.h"

#include "engine/ImportRules.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace {
const QString kDefaultBase = QStringLiteral("https://opentdb.com");

// The proxies the system is set up with, asked for each request, for this fetch's requests only.
class SystemProxies final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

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

// Qt's own description of a fault, made to end a sentence of ours.
QString Clause(QString text)
{
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}
}  // namespace

QUrl TriviaServiceBase()
{
    const QString named = qEnvironmentVariable("QUILLIMOR_TRIVIA_URL").trimmed();
    return QUrl(named.isEmpty() ? kDefaultBase : named);
}

const TriviaCategory* FindTriviaCategory(const std::vector<TriviaCategory>& categories, const QString& idOrName)
{
    bool isNumber = false;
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
    network_ = new QNetworkAccessManager(this);
    network_->setProxyFactory(new SystemProxies);
    // Every answer is read once; nothing of it is kept for later requests.
    network_->setCookieJar(nullptr);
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
    request_.amount = std::clamp(request.amount, 1, kTriviaMostPerFetch);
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
    const qint64 wait = sinceLast_.isValid() ? timing_.gapMs - sinceLast_.elapsed() : 0;
    gap_->start(static_cast<int>(std::max<qint64>(0, wait)));
}

QUrl TriviaFetch::Endpoint(const QString& script, const QUrlQuery& query) const
{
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
    const QString scheme = base_.scheme();
    if (!base_.isValid() || base_.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        //: %1 is the address, as the environment variable QUILLIMOR_TRIVIA_URL gives it.
        Fail(tr("The trivia service's address %1 is not an http or https address.")
                 .arg(base_.toDisplayString().isEmpty() ? QStringLiteral("\"\"") : base_.toDisplayString()));
        return;
    }
    if (scheme == QLatin1String("https") && !QSslSocket::supportsSsl()) {
        Fail(tr("Secure connections cannot be made: Qt's TLS support (its OpenSSL plugin and library) is not "
                "installed."));
        return;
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

    QNetworkRequest request(url);
    // Followed only to an address at least as safe: never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quillimor"));
    request.setRawHeader("Accept", "application/json");
    body_.clear();
    timedOut_ = false;
    tooLarge_ = false;
    tlsError_.clear();
    QNetworkReply* reply = network_->get(request);
    reply_ = reply;
    const auto tooLarge = [this, reply] {
        tooLarge_ = true;
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kTriviaAnswerBudget)
            tooLarge();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, tooLarge] {
        body_ += reply->read(kTriviaAnswerBudget + 1 - body_.size());
        if (body_.size() > kTriviaAnswerBudget)
            tooLarge();
    });
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        if (!errors.isEmpty() && tlsError_.isEmpty())
            tlsError_ = errors.front().errorString();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Received(reply); });
    timeout_->start(timing_.timeoutMs);
}

void TriviaFetch::Timeout()
{
    if (!reply_)
        return;
    timedOut_ = true;
    reply_->abort();
}

void TriviaFetch::Received(QNetworkReply* reply)
{
    if (reply != reply_)
        return;
    timeout_->stop();
    reply_ = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    sinceLast_.start();
    if (!tooLarge_ && !timedOut_) {
        body_ += reply->read(kTriviaAnswerBudget + 1 - body_.size());
        tooLarge_ = body_.size() > kTriviaAnswerBudget;
    }
    if (tooLarge_) {
        Fail(tr("The trivia service's answer is larger than 2 MiB, far more than it ever sends."));
        return;
    }
    const int seconds = (timing_.timeoutMs + 999) / 1000;
    if (timedOut_ || reply->error() == QNetworkReply::TimeoutError) {
        Fail(tr("The trivia service did not answer within %n second(s).", "", seconds));
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    const bool redirectRefused =
        error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError;
    if (!redirectRefused && status.isValid() && status.toInt() != 200) {
        //: %1 is the HTTP status code, as 503.
        Fail(tr("The trivia service answered with the HTTP status %1 instead of its data.").arg(status.toInt()));
        return;
    }
    if (error != QNetworkReply::NoError) {
        Fail(NetworkError(reply));
        return;
    }
    Answered(body_);
}

QString TriviaFetch::NetworkError(QNetworkReply* reply) const
{
    const QString host = base_.host();
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        //: %1 is the service's host name, as opentdb.com.
        return tr("The trivia service at %1 refused the connection.").arg(host);
    case QNetworkReply::HostNotFoundError:
        //: %1 is the service's host name, as opentdb.com.
        return tr("The name %1 was not found: the computer may have no network, or no name service answers.")
            .arg(host);
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return tr("No network can be reached: the computer seems to be offline.");
    case QNetworkReply::RemoteHostClosedError:
        //: %1 is the service's host name, as opentdb.com.
        return tr("The trivia service at %1 closed the connection before it answered.").arg(host);
    case QNetworkReply::SslHandshakeFailedError:
        //: %1 is the service's host name, %2 why the connection failed, in Qt's words.
        return tr("The secure connection to %1 failed: %2.")
            .arg(host, Clause(tlsError_.isEmpty() ? reply->errorString() : tlsError_));
    case QNetworkReply::InsecureRedirectError:
        return tr("The trivia service sent the request on to an address that is not secure (from https to http), "
                  "which is not followed.");
    case QNetworkReply::TooManyRedirectsError:
        return tr("The trivia service sent the request on from one address to the next too many times.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        //: %1 says why, in Qt's words.
        return tr("The network's proxy could not be used: %1.").arg(Clause(reply->errorString()));
    default:
        //: %1 says why, in Qt's words.
        return tr("The request to the trivia service failed: %1.").arg(Clause(reply->errorString()));
    }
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
            countAsked_ = true;
            step_ = Step::Count;
            retries_ = 0;
            Send();
        } else {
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
    if (retries_ >= kRateLimitRetries) {
        Fail(tr("The trivia service turns the requests away as too many in a short time: try again in a minute."));
        return;
    }
    ++retries_;
    Send();
}

void TriviaFetch::FinishFetch()
{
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
    result.received = static_cast<int>(records_.size());
    result.error = error;
    records_.clear();
    emit fetched(result);
}

void TriviaFetch::Stop()
{
    gap_->stop();
    timeout_->stop();
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        sinceLast_.start();  // the request may have reached the service
    }
    step_ = Step::Idle;
}
