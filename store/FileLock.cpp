#include "FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileLock::FileLock(const QString& path)
{
    // Read-only is enough for a lock, so a lock file the player cannot write does not stand in the way.
    fd_ = ::open(QFile::encodeName(path).constData(),
                 O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return;
    struct stat status { };
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    int locked = 0;
    do
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    state_ = locked == 0 ? State::Locked : errno == EWOULDBLOCK ? State::Held : State::Refused;
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}
