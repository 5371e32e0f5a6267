#include "sound/SdlSoundPlayer.h"

#include <QFile>
#include <QFileInfo>

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {

struct FreeWav {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

// A decoded WAV file in its own sample format; SDL converts it if the sound card wants another.
struct Clip {
    SDL_AudioSpec spec {};
    std::unique_ptr<Uint8, FreeWav> data;
    Uint32 size = 0;

    std::chrono::milliseconds duration() const
    {
        const auto bytesPerSecond = std::int64_t { spec.freq } * spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8;
        return std::chrono::milliseconds { size * std::int64_t { 1000 } / bytesPerSecond };
    }
};

// A bare name means the current folder, as for any file a program opens; the game's own sounds are the fallback.
QString resolved(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.isAbsolute() || info.exists() ? fileName : SoundFolder() + fileName;
}

std::optional<Clip> loadClip(const QString& path)
{
    Clip clip;
    Uint8* buffer = nullptr;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &clip.spec, &buffer, &clip.size))
        return std::nullopt;
    clip.data.reset(buffer);
    const Uint32 frameSize = SDL_AUDIO_BITSIZE(clip.spec.format) / 8 * clip.spec.channels;
    if (frameSize == 0 || clip.spec.freq <= 0)
        return std::nullopt;
    clip.size -= clip.size % frameSize;
    if (clip.size == 0)
        return std::nullopt;
    // SDL's default of 4096 frames would let a synchronous click overrun by a fifth of a second;
    // about 20 ms per device buffer keeps the wait close to the sound's own length.
    const auto framesFor20ms = static_cast<unsigned>(clip.spec.freq / 50);
    clip.spec.samples = static_cast<Uint16>(std::clamp(std::bit_ceil(framesFor20ms), 256U, 8192U));
    return clip;
}

} // namespace

struct SdlSoundPlayer::Engine {
    struct Request {
        std::uint64_t id = 0;
        Clip clip;
        bool looping = false;
    };

    // SDL's hint list is not thread-safe: setting SDL up or down rewrites it while SDL_LoadWAV reads it.
    std::mutex sdlSetup;

    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t latestId = 0;
    std::uint64_t endedId = 0;
    std::optional<Request> next;
    Request current;
    Uint32 position = 0;
    Uint8 silence = 0;
    bool quitting = false;

    // Touched by the worker thread alone.
    bool initialised = false;
    bool audioReady = false;
    SDL_AudioDeviceID device = 0;

    std::thread worker;

    void run();
    void closeDevice(std::unique_lock<std::mutex>& lock);
    void start(std::unique_lock<std::mutex>& lock);
    SDL_AudioDeviceID openDevice(const SDL_AudioSpec& wanted, SDL_AudioSpec& obtained);
    void end(std::uint64_t id);
    static void SDLCALL feed(void* engine, Uint8* stream, int length);
};

void SdlSoundPlayer::Engine::run()
{
    {
        const std::lock_guard setup(sdlSetup);
        // SDL would otherwise catch Ctrl+C and turn it into a quit event nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    audioReady = initialised;
    std::unique_lock lock(mutex);
    while (!quitting) {
        changed.wait(lock, [this] { return quitting || next || (device != 0 && endedId >= current.id); });
        if (device != 0)
            closeDevice(lock);
        if (next && !quitting)
            start(lock);
    }
    lock.unlock();
    if (initialised) {
        const std::lock_guard setup(sdlSetup);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The worker is not an SDL thread, so SDL would not free its error buffer on its own.
    SDL_TLSCleanup();
}

void SdlSoundPlayer::Engine::closeDevice(std::unique_lock<std::mutex>& lock)
{
    current = {};
    const auto closing = std::exchange(device, 0);
    // Closing joins SDL's audio thread, whose callback takes our mutex.
    lock.unlock();
    SDL_CloseAudioDevice(closing);
    lock.lock();
}

void SdlSoundPlayer::Engine::start(std::unique_lock<std::mutex>& lock)
{
    current = std::move(*next);
    next.reset();
    position = 0;
    SDL_AudioSpec wanted = current.clip.spec;
    wanted.callback = &Engine::feed;
    wanted.userdata = this;
    lock.unlock();
    SDL_AudioSpec obtained {};
    device = audioReady ? openDevice(wanted, obtained) : 0;
    lock.lock();
    if (device == 0) {
        end(current.id);
        current = {};
        return;
    }
    silence = obtained.silence;
    lock.unlock();
    SDL_PauseAudioDevice(device, 0);
    lock.lock();
}

SDL_AudioDeviceID SdlSoundPlayer::Engine::openDevice(const SDL_AudioSpec& wanted, SDL_AudioSpec& obtained)
{
    const auto opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (opened != 0 || std::strcmp(SDL_GetCurrentAudioDriver(), "dummy") == 0)
        return opened;
    // No sound card: the dummy driver plays unheard but in real time, so the game keeps its rhythm.
    const std::lock_guard setup(sdlSetup);
    audioReady = SDL_AudioInit("dummy") == 0;
    return audioReady ? SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0) : 0;
}

void SdlSoundPlayer::Engine::end(std::uint64_t id)
{
    endedId = std::max(endedId, id);
    changed.notify_all();
}

void SDLCALL SdlSoundPlayer::Engine::feed(void* engine, Uint8* stream, int length)
{
    auto& self = *static_cast<Engine*>(engine);
    const std::lock_guard lock(self.mutex);
    const Request& sound = self.current;
    auto left = static_cast<Uint32>(length);
    if (sound.id == self.latestId && self.endedId < sound.id) {
        // The device asks for more after the last bytes went out, so they have been heard.
        if (self.position == sound.clip.size)
            self.end(sound.id);
        while (left > 0 && self.position < sound.clip.size) {
            const Uint32 count = std::min(left, sound.clip.size - self.position);
            std::memcpy(stream, sound.clip.data.get() + self.position, count);
            stream += count;
            left -= count;
            self.position += count;
            if (sound.looping && self.position == sound.clip.size)
                self.position = 0;
        }
    }
    std::memset(stream, self.silence, left);
}

SdlSoundPlayer::SdlSoundPlayer()
    : engine(std::make_unique<Engine>())
{
    engine->worker = std::thread(&Engine::run, engine.get());
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    {
        const std::lock_guard lock(engine->mutex);
        engine->quitting = true;
    }
    engine->changed.notify_all();
    engine->worker.join();
}

void SdlSoundPlayer::play(const QString& fileName, Mode mode)
{
    std::optional<Clip> clip;
    if (!fileName.isEmpty()) {
        // Decoding here rather than on the worker lets a broken file return at once, whatever is playing.
        const std::lock_guard setup(engine->sdlSetup);
        clip = loadClip(resolved(fileName));
    }
    const auto waitAtMost = clip ? clip->duration() + std::chrono::seconds { 1 } : std::chrono::milliseconds {};

    std::unique_lock lock(engine->mutex);
    const auto id = ++engine->latestId;
    if (clip) {
        engine->next = Engine::Request { id, std::move(*clip), mode == Mode::Looping };
    } else {
        engine->next.reset();
        engine->endedId = id;
    }
    engine->changed.notify_all();
    if (mode == Mode::Synchronous) {
        // The bound keeps the board responsive even if a sound card stops asking for data.
        engine->changed.wait_for(lock, waitAtMost, [&] { return engine->endedId >= id || engine->latestId != id; });
    }
}

bool SdlSoundPlayer::isPlaying() const
{
    const std::lock_guard lock(engine->mutex);
    return engine->endedId < engine->latestId;
}
