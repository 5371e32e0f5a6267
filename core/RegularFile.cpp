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
#include <QDir>
#include <QScopeGuard>

#include <windows.h>

FileContents readRegularFile(const QString& path, qint64 maxSize)
{
    // Opening a named pipe or a device such as CON returns at once, but reading one may wait for good; what lies on a
    // disk is told by its handle. A folder does not open at all without backup semantics.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                    GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return {error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileContents::Outcome::Missing
                                                                               : FileContents::Outcome::Refused,
                {}};
    }
    const auto closeFile = qScopeGuard([file] { CloseHandle(file); });
    BY_HANDLE_FILE_INFORMATION information {};
    LARGE_INTEGER size {};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !GetFileSizeEx(file, &size)
        || size.QuadPart > maxSize)
        return {};
    // What was measured is all that is read, should the file grow meanwhile.
    QByteArray bytes(static_cast<qsizetype>(size.QuadPart), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        DWORD count = 0;
        if (!ReadFile(file, bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &count, nullptr))
            return {};
        if (count == 0)
            break;
        filled += count;
    }
    bytes.truncate(filled);
    return {FileContents::Outcome::Read, bytes};
}
#endif
