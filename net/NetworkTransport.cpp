#include "net/NetworkTransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

// The sentences are the fetch's own (context TriviaFetch), translated with its other texts.

namespace {
// The proxies the system is set up with, asked for each request, for these requests only.
class SystemProxies final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

// Qt's own description of a fault, made to end a sentence of ours.
QString Clause(QString text)
{
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

class NetworkTransport final : public TriviaTransport {
public:
    NetworkTransport()
    {
        network_ = new QNetworkAccessManager(&owner_);
        network_->setProxyFactory(new SystemProxies);
        // Every answer is read once; nothing of it is kept for later requests.
        network_->setCookieJar(nullptr);
    }
    ~NetworkTransport() override { Abort(); }

    void Get(const QUrl& url, qint64 budget, std::function<void(const TriviaAnswer&)> done) override
    {
        Abort();
        done_ = std::move(done);
        budget_ = budget;
        host_ = url.host();
        if (url.scheme() == QLatin1String("https") && !QSslSocket::supportsSsl()) {
            TriviaAnswer answer;
            answer.fault = TriviaAnswer::Fault::Failed;
            answer.error = QCoreApplication::translate("TriviaFetch", "Secure connections cannot be made: Qt's TLS support (its OpenSSL plugin and library) "
                              "is not installed.");
            // From the event loop, as every answer comes; a new Get or Abort before it stops it.
            pending_ = new QObject(&owner_);
            QTimer::singleShot(0, pending_, [this, answer] { Finish(answer); });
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
        tooLarge_ = false;
        tlsError_.clear();
        QNetworkReply* reply = network_->get(request);
        reply_ = reply;
        const auto tooLarge = [this, reply] {
            tooLarge_ = true;
            reply->abort();
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &owner_, [this, reply, tooLarge] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > budget_)
                tooLarge();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &owner_, [this, reply, tooLarge] {
            body_ += reply->read(budget_ + 1 - body_.size());
            if (body_.size() > budget_)
                tooLarge();
        });
        QObject::connect(reply, &QNetworkReply::sslErrors, &owner_, [this](const QList<QSslError>& errors) {
            if (!errors.isEmpty() && tlsError_.isEmpty())
                tlsError_ = errors.front().errorString();
        });
        QObject::connect(reply, &QNetworkReply::finished, &owner_, [this, reply] { Received(reply); });
    }

    void Abort() override
    {
        done_ = nullptr;
        delete pending_;
        if (QNetworkReply* reply = reply_) {
            reply_ = nullptr;
            reply->disconnect(&owner_);
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    void Received(QNetworkReply* reply)
    {
        if (reply != reply_)
            return;
        reply_ = nullptr;
        reply->disconnect(&owner_);
        reply->deleteLater();
        TriviaAnswer answer;
        if (!tooLarge_) {
            body_ += reply->read(budget_ + 1 - body_.size());
            tooLarge_ = body_.size() > budget_;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        const bool redirectRefused =
            error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError;
        if (tooLarge_) {
            answer.fault = TriviaAnswer::Fault::TooLarge;
        } else if (error == QNetworkReply::TimeoutError) {
            answer.fault = TriviaAnswer::Fault::TimedOut;
        } else if (!redirectRefused && status.isValid() && status.toInt() != 200) {
            answer.fault = TriviaAnswer::Fault::Status;
            answer.status = status.toInt();
        } else if (error != QNetworkReply::NoError) {
            answer.fault = TriviaAnswer::Fault::Failed;
            answer.error = NetworkError(reply);
        } else {
            answer.body = std::move(body_);
        }
        body_.clear();
        Finish(answer);
    }

    void Finish(const TriviaAnswer& answer)
    {
        if (pending_) {
            pending_->deleteLater();
            pending_ = nullptr;
        }
        // The caller may start the next request from within; the one that has ended is done with first.
        const auto done = std::move(done_);
        done_ = nullptr;
        if (done)
            done(answer);
    }

    QString NetworkError(QNetworkReply* reply) const
    {
        switch (reply->error()) {
        case QNetworkReply::ConnectionRefusedError:
            //: %1 is the service's host name, as opentdb.com.
            return QCoreApplication::translate("TriviaFetch", "The trivia service at %1 refused the connection.")
                .arg(host_);
        case QNetworkReply::HostNotFoundError:
            //: %1 is the service's host name, as opentdb.com.
            return QCoreApplication::translate(
                       "TriviaFetch",
                       "The name %1 was not found: the computer may have no network, or no name service answers.")
                .arg(host_);
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
            return QCoreApplication::translate("TriviaFetch", "No network can be reached: the computer seems to be offline.");
        case QNetworkReply::RemoteHostClosedError:
            //: %1 is the service's host name, as opentdb.com.
            return QCoreApplication::translate("TriviaFetch",
                                               "The trivia service at %1 closed the connection before it answered.")
                .arg(host_);
        case QNetworkReply::SslHandshakeFailedError:
            //: %1 is the service's host name, %2 why the connection failed, in Qt's words.
            return QCoreApplication::translate("TriviaFetch", "The secure connection to %1 failed: %2.")
                .arg(host_, Clause(tlsError_.isEmpty() ? reply->errorString() : tlsError_));
        case QNetworkReply::InsecureRedirectError:
            return QCoreApplication::translate("TriviaFetch", "The trivia service sent the request on to an address that is not secure (from https to http), "
                      "which is not followed.");
        case QNetworkReply::TooManyRedirectsError:
            return QCoreApplication::translate("TriviaFetch", "The trivia service sent the request on from one address to the next too many times.");
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
        case QNetworkReply::UnknownProxyError:
            //: %1 says why, in Qt's words.
            return QCoreApplication::translate("TriviaFetch", "The network's proxy could not be used: %1.")
                .arg(Clause(reply->errorString()));
        default:
            //: %1 says why, in Qt's words.
            return QCoreApplication::translate("TriviaFetch", "The request to the trivia service failed: %1.")
                .arg(Clause(reply->errorString()));
        }
    }

    QObject owner_;  // parent of the network's objects, and the receiver of their signals
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QPointer<QObject> pending_;  // an answer known at once, on its way through the event loop
    std::function<void(const TriviaAnswer&)> done_;
    QByteArray body_;
    qint64 budget_ = 0;
    bool tooLarge_ = false;
    QString tlsError_;
    QString host_;
};
}  // namespace

std::unique_ptr<TriviaTransport> MakeNetworkTransport() { return std::make_unique<NetworkTransport>(); }
