/*
 * Reads a file whole through OpenedFile: it opens first, checks that the file is regular and
 * within maxSize, then reads until the measured size is filled.
 */
#include "RegularFile.h"

#include "OpenedFile.h"

FileContents readRegularFile(const QString& path, qint64 maxSize)
{
    OpenedFile file(path);
    if (file.opening() != FileContents::Outcome::Read)
        return {file.opening(), {}};
    const std::optional<qint64> size = file.regularSize();
    if (!size || *size > maxSize)
        return {};
    // What was measured is all that is read, should the file grow meanwhile.
    QByteArray bytes(static_cast<qsizetype>(*size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const qint64 count = file.read(bytes.data() + filled, bytes.size() - filled);
        if (count < 0)
            return {};
        if (count == 0)
            break;
        filled += count;
    }
    // A file that shrank ends early at a zero read: measured 100, got 60, so 60 bytes are kept.
    bytes.truncate(filled);
    return {FileContents::Outcome::Read, bytes};
}
