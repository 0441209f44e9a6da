#pragma once

// Collects everything Qt would print on the console while it lives, so that a test can say nothing was printed.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ConsoleWatch {
public:
    ConsoleWatch() { previous_ = qInstallMessageHandler(&Note); Seen().clear(); }
    ~ConsoleWatch() { qInstallMessageHandler(previous_); }
    ConsoleWatch(const ConsoleWatch&) = delete;
    ConsoleWatch& operator=(const ConsoleWatch&) = delete;
    static QStringList& Seen()
    {
        static QStringList seen;
        return seen;
    }

private:
    static void Note(QtMsgType, const QMessageLogContext&, const QString& text) { Seen() << text; }
    QtMessageHandler previous_ = nullptr;
};
