#pragma once

// A small HTTP server on a local port that answers as the Open Trivia Database does: its categories, its counts, its
// session tokens and its questions (in base64 when asked), with response codes 1 to 4 where the service gives them.
// Tests can put answers of their own in front of the service's: another response code, a status, a redirect, a body
// that is broken, too large or never ends. Over TLS with a certificate of its own (MakeTestCertificate). The real
// QNetworkAccessManager talks to it over the socket, in the test's process or in the game's (trivia_server, the
// program around it).

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <deque>
#include <map>
#include <set>
#include <vector>

class QTcpServer;
class QTcpSocket;

class TriviaServer final : public QObject {
    Q_OBJECT
public:
    struct Category {
        int id = 0;
        QString name;
    };
    struct Question {
        int category = 0;  // a Category's id
        QString type;      // "multiple" or "boolean"
        QString difficulty;  // "easy", "medium" or "hard"
        QString question;
        QString correct;
        QStringList incorrect;
    };

    // An answer of the test's own for the next request of one script, instead of the service's.
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray headers;        // more header lines, each ended by CR LF
        bool hang = false;         // sends the headers and part of the body, then nothing, for ever
        qint64 streamBytes = 0;    // a body of this many bytes with no length given, sent in pieces
        bool service = false;      // the service's own answer, for a script whose later requests have others
    };
    static Answer Service();
    static Answer Code(int responseCode);                  // {"response_code": C, "results": []}
    static Answer Status(int status);                       // an HTTP status with a short body
    static Answer Body(const QByteArray& body);             // status 200 with this body
    static Answer Hang();
    static Answer Stream(qint64 bytes);
    static Answer Redirect(const QUrl& to);

    explicit TriviaServer(QObject* parent = nullptr);
    ~TriviaServer() override;

    // Listens on 127.0.0.1 at a free port; with a certificate and key, speaks TLS only.
    bool Listen();
    bool Listen(const QSslCertificate& certificate, const QSslKey& key);
    void Close();  // no longer listens; its port refuses connections
    // http://127.0.0.1:PORT, or https://localhost:PORT over TLS (the name the certificate is made for).
    QUrl Base() const;

    // The service's data. SampleBank fills them with made-up questions: 4 categories, 60 questions in "General
    // Knowledge" (id 9) of both types and every difficulty, with non-ASCII text and HTML in some.
    std::vector<Category> categories;
    std::vector<Question> questions;
    void SampleBank();

    // Answers for the next requests of a script ("api.php", "api_token.php", ...), first in, first out.
    void Script(const QString& script, const Answer& answer) { scripted_[script].push_back(answer); }

    struct Request {
        QString script;  // "api.php"
        QUrlQuery query;
        qint64 atMs = 0;  // when it arrived, since the server began listening
    };
    std::vector<Request> requests;
    std::vector<Request> RequestsOf(const QString& script) const;  // those of one script, in order
    int connections = 0;   // connections opened
    int closedEarly = 0;   // connections the client closed before the answer was complete
    int tlsHandshakes = 0; // TLS handshakes a client began
    QStringList tlsErrors; // what went wrong in them, in Qt's words

    // Runs the event loop until `done` holds or `ms` have passed; false on the time-out.
    template <typename Done>
    static bool WaitFor(Done done, int ms = 10000);

signals:
    void requestAnswered(const QString& script);

private:
    void Accept(QTcpSocket* socket);
    void Serve(QTcpSocket* socket, const QByteArray& request);
    void Send(QTcpSocket* socket, const Answer& answer);
    Answer ServiceAnswer(const Request& request);
    QByteArray Questions(const QUrlQuery& query);

    QTcpServer* server_ = nullptr;
    bool tls_ = false;
    QElapsedTimer clock_;
    std::map<QString, std::deque<Answer>> scripted_;
    std::map<QString, std::set<size_t>> tokens_;  // token -> the questions it has been given
    int nextToken_ = 1;
};

// A self-signed certificate for "localhost" and 127.0.0.1 with its key, made by the openssl program; null ones when
// it cannot be made.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
};
TestCertificate MakeTestCertificate();

// Trusts a certificate in this process, as a certificate authority would be trusted, for as long as it lives.
class TrustedCertificate {
public:
    explicit TrustedCertificate(const QSslCertificate& certificate);
    ~TrustedCertificate();
    TrustedCertificate(const TrustedCertificate&) = delete;
    TrustedCertificate& operator=(const TrustedCertificate&) = delete;

private:
    QList<QSslCertificate> previous_;
};

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

template <typename Done>
bool TriviaServer::WaitFor(Done done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Sleeps until an event comes, or 10 ms at most, instead of spinning.
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}
