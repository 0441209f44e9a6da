#pragma once

// Files that are no regular files, made in a test's folder, and how much this process has read from files.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// A FIFO at `path`; a reader that opened it would wait for a writer for ever.
inline void MakeFifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

// Bytes this process has read from files so far (Linux).
inline qint64 BytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
