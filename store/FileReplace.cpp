/*
 * Replaces a file's contents in one step: replaceFile writes the new bytes to a uniquely named
 * copy beside the resolved target, gives it the target's permission bits, writes, syncs and closes
 * it, renames it over the target, then syncs the folder. Every call that can fail goes through a
 * FileCalls table, systemFileCalls() by default. removeLeftoverCopies finds stale copies by the
 * same naming and deletes them.
 */
#include "FileReplace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const FileCalls& systemFileCalls()
{
    static const FileCalls calls {
        [](QByteArray& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); },
        [](int fd, const char* data, unsigned long size) { return static_cast<long>(::write(fd, data, size)); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return std::rename(from, to); },
    };
    return calls;
}

namespace {

QString replacedPath(const QString& path)
{
    // canonicalFilePath() is empty when the file does not exist yet, so a first save falls back to
    // the absolute path.
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? QFileInfo(path).absoluteFilePath() : target;
}

bool writeAll(const FileCalls& calls, int fd, QByteArrayView contents)
{
    qsizetype written = 0;
    while (written < contents.size()) {
        const long count =
            calls.write(fd, contents.data() + written, static_cast<unsigned long>(contents.size() - written));
        // An interrupted write retries the same range without advancing.
        if (count < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would never end the loop: a full disk says so either way.
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

bool syncFolder(const FileCalls& calls, const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = calls.sync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool replaceFile(const QString& path, QByteArrayView contents, const FileCalls& calls)
{
    const QString target = replacedPath(path);
    const QByteArray targetName = QFile::encodeName(target);
    QByteArray copyName = targetName + ".XXXXXX";
    const int fd = calls.createTemporary(copyName);
    if (fd < 0)
        return false;
    struct stat status { };
    // When the target cannot be stat'ed (for example on a first save), the copy keeps the 0600
    // mode mkostemp gives it; otherwise it takes the target's mode bits, special bits included.
    const bool written = (::stat(targetName.constData(), &status) != 0 || ::fchmod(fd, status.st_mode & 07777) == 0)
        && writeAll(calls, fd, contents) && calls.sync(fd) == 0;
    // Some file systems report a failed write only when the file is closed.
    const bool closed = calls.close(fd) == 0;
    // The rename runs only after a good write and close; any failure here removes the copy.
    if (!written || !closed || calls.rename(copyName.constData(), targetName.constData()) != 0) {
        ::unlink(copyName.constData());
        return false;
    }
    return syncFolder(calls, QFileInfo(target).absolutePath());
}

void removeLeftoverCopies(const QString& path, std::chrono::seconds maxAge)
{
    const QFileInfo target(replacedPath(path));
    // For "scores.ini" this matches "scores.ini.a1B2c3"; the glob below takes any six characters,
    // and this narrows them to letters and digits.
    const QRegularExpression copyName(QRegularExpression::anchoredPattern(QRegularExpression::escape(target.fileName())
                                                                          + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-maxAge.count());
    const QFileInfoList copies =
        target.dir().entryInfoList({target.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& copy : copies) {
        // Links are left in place even when their names match.
        if (!copy.isSymLink() && copyName.match(copy.fileName()).hasMatch() && copy.lastModified() < oldest)
            QFile::remove(copy.absoluteFilePath());
    }
}
