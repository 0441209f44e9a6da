#pragma once

// Ways to make a write fail, whoever runs the test.

#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a file or a folder read-only for as long as it lives: nothing may change the file, and no file may be added
// to the folder or taken from it. For root, whom permissions do not stop, it is marked immutable; for anyone else
// its write permissions are taken away. Active() is false when neither works here (a file system without the mark).
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(const QString& path) : name_(QFile::encodeName(path))
    {
        struct stat info {};
        if (::stat(name_.constData(), &info) != 0)
            return;
        mode_ = info.st_mode & 07777;
        if (::geteuid() != 0) {
            chmodded_ = ::chmod(name_.constData(), mode_ & ~mode_t(0222)) == 0;
            return;
        }
        fd_ = ::open(name_.constData(), O_RDONLY | O_NONBLOCK);
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0) {
            int locked = flags_ | FS_IMMUTABLE_FL;
            immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &locked) == 0;
        }
    }
    ~ReadOnlyPath()
    {
        if (immutable_)
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        if (fd_ >= 0)
            ::close(fd_);
        if (chmodded_)
            ::chmod(name_.constData(), mode_);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;
    bool Active() const { return immutable_ || chmodded_; }

private:
    QByteArray name_;
    int fd_ = -1;
    int flags_ = 0;
    mode_t mode_ = 0;
    bool immutable_ = false;
    bool chmodded_ = false;
};

// Lets this process write files of at most `bytes`; a longer write fails part way, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};
