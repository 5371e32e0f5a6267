#include "WindowsSoundPlayer.h"

#include "PlatformSoundPlayer.h"
#include "SoundFile.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

// The device's own buffers still hold the end of a sound when its length has passed.
constexpr std::chrono::milliseconds DeviceLatency {100};

// PlaySoundW gets the whole path of the file that was read, since it would search other folders too.
QString absolutePath(const QString& fileName)
{
    return QDir::toNativeSeparators(QFileInfo(soundFilePath(fileName)).absoluteFilePath());
}

} // namespace

WindowsSoundPlayer::WindowsSoundPlayer()
    : WindowsSoundPlayer(
        [](const wchar_t* fileName, unsigned long flags) { return PlaySoundW(fileName, nullptr, flags) != FALSE; })
{
}

WindowsSoundPlayer::WindowsSoundPlayer(SoundCall call)
    : call_(std::move(call))
{
}

WindowsSoundPlayer::~WindowsSoundPlayer()
{
    if (started_)
        stop();
}

void WindowsSoundPlayer::play(const QString& fileName, Mode mode)
{
    const QString path = fileName.isEmpty() ? QString() : absolutePath(fileName);
    const std::optional<PcmSound> sound = path.isEmpty() ? std::nullopt : loadSound(path);
    if (!sound) {
        stop();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now()
        + std::min<std::chrono::milliseconds>(sound->duration() + DeviceLatency, LongestSynchronousWait);
    const unsigned long flags = SND_FILENAME | SND_NODEFAULT | SND_ASYNC | (mode == Mode::Looping ? SND_LOOP : 0);
    started_ = call_(path.toStdWString().c_str(), flags);
    if (!started_ || mode != Mode::Synchronous)
        return;
    // Played synchronously, the sound could hold the board for as long as it lasts, or for good should the device
    // stop taking samples; played asynchronously, it is stopped on time.
    std::this_thread::sleep_until(deadline);
    stop();
}

void WindowsSoundPlayer::stop()
{
    call_(nullptr, 0);
    started_ = false;
}

PlatformSoundPlayer::PlatformSoundPlayer()
    : player_(std::make_unique<WindowsSoundPlayer>())
{
}
