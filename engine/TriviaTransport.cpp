#include "engine/TriviaTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {
TriviaTransportMaker linkedMaker = nullptr;

// The module's entry point: a new transport, owned by the caller.
using ModuleEntry = TriviaTransport* (*)();

// Loaded once, and kept for the rest of the run: transports made by it may live until the end.
ModuleEntry LoadModule(QString& error)
{
    static ModuleEntry entry = nullptr;
    static QString failure;
    if (entry || !failure.isEmpty()) {
        error = failure;
        return entry;
    }
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                         QStringLiteral("/../lib/quillimor/libmirel_network.so"));
    QLibrary library(path);
    entry = reinterpret_cast<ModuleEntry>(library.resolve(MIREL_TRIVIA_TRANSPORT_ENTRY));
    if (!entry) {
        //: %1 is the module's file, as /usr/lib/quillimor/libmirel_network.so.
        failure = QCoreApplication::translate("TriviaFetch", "The game's network part %1 could not be loaded: reinstall "
                                                             "the game.")
                      .arg(path);
    }
    error = failure;
    return entry;
}
}  // namespace

void SetTriviaTransportMaker(TriviaTransportMaker maker) { linkedMaker = maker; }

std::unique_ptr<TriviaTransport> MakeTriviaTransport(QString& error)
{
    error.clear();
    if (linkedMaker)
        return linkedMaker();
    if (const ModuleEntry entry = LoadModule(error))
        return std::unique_ptr<TriviaTransport>(entry());
    return nullptr;
}
