#include "OpenedFile.h"

#include <QDir>

#include <windows.h>

namespace {

HANDLE handleOf(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

OpenedFile::OpenedFile(const QString& path)
{
    // Opening a named pipe or a device such as CON returns at once, but reading one may wait for good; what lies on a
    // disk is told by its handle. A folder does not open at all without backup semantics.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                    GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        opening_ = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileContents::Outcome::Missing
                                                                                  : FileContents::Outcome::Refused;
        return;
    }
    handle_ = reinterpret_cast<qintptr>(file);
    opening_ = FileContents::Outcome::Read;
}

OpenedFile::~OpenedFile()
{
    if (handle_ != -1)
        CloseHandle(handleOf(handle_));
}

std::optional<qint64> OpenedFile::regularSize() const
{
    BY_HANDLE_FILE_INFORMATION information {};
    LARGE_INTEGER size {};
    if (GetFileType(handleOf(handle_)) != FILE_TYPE_DISK || !GetFileInformationByHandle(handleOf(handle_), &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !GetFileSizeEx(handleOf(handle_), &size))
        return std::nullopt;
    return size.QuadPart;
}

qint64 OpenedFile::read(char* data, qint64 size)
{
    DWORD count = 0;
    if (!ReadFile(handleOf(handle_), data, static_cast<DWORD>(size), &count, nullptr))
        return -1;
    return count;
}
