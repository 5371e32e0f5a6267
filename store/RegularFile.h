#pragma once

#include <QByteArray>
#include <QString>

// What reading a file gave: its bytes, or why there are none.
struct FileContents {
    enum class Outcome { Read, Missing, Refused };

    Outcome outcome = Outcome::Refused;
    QByteArray bytes;
};

// Reads a file whole, following symlinks, when it is a regular file of at most maxSize bytes. Anything else (a pipe,
// device, socket or folder, or a file too large) is Refused without waiting for it: the file is opened without
// blocking and checked before a byte is read. A path that leads nowhere is Missing.
FileContents readRegularFile(const QString& path, qint64 maxSize);
