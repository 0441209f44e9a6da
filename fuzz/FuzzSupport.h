#pragma once

// What the fuzz targets share: a private working directory made current while an input runs (the game opens its
// files by bare names there), writing the fuzzer's bytes as a file, a check that stops the run with a message, and a
// plain reading of the line rules to compare the readers with.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::fuzz::Fail(#cond, __FILE__, __LINE__))

// The working directory lives in memory when the machine offers it, so a run does not wear the disk.
inline const QString& WorkDir()
{
    static QTemporaryDir* dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        auto* d = QDir(shm).exists() ? new QTemporaryDir(shm + QStringLiteral("/mirel-fuzz-XXXXXX"))
                                     : new QTemporaryDir();
        if (!d->isValid())
            Fail("a working directory could be made", __FILE__, __LINE__);
        return d;
    }();
    static const QString path = dir->path();
    return path;
}

// The private directory is current only while one input runs: libFuzzer opens its corpus and artifact paths, which
// may be relative, between the runs.
class InWorkDir {
public:
    InWorkDir() : previous_(QDir::currentPath())
    {
        if (!QDir::setCurrent(WorkDir()))
            Fail("the working directory could be entered", __FILE__, __LINE__);
    }
    ~InWorkDir() { QDir::setCurrent(previous_); }
    InWorkDir(const InWorkDir&) = delete;
    InWorkDir& operator=(const InWorkDir&) = delete;

private:
    QString previous_;
};

inline void WriteFile(const QString& name, const uint8_t* data, size_t size)
{
    QFile file(QDir(WorkDir()).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        Fail("the input file could be written", __FILE__, __LINE__);
}

inline QByteArray ReadFile(const QString& name)
{
    QFile file(QDir(WorkDir()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a file as raw bytes, by the program's rules, written out as plainly as possible: CR LF or a CR alone
// ends a line, a lone LF stays, the last line needs no end, and a UTF-8 byte-order mark at the start is dropped.
inline std::vector<QByteArray> SplitLines(const uint8_t* data, size_t size)
{
    std::vector<QByteArray> lines;
    size_t i = 0;
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        i = 3;
    QByteArray current;
    bool open = false;  // bytes seen since the last line end
    for (; i < size; ++i) {
        if (data[i] == '\r') {
            lines.push_back(current);
            current.clear();
            open = false;
            if (i + 1 < size && data[i + 1] == '\n')
                ++i;
        } else {
            current.append(static_cast<char>(data[i]));
            open = true;
        }
    }
    if (open)
        lines.push_back(current);
    return lines;
}

}  // namespace fuzz
