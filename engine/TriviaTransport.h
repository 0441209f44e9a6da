#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// How the trivia service is reached: one HTTP GET at a time. The code that speaks HTTP (and Qt Network, with the
// TLS and Kerberos libraries it brings) lives in a module of its own, loaded when questions are first fetched, so
// that the game loads no network code at start-up and pays nothing for it until a player asks.

struct TriviaAnswer {
    enum class Fault { None, TooLarge, TimedOut, Status, Failed };
    Fault fault = Fault::None;
    QByteArray body;  // the whole answer, when there is no fault
    int status = 0;   // the HTTP status, for Fault::Status
    QString error;    // one sentence that says why, for Fault::Failed
};

class TriviaTransport {
public:
    TriviaTransport() = default;
    TriviaTransport(const TriviaTransport&) = delete;
    TriviaTransport& operator=(const TriviaTransport&) = delete;
    virtual ~TriviaTransport() = default;

    // Asks for `url` with the system's proxies, certificates always checked, redirects followed only to an address
    // as safe. An answer of more than `budget` bytes is not read on (Fault::TooLarge). `done` is called once, from
    // the event loop, never from within Get, and never after Abort or a new Get.
    virtual void Get(const QUrl& url, qint64 budget, std::function<void(const TriviaAnswer&)> done) = 0;
    virtual void Abort() = 0;
};

using TriviaTransportMaker = std::unique_ptr<TriviaTransport> (*)();

// A program (or a test) that links the network code names its maker here; the game does not, and loads the module
// installed beside it instead (lib/quillimor/ beside the program's bin/).
void SetTriviaTransportMaker(TriviaTransportMaker maker);
// A transport from the maker named, or else from the module; nullptr, and `error` one sentence, when neither can.
std::unique_ptr<TriviaTransport> MakeTriviaTransport(QString& error);

// The module's one entry point, by this name.
#define MIREL_TRIVIA_TRANSPORT_ENTRY "MirelMakeTriviaTransport"
