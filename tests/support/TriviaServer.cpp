/*
 * Answers HTTP requests on the loopback interface from an in-memory question bank, or with answers
 * a test has queued. A connection goes through Accept, which gathers bytes until the request
 * headers are in, then Serve, which records the request and picks the answer, then Send, which
 * writes it. Queued answers go out first; once a script's queue is empty, ServiceAnswer works one
 * out from `categories`, `questions` and the session tokens. Everything runs on Qt signals, so a
 * caller in the same thread must keep the event loop turning. At the end stand a maker of
 * short-lived certificates and a guard that adds one to the process's default trust list.
 */
#include "support/TriviaServer.h"

#include "net/NetworkTransport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {
QByteArray Json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// Gives the phrase for the status line, which Status() also uses as the text of its page. A number
// not listed still makes a well-formed status line, since HTTP clients go by the number.
QByteArray Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QString Encoded(const QString& text, bool base64)
{
    if (base64)
        return QString::fromLatin1(text.toUtf8().toBase64());
    // The service's default: HTML character references for the characters HTML gives a meaning.
    QString html = text.toHtmlEscaped();
    // toHtmlEscaped leaves the apostrophe alone, so it is replaced here. This has to come second:
    // done first, the & of the new reference would itself be escaped. "Tom's <b>" becomes
    // "Tom&#039;s &lt;b&gt;".
    html.replace(QLatin1Char('\''), QLatin1String("&#039;"));
    return html;
}
}  // namespace

TriviaServer::Answer TriviaServer::Code(int responseCode)
{
    return Body(Json({{QStringLiteral("response_code"), responseCode}, {QStringLiteral("results"), QJsonArray()}}));
}

// Carries no content, just a mark that Serve looks for. The real answer is worked out when the
// request arrives, so it reflects the bank and the tokens at that moment. Queue Service() and then
// Code(1), and the first request gets questions while the second gets code 1.
TriviaServer::Answer TriviaServer::Service()
{
    Answer a;
    a.service = true;
    return a;
}

TriviaServer::Answer TriviaServer::Status(int status)
{
    Answer a;
    a.status = status;
    a.body = "<html><body>" + Reason(status) + "</body></html>";
    return a;
}

TriviaServer::Answer TriviaServer::Body(const QByteArray& body)
{
    Answer a;
    a.body = body;
    return a;
}

// The body is the start of a valid reply, cut off inside the results list. It is 33 bytes long and
// Send announces 1000 more, so the client sees a Content-Length of 1033 and goes on waiting.
TriviaServer::Answer TriviaServer::Hang()
{
    Answer a;
    a.hang = true;
    a.body = R"({"response_code": 0, "results": [)";
    return a;
}

// Send takes its streaming path when `bytes` is above zero; with zero the answer is an ordinary
// one with an empty body.
TriviaServer::Answer TriviaServer::Stream(qint64 bytes)
{
    Answer a;
    a.streamBytes = bytes;
    return a;
}

TriviaServer::Answer TriviaServer::Redirect(const QUrl& to)
{
    Answer a = Status(302);
    // The line must end with CR LF, because Send appends its next header directly behind it.
    // toEncoded percent-encodes what may not stand raw in a header.
    a.headers = "Location: " + to.toEncoded() + "\r\n";
    return a;
}

// A test with a server fetches through the network's code linked into it, as mirel-import does; the module that the
// game loads beside its program is the end-to-end tests' to use.
TriviaServer::TriviaServer(QObject* parent) : QObject(parent) { SetTriviaTransportMaker(&MakeNetworkTransport); }

// Closes while the counters and lists that the socket handlers write to still exist. Left to
// QObject's own clean-up of children, the server would be deleted after those members were gone.
TriviaServer::~TriviaServer() { Close(); }

std::vector<TriviaServer::Request> TriviaServer::RequestsOf(const QString& script) const
{
    std::vector<Request> of;
    for (const Request& r : requests)
        if (r.script == script)
            of.push_back(r);
    return of;
}

bool TriviaServer::Listen()
{
    // Lets a test listen again on the same object. The queued answers, tokens, recorded requests
    // and counters are kept; only the clock starts anew, so `atMs` of later requests counts from
    // the new start.
    Close();
    tls_ = false;
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        // Takes all waiting connections, since several can be pending by the time the handler
        // runs.
        while (QTcpSocket* socket = server_->nextPendingConnection())
            Accept(socket);
    });
    clock_.start();
    return server_->listen(QHostAddress::LocalHost);
}

