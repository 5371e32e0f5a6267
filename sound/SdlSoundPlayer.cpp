#include "SdlSoundPlayer.h"

#include "SoundFile.h"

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

// Long enough that a run of clicks finds SDL's audio still up, short enough that an idle game soon stops
// waking up for it.
constexpr std::chrono::seconds IdleBeforeAudioStops {2};

// SDL converts the samples when the sound card wants another format, so the file's own one is asked for.
SDL_AudioSpec deviceFormatFor(const PcmSound& sound)
{
    SDL_AudioSpec wanted {};
    wanted.freq = sound.rate;
    wanted.format = sound.sample == PcmSound::Sample::Unsigned8 ? AUDIO_U8 : AUDIO_S16LSB;
    wanted.channels = static_cast<Uint8>(sound.channels);
    // SDL's default of 4096 frames would let a synchronous click overrun by a fifth of a second;
    // about 20 ms per device buffer keeps the wait close to the sound's own length.
    const auto framesFor20ms = static_cast<unsigned>(sound.rate / 50);
    wanted.samples = static_cast<Uint16>(std::clamp(std::bit_ceil(framesFor20ms), 256U, 8192U));
    return wanted;
}

} // namespace

struct SdlSoundPlayer::Engine {
    struct Request {
        std::uint64_t id = 0;
        PcmSound sound;
        bool looping = false;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t latestId = 0;
    std::uint64_t endedId = 0;
    std::optional<Request> next;
    Request current;
    qsizetype position = 0;
    Uint8 silence = 0;
    bool quitting = false;
    // Written by the worker thread alone, under the mutex.
    bool audioStarted = false;

    // Touched by the worker thread alone.
    bool audioUnavailable = false;
    SDL_AudioDeviceID device = 0;

    std::thread worker;

    void run();
    void startAudio(std::unique_lock<std::mutex>& lock);
    void stopAudio(std::unique_lock<std::mutex>& lock);
    void closeDevice(std::unique_lock<std::mutex>& lock);
    void start(std::unique_lock<std::mutex>& lock);
    static SDL_AudioDeviceID openDevice(const SDL_AudioSpec& wanted, SDL_AudioSpec& obtained);
    void end(std::uint64_t id);
    void stop(std::uint64_t id);
    static void SDLCALL feed(void* engine, Uint8* stream, int length);
};

void SdlSoundPlayer::Engine::run()
{
    // SDL would otherwise catch Ctrl+C and turn it into a quit event nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const auto hasWork = [this] { return quitting || next || (device != 0 && endedId >= current.id); };
    std::unique_lock lock(mutex);
    while (!quitting) {
        if (audioStarted && device == 0) {
            // While SDL's audio is up, its ALSA driver wakes ten times a second to look for new sound cards.
            if (!changed.wait_for(lock, IdleBeforeAudioStops, hasWork)) {
                stopAudio(lock);
                continue;
            }
        } else {
            changed.wait(lock, hasWork);
        }
        if (device != 0)
            closeDevice(lock);
        if (next && !quitting)
            start(lock);
    }
    if (audioStarted)
        stopAudio(lock);
    lock.unlock();
    // The worker is not an SDL thread, so SDL would not free its error buffer on its own.
    SDL_TLSCleanup();
}

// SDL starts and stops with the mutex free: a slow sound server must not hold up play() on the UI thread.
void SdlSoundPlayer::Engine::startAudio(std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    lock.lock();
    audioStarted = started;
    // No driver at all will not appear while the game runs, and trying again would delay every click.
    audioUnavailable = !started;
}

void SdlSoundPlayer::Engine::stopAudio(std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    lock.lock();
    audioStarted = false;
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
    if (!audioStarted && !audioUnavailable)
        startAudio(lock);
    SDL_AudioSpec wanted = deviceFormatFor(current.sound);
    wanted.callback = &Engine::feed;
    wanted.userdata = this;
    const bool canOpen = audioStarted;
    lock.unlock();
    SDL_AudioSpec obtained {};
    device = canOpen ? openDevice(wanted, obtained) : 0;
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
    const char* driver = SDL_GetCurrentAudioDriver();
    if (opened != 0 || driver == nullptr || std::strcmp(driver, "dummy") == 0)
        return opened;
    // No sound card: the dummy driver plays unheard but in real time, so the game keeps its rhythm.
    // Stopping SDL's audio brings back the default driver, so a sound card plugged in meanwhile is found.
    return SDL_AudioInit("dummy") == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0) : 0;
}

void SdlSoundPlayer::Engine::end(std::uint64_t id)
{
    endedId = std::max(endedId, id);
    changed.notify_all();
}

// Ends a request whether or not the worker has started it: it then closes the device, or never opens one.
void SdlSoundPlayer::Engine::stop(std::uint64_t id)
{
    if (next && next->id == id)
        next.reset();
    end(id);
}

void SDLCALL SdlSoundPlayer::Engine::feed(void* engine, Uint8* stream, int length)
{
    auto& self = *static_cast<Engine*>(engine);
    const std::lock_guard lock(self.mutex);
    const Request& request = self.current;
    const QByteArray& frames = request.sound.frames;
    qsizetype left = length;
    if (request.id == self.latestId && self.endedId < request.id) {
        // The device asks for more after the last bytes went out, so they have been heard.
        if (self.position == frames.size())
            self.end(request.id);
        while (left > 0 && self.position < frames.size()) {
            const qsizetype count = std::min(left, frames.size() - self.position);
            std::memcpy(stream, frames.constData() + self.position, static_cast<std::size_t>(count));
            stream += count;
            left -= count;
            self.position += count;
            if (request.looping && self.position == frames.size())
                self.position = 0;
        }
    }
    std::memset(stream, self.silence, static_cast<std::size_t>(left));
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
    // Reading the file here rather than on the worker lets a broken one return at once, whatever is playing;
    // our own decoder keeps this thread clear of SDL, which the worker may be busy starting.
    std::optional<PcmSound> sound = fileName.isEmpty() ? std::nullopt : loadSound(soundFilePath(fileName));
    const auto waitAtMost = sound
        ? std::min<std::chrono::milliseconds>(sound->duration() + std::chrono::seconds {1}, LongestSynchronousWait)
        : std::chrono::milliseconds {};

    std::unique_lock lock(engine->mutex);
    const auto id = ++engine->latestId;
    if (sound) {
        engine->next = Engine::Request {id, std::move(*sound), mode == Mode::Looping};
    } else {
        engine->next.reset();
        engine->endedId = id;
    }
    engine->changed.notify_all();
    if (mode == Mode::Synchronous) {
        // The bound keeps the board responsive even if a sound card stops asking for data, or the sound is long.
        if (!engine->changed.wait_for(lock, waitAtMost,
                                      [&] { return engine->endedId >= id || engine->latestId != id; })) {
            engine->stop(id);
        }
    }
}

bool SdlSoundPlayer::isPlaying() const
{
    const std::lock_guard lock(engine->mutex);
    return engine->endedId < engine->latestId;
}

bool SdlSoundPlayer::audioStarted() const
{
    const std::lock_guard lock(engine->mutex);
    return engine->audioStarted;
}
