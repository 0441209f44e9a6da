// The made-up trivia service of TriviaServer.h as a program of its own, for tests that drive the real game:
//     trivia_server [--tls]
// It serves SampleBank on a free local port (over TLS with a fresh self-signed certificate, which no client trusts,
// with --tls), prints its base address as its first line, then one line for each thing that happens:
// "answered SCRIPT", "tls handshake", "tls error: TEXT". It runs until it is ended.

#include "support/TriviaServer.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
void Say(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool tls = app.arguments().contains(QStringLiteral("--tls"));
    TriviaServer server;
    server.SampleBank();
    bool listening = false;
    if (tls) {
        const TestCertificate made = MakeTestCertificate();
        if (made.certificate.isNull() || made.key.isNull()) {
            std::fprintf(stderr, "trivia_server: no certificate could be made (is openssl installed?)\n");
            return 1;
        }
        listening = server.Listen(made.certificate, made.key);
    } else {
        listening = server.Listen();
    }
    if (!listening) {
        std::fprintf(stderr, "trivia_server: cannot listen on a local port\n");
        return 1;
    }
    Say(server.Base().toString());
    QObject::connect(&server, &TriviaServer::requestAnswered, [](const QString& script) { Say("answered " + script); });
    // The counts and errors of TLS grow as handshakes go; each new one is told once.
    int handshakes = 0;
    qsizetype errors = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (; handshakes < server.tlsHandshakes; ++handshakes)
            Say(QStringLiteral("tls handshake"));
        for (; errors < server.tlsErrors.size(); ++errors)
            Say(QStringLiteral("tls error: ") + server.tlsErrors[errors]);
    });
    watch.start(50);
    return app.exec();
}