bool TriviaServer::Listen(const QSslCertificate& certificate, const QSslKey& key)
{
    Close();
    tls_ = true;
    auto* server = new QSslServer(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients bring no certificate
    server->setSslConfiguration(configuration);
    // Counted when the handshake begins, whereas `connections` goes up in Accept, after it has
    // succeeded. A client that refuses the certificate therefore raises this counter but not the
    // other.
    connect(server, &QSslServer::startedEncryptionHandshake, this, [this](QSslSocket*) { ++tlsHandshakes; });
    connect(server, &QSslServer::errorOccurred, this,
            [this](QSslSocket* socket, QAbstractSocket::SocketError) { tlsErrors << socket->errorString(); });
    // Alerts from the client go into the same list as the socket's own errors, so one failed
    // handshake can leave more than one entry.
    connect(server, &QSslServer::alertReceived, this,
            [this](QSslSocket*, QSsl::AlertLevel, QSsl::AlertType, const QString& description) {
                tlsErrors << description;
            });
    // A connection is handed over once its handshake is through, which is after newConnection.
    connect(server, &QTcpServer::pendingConnectionAvailable, this, [this, server] {
        while (QTcpSocket* socket = server->nextPendingConnection())
            Accept(socket);
    });
    server_ = server;
    clock_.start();
    return server_->listen(QHostAddress::LocalHost);
}

void TriviaServer::Close()
{
    // With no server there is nothing to do, so calling this twice, or before the first Listen,
    // has no effect.
    if (!server_)
        return;
    server_->close();
    delete server_;  // with it the connections it made
    server_ = nullptr;
}

QUrl TriviaServer::Base() const
{
    QUrl url;
    url.setScheme(tls_ ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(tls_ ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1"));
    // The port is 0 once the server is closed. A test that wants a refused connection must take
    // the address before it calls Close.
    url.setPort(server_ ? server_->serverPort() : 0);
    return url;
}

void TriviaServer::Accept(QTcpSocket* socket)
{
    ++connections;
    // These two live on the heap because the handlers below share them and run long after Accept
    // has returned. They are freed when the socket is destroyed, which comes later than its last
    // readyRead or disconnected.
    auto* received = new QByteArray;
    auto* answered = new bool(false);
    connect(socket, &QObject::destroyed, [received, answered] {
        delete received;
        delete answered;
    });
    const auto read = [this, socket, received, answered] {
        *received += socket->readAll();
        // A request may arrive in pieces, so nothing happens before the blank line that ends its
        // headers. One request is served per connection. The flag is set before Serve runs, so
        // that an event loop started by a slot of requestAnswered cannot get the same request
        // served twice.
        if (*answered || !received->contains("\r\n\r\n"))
            return;
        *answered = true;
        Serve(socket, *received);
    };
    connect(socket, &QTcpSocket::readyRead, this, read);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, answered] {
        // Send sets "complete" once the whole answer has been handed to the socket. A client that
        // leaves a hanging or half-streamed answer is counted here; one that leaves before its
        // request was complete is not.
        if (*answered && socket->property("complete").toBool() == false)
            ++closedEarly;
        socket->deleteLater();
    });
    // Over TLS the connection comes after its handshake, with the request perhaps already in.
    read();
}

void TriviaServer::Serve(QTcpSocket* socket, const QByteArray& received)
{
    // For "GET /api.php?amount=10 HTTP/1.1" the second word is "/api.php?amount=10", which gives
    // the script "api.php" and the query amount=10. Folders before the script name are ignored. A
    // line without a second word gives an empty script name, which ServiceAnswer meets with 404
    // unless an answer is queued for it.
    const QList<QByteArray> words = received.left(received.indexOf("\r\n")).split(' ');
    const QUrl target(QString::fromLatin1(words.value(1)));
    Request request;
    request.script = target.path().section(QLatin1Char('/'), -1);
    request.query = QUrlQuery(target);
    request.atMs = clock_.elapsed();
    // Recorded before the answer is sent, so a slot of requestAnswered already finds it in
    // `requests`.
    requests.push_back(request);
    auto scripted = scripted_.find(request.script);
    if (scripted != scripted_.end() && !scripted->second.empty()) {
        // Must be a copy: pop_front destroys the queue's own element before Send uses it.
        const Answer answer = scripted->second.front();
        scripted->second.pop_front();
        Send(socket, answer.service ? ServiceAnswer(request) : answer);
    } else {
        Send(socket, ServiceAnswer(request));
    }
    // Says that the answer has been given to the socket, not that the client has received it. It
    // is emitted for hanging and streamed answers too.
    emit requestAnswered(request.script);
}

void TriviaServer::Send(QTcpSocket* socket, const Answer& answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + Reason(answer.status) + "\r\n";
    head += "Content-Type: application/json\r\nConnection: close\r\n" + answer.headers;
    if (answer.hang) {
        // Promises more than it sends, then waits for ever.
        socket->write(head + "Content-Length: " + QByteArray::number(answer.body.size() + 1000) + "\r\n\r\n" +
                      answer.body);
        return;
    }
    if (answer.streamBytes > 0) {
        // There is no Content-Length, so the end of the connection is what marks the end of the
        // body.
        socket->write(head + "\r\n");
        // Sent as the client takes it, so that the server never holds the whole body.
        auto* left = new qint64(answer.streamBytes);
        const auto more = [socket, left] {
            // Adds a piece only while at most 256 KiB are unsent, which keeps the buffer at 320
            // KiB or less. Each bytesWritten brings the next call. A stream of 100000 bytes goes
            // out as 65536 and then 34464, after which the connection is closed.
            if (*left <= 0 || socket->bytesToWrite() > 256 * 1024)
                return;
            const qint64 piece = qMin<qint64>(*left, 64 * 1024);
            *left -= piece;
            socket->write(QByteArray(static_cast<qsizetype>(piece), ' '));
            if (*left <= 0) {
                // Set before disconnectFromHost, because the disconnected handler in Accept reads
                // it. disconnectFromHost still sends what is waiting in the buffer before it
                // closes.
                socket->setProperty("complete", true);
                socket->disconnectFromHost();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        connect(socket, &QObject::destroyed, [left] { delete left; });
        more();
        return;
    }
    socket->write(head + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
    socket->setProperty("complete", true);
    socket->disconnectFromHost();
}

TriviaServer::Answer TriviaServer::ServiceAnswer(const Request& request)
{
    const QUrlQuery& q = request.query;
    if (request.script == QLatin1String("api_category.php")) {
        QJsonArray list;
        for (const Category& c : categories)
            list.append(QJsonObject{{QStringLiteral("id"), c.id}, {QStringLiteral("name"), c.name}});
        return Body(Json({{QStringLiteral("trivia_categories"), list}}));
    }
    if (request.script == QLatin1String("api_count.php")) {
        const int id = q.queryItemValue(QStringLiteral("category")).toInt();
        int total = 0;
        std::map<QString, int> by;
        for (const Question& question : questions) {
            if (question.category == id) {
                // With the sample bank, category 9 gives 60 in total and 20 of each difficulty. A
                // difficulty with no questions reads as 0 below, because looking it up in the map
                // creates a zero.
                ++total;
                ++by[question.difficulty];
            }
        }
        return Body(Json({{QStringLiteral("category_id"), id},
                          {QStringLiteral("category_question_count"),
                           QJsonObject{{QStringLiteral("total_question_count"), total},
                                       {QStringLiteral("total_easy_question_count"), by["easy"]},
                                       {QStringLiteral("total_medium_question_count"), by["medium"]},
                                       {QStringLiteral("total_hard_question_count"), by["hard"]}}}}));
    }
    if (request.script == QLatin1String("api_token.php")) {
        const QString command = q.queryItemValue(QStringLiteral("command"));
        QString token = q.queryItemValue(QStringLiteral("token"));
        if (command == QLatin1String("request")) {
            // Hashing a running number gives tokens that differ from one another yet come out the
            // same in each run, 64 hex digits long.
            token = QString::fromLatin1(
                QCryptographicHash::hash(QByteArray::number(nextToken_++), QCryptographicHash::Sha256).toHex());
            // The bare lookup has a purpose: it creates the empty set that makes the token known.
            // The checks here and in Questions ask only whether the entry exists.
            tokens_[token];
        } else if (command == QLatin1String("reset") && tokens_.count(token)) {
            // Forgets which questions were given out but keeps the token valid.
            tokens_[token].clear();
        } else {
            // A reset with an unknown or absent token gives 3, and a command that is neither word
            // gives 2.
            return Code(command == QLatin1String("reset") ? 3 : 2);
        }
        return Body(Json({{QStringLiteral("response_code"), 0},
                          {QStringLiteral("response_message"), QStringLiteral("Token Generated Successfully!")},
                          {QStringLiteral("token"), token}}));
    }
    if (request.script == QLatin1String("api.php"))
        return Body(Questions(q));
    return Status(404);
}

// Checks in a fixed order: bad parameters (2), unknown token (3), token used up (4), too few
// questions (1). Then it takes the first `amount` fresh questions in bank order, without
// shuffling. Without a token nothing is remembered, so the same request gets the same questions
// again.
QByteArray TriviaServer::Questions(const QUrlQuery& q)
{
    const auto code = [](int c) {
        return Json({{QStringLiteral("response_code"), c}, {QStringLiteral("results"), QJsonArray()}});
    };
    bool number = false;
    const int amount = q.queryItemValue(QStringLiteral("amount")).toInt(&number);
    const QString category = q.queryItemValue(QStringLiteral("category"));
    const QString difficulty = q.queryItemValue(QStringLiteral("difficulty"));
    const QString type = q.queryItemValue(QStringLiteral("type"));
    const QString encode = q.queryItemValue(QStringLiteral("encode"));
    const bool hasToken = q.hasQueryItem(QStringLiteral("token"));
    const QString token = q.queryItemValue(QStringLiteral("token"));
    // Compared as text, so "9" finds category 9 while "09" is refused with code 2. An absent
    // category means all of them.
    const bool knownCategory =
        category.isEmpty() || std::any_of(categories.begin(), categories.end(),
                                          [&](const Category& c) { return QString::number(c.id) == category; });
    if (!number || amount < 1 || amount > 50 || !knownCategory ||
        !QStringList({QString(), "easy", "medium", "hard"}).contains(difficulty) ||
        !QStringList({QString(), "multiple", "boolean"}).contains(type) ||
        !QStringList({QString(), "base64"}).contains(encode))
        return code(2);
    if (hasToken && !tokens_.count(token))
        return code(3);
    std::vector<size_t> matching;
    for (size_t i = 0; i < questions.size(); ++i) {
        const Question& question = questions[i];
        if ((category.isEmpty() || QString::number(question.category) == category) &&
            (difficulty.isEmpty() || question.difficulty == difficulty) && (type.isEmpty() || question.type == type))
            matching.push_back(i);
    }
    std::vector<size_t> fresh;
    for (size_t i : matching) {
        if (!hasToken || !tokens_[token].count(i))
            fresh.push_back(i);
    }
    // Must come before the check for too few, which would otherwise report a used-up token as code
    // 1. If the filters match nothing at all, the answer is code 1 even with a token.
    if (hasToken && !matching.empty() && fresh.empty())
        return code(4);
    // Fails as a whole and marks nothing as given. Category 17 of the sample bank has 8 questions:
    // with a token, amount=5 succeeds, a second amount=5 finds 3 left and gets code 1, amount=3
    // takes those, and the next request gets code 4.
    if (static_cast<int>(fresh.size()) < amount)
        return code(1);
    const bool base64 = encode == QLatin1String("base64");
    QJsonArray results;
    for (int k = 0; k < amount; ++k) {
        const size_t i = fresh[static_cast<size_t>(k)];
        // The sets hold positions in `questions`, so reordering or replacing the bank while a
        // token is in use changes which questions count as given.
        if (hasToken)
            tokens_[token].insert(i);
        const Question& question = questions[i];
        QString categoryName;
        for (const Category& c : categories)
            if (c.id == question.category)
                categoryName = c.name;
        QJsonArray incorrect;
        for (const QString& wrong : question.incorrect)
            incorrect.append(Encoded(wrong, base64));
        // Type, difficulty and category are encoded like the texts; only the response code stays
        // plain.
        results.append(QJsonObject{{QStringLiteral("type"), Encoded(question.type, base64)},
                                   {QStringLiteral("difficulty"), Encoded(question.difficulty, base64)},
                                   {QStringLiteral("category"), Encoded(categoryName, base64)},
                                   {QStringLiteral("question"), Encoded(question.question, base64)},
                                   {QStringLiteral("correct_answer"), Encoded(question.correct, base64)},
                                   {QStringLiteral("incorrect_answers"), incorrect}});
    }
    return Json({{QStringLiteral("response_code"), 0}, {QStringLiteral("results"), results}});
}

void TriviaServer::SampleBank()
{
    categories = {{9, QStringLiteral("General Knowledge")},
                  {17, QStringLiteral("Science & Nature")},
                  {22, QStringLiteral("Geography: Rivers")},
                  {25, QStringLiteral("Art <b>& Craft</b>")}};
    questions.clear();
    const QStringList difficulties{QStringLiteral("easy"), QStringLiteral("medium"), QStringLiteral("hard")};
    for (int k = 1; k <= 60; ++k) {
        Question q;
        q.category = 9;
        // k % 3 of 0, 1 and 2 picks easy, medium and hard. Every fourth question is a boolean one,
        // which makes 15 of them beside 45 with multiple answers.
        q.difficulty = difficulties[k % 3];
        if (k % 4 == 0) {
            q.type = QStringLiteral("boolean");
            q.question = QStringLiteral("The bell tower of Kestrow has %1 bells.").arg(k);
            q.correct = k % 8 == 0 ? QStringLiteral("True") : QStringLiteral("False");
            q.incorrect = {k % 8 == 0 ? QStringLiteral("False") : QStringLiteral("True")};
        } else {
            q.type = QStringLiteral("multiple");
            q.question = QStringLiteral("Which stream is number %1 on the map of Kestrow?").arg(k);
            q.correct = QStringLiteral("Stream %1").arg(k);
            q.incorrect = {QStringLiteral("Hill %1").arg(k), QStringLiteral("Moor %1").arg(k),
                           QStringLiteral("Lake %1").arg(k)};
        }
        questions.push_back(q);
    }
    // Text that is not ASCII, and text that looks like markup: both are only text.
    questions[0].question = QStringLiteral("Wie heißt der Bach in Zürich – «Mühlbach» oder 東京?");
    // Positions 0 and 1 were made with k = 1 and 2, so both are of type "multiple". This one keeps
    // its wrong answers Hill 1, Moor 1 and Lake 1.
    questions[0].correct = QStringLiteral("Mühlbach");
    questions[1].question = QStringLiteral("Which tag is <b>bold</b> &amp; which is <i>not</i>?");
    questions[1].correct = QStringLiteral("<b>");
    // The second answer already looks escaped. In the default encoding it travels as
    // "&amp;lt;u&amp;gt;", so a client that decodes twice would end up with <u> instead of the
    // intended text.
    questions[1].incorrect = {QStringLiteral("<i>"), QStringLiteral("&lt;u&gt;"), QStringLiteral("<a href=\"x\">")};
    // The values follow the order of Question's fields. Type stands before difficulty and both are
    // strings, so swapping them would still compile.
    for (int k = 1; k <= 8; ++k)
        questions.push_back({17, QStringLiteral("multiple"), difficulties[k % 3],
                             QStringLiteral("Which moss grows on stone %1 of the Kestrow wall?").arg(k),
                             QStringLiteral("Moss %1").arg(k),
                             {QStringLiteral("Fern %1").arg(k), QStringLiteral("Reed %1").arg(k),
                              QStringLiteral("Heather %1").arg(k)}});
    // Category 22 has hard boolean questions only, and category 25 has none, which gives tests a
    // filter that matches too little or nothing.
    for (int k = 1; k <= 3; ++k)
        questions.push_back({22, QStringLiteral("boolean"), QStringLiteral("hard"),
                             QStringLiteral("The river Aln has %1 bridges.").arg(k * 7), QStringLiteral("False"),
                             {QStringLiteral("True")}});
}

TestCertificate MakeTestCertificate()
{
    TestCertificate made;
    QTemporaryDir dir;
    if (!dir.isValid())
        return made;
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so it can be read back below without one. The
    // alternative names cover both hosts that Base() uses. The folder is deleted on return, and
    // the certificate and key live on in memory only.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=localhost"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"),
                   QStringLiteral("-keyout"), dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                   dir.filePath(QStringLiteral("cert.pem"))});
    // Also covers a machine without the openssl program, where waitForFinished returns false. The
    // caller then gets a null certificate and key and has to check for that.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return made;
    QFile cert(dir.filePath(QStringLiteral("cert.pem"))), key(dir.filePath(QStringLiteral("key.pem")));
    if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return made;
    made.certificate = QSslCertificate(cert.readAll(), QSsl::Pem);
    // The algorithm named here has to match the "ec" passed to -newkey above.
    made.key = QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem);
    return made;
}

// Changes the process-wide default, so it must exist before the client takes its TLS configuration
// from there. Guards that overlap must be destroyed in reverse order, because each puts back the
// list it found.
TrustedCertificate::TrustedCertificate(const QSslCertificate& certificate)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    previous_ = configuration.caCertificates();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

TrustedCertificate::~TrustedCertificate()
{
    // Starts from the current default and replaces just the authorities, so other settings changed
    // in the meantime survive.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(previous_);
    QSslConfiguration::setDefaultConfiguration(configuration);
}
