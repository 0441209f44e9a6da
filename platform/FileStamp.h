#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file looked like at one moment: whether it was there, its size, its last change and a digest of its
// contents. An editor keeps the stamp of what it opened or last saved, and looks again before it writes, so that it
// never overwrites a change another program made in the meantime without asking.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray digest;  // SHA-256 of the contents; empty when the file could not be read

    // Whether the contents are the same: a file touched without a change in its bytes is the same file, and one whose
    // bytes could not be read is never taken for the same.
    bool SameContents(const FileStamp& other) const;
};

// The stamp of the file now, read through the program's own opening rule (OpenRegularFile): a folder, a FIFO or a
// device is stamped as there but unreadable.
FileStamp StampOf(const QString& path);
