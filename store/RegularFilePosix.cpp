/*
 * Implements OpenedFile on POSIX descriptors: the constructor opens once and records the outcome,
 * regularSize() asks fstat() about the open descriptor, and read() repeats a read a signal
 * interrupted.
 */
#include "OpenedFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OpenedFile::OpenedFile(const QString& path)
{
    // Opening a pipe for reading would wait for a writer; without blocking it returns at once, and fstat() tells.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A missing entry or a path part that is no folder counts as Missing; any other error,
        // such as a lack of permission, is Refused.
        opening_ =
            errno == ENOENT || errno == ENOTDIR ? FileContents::Outcome::Missing : FileContents::Outcome::Refused;
        return;
    }
    handle_ = fd;
    opening_ = FileContents::Outcome::Read;
}

OpenedFile::~OpenedFile()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
}

std::optional<qint64> OpenedFile::regularSize() const
{
    struct stat status { };
    // fstat() on the descriptor checks the very file that will be read, even if the path is
    // replaced after opening.
    if (::fstat(static_cast<int>(handle_), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

qint64 OpenedFile::read(char* data, qint64 size)
{
    for (;;) {
        const ssize_t count = ::read(static_cast<int>(handle_), data, static_cast<size_t>(size));
        // A read interrupted by a signal is retried; any other error gives -1, and 0 is the end of
        // the file.
        if (count >= 0 || errno != EINTR)
            return count;
    }
}
