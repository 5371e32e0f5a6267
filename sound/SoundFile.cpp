#include "SoundFile.h"

#include "RegularFile.h"
#include "SoundPlayer.h"

#include <QFileInfo>

#include <utility>

namespace {

// A larger file is no sound effect, and reading it would hold up the board.
constexpr qint64 LargestFile = 16 * 1024 * 1024;

} // namespace

QString soundFilePath(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.isAbsolute() || info.exists() ? fileName : SoundFolder() + fileName;
}

std::optional<PcmSound> loadSound(const QString& path)
{
    FileContents file = readRegularFile(path, LargestFile);
    if (file.outcome != FileContents::Outcome::Read)
        return std::nullopt;
    return parseWave(std::move(file.bytes));
}
