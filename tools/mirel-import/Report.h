#pragma once

#include <QCoreApplication>
#include <QString>

// What mirel-import's own reporting shares: its texts' translation context, its prefix and where a finding is.

struct ImportReport {
    Q_DECLARE_TR_FUNCTIONS(ImportReport)
};

// In front of what the command says of itself rather than of a line of an input.
inline QString ToolSays(const QString& text) { return QStringLiteral("mirel-import: ") + text; }
inline QString ToolSays(const QString& file, const QString& text)
{
    return QStringLiteral("mirel-import: ") + file + QStringLiteral(": ") + text;
}

// "FILE:LINE: message", or "FILE: message" for the file as a whole.
inline QString FindingAt(const QString& file, qint64 line, const QString& message)
{
    return line > 0 ? file + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ") + message
                    : file + QStringLiteral(": ") + message;
}
