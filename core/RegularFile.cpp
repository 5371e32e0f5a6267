#include "RegularFile.h"

#ifdef Q_OS_UNIX
#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileContents readRegularFile(const QString& path, qint64 maxSize)
{
    // Opening a pipe for reading would wait for a writer; without blocking it returns at once, and fstat() tells.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileContents::Outcome::Missing : FileContents::Outcome::Refused,
                {}};
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxSize)
        return {};
    // What fstat() measured is all that is read, should the file grow meanwhile.
    QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (count > 0)
            filled += count;
        else if (count == 0)
            break;
        else if (errno != EINTR)
            return {};
    }
    bytes.truncate(filled);
    return {FileContents::Outcome::Read, bytes};
}
#else
#include <QFile>
#include <QFileInfo>

// Windows has no pipes or devices among ordinary paths, so a size check beforehand is enough.
FileContents readRegularFile(const QString& path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {FileContents::Outcome::Missing, {}};
    QFile file(path);
    if (!info.isFile() || info.size() > maxSize || !file.open(QIODevice::ReadOnly))
        return {};
    return {FileContents::Outcome::Read, file.read(maxSize)};
}
#endif
