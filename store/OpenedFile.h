#pragma once

#include "RegularFile.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// A file opened for reading as readRegularFile() needs it, one implementation per platform: opening never waits for
// a pipe's writer or a device, and what lies behind the name is told before a byte is read.
class OpenedFile {
public:
    explicit OpenedFile(const QString& path);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    // Read when the file is open; otherwise whether the path leads nowhere or to something that cannot be opened.
    FileContents::Outcome opening() const { return opening_; }
    // The size of a regular file on a disk; nothing for a pipe, device, socket or folder.
    std::optional<qint64> regularSize() const;
    // Reads up to `size` bytes into `data`: how many came, 0 at the end of the file, -1 when reading failed.
    qint64 read(char* data, qint64 size);

private:
    // A descriptor or a handle, -1 when none was opened.
    qintptr handle_ = -1;
    FileContents::Outcome opening_ = FileContents::Outcome::Refused;
};
