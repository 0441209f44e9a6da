/*
 * Fills a file's stamp in stages, so that a failure on the way returns what is known by then with
 * an empty digest, which SameContents never takes for a match.
 */
#include "platform/FileStamp.h"

#include "platform/RegularFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

bool FileStamp::SameContents(const FileStamp& other) const
{
    if (exists != other.exists)
        return false;
    if (!exists)
        return true;
    return size == other.size && !digest.isEmpty() && digest == other.digest;
}

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
    const QFileInfo info(path);
    stamp.exists = !path.isEmpty() && info.exists();
    if (!stamp.exists)
        return stamp;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    QFile file;
    if (OpenRegularFile(path, file) != FileRefusal::None)
        return stamp;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return stamp;
    // Replaces the size looked up by path, since the file may have changed before it was opened.
    stamp.size = file.size();
    stamp.digest = hash.result();
    return stamp;
}
