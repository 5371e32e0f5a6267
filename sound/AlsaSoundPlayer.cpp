#include "AlsaSoundPlayer.h"

#include "PlatformSoundPlayer.h"
#include "SoundFile.h"

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Long enough that a run of clicks finds the device still open, short enough that an idle game soon lets go of it.
constexpr std::chrono::seconds IdleBeforeDeviceCloses {2};

// While a sound plays, the sound thread tops the device up every tick to a lead ahead of the clock: a new request
// cuts the playing sound within the lead, and the lead bridges a tick that comes late.
constexpr milliseconds Tick {20};
constexpr milliseconds Lead {100};
// The device's buffer, in ALSA's microseconds: room for the lead and a late tick or two.
constexpr unsigned BufferMicroseconds = 250'000;
// A device whose buffering lags a sound by more than this is waited for no longer.
constexpr milliseconds LongestDrain {500};
// What a synchronous caller allows the sound thread beyond the sound's end to say that it is over: a tick that comes
// late on a busy processor.
constexpr milliseconds Grace {50};
// How long quitting waits for the sound thread to let go of the device; a device that hangs is left to it.
constexpr milliseconds LongestQuit {500};

qsizetype frameCount(const PcmSound& sound)
{
    return sound.frames.size() / sound.frameSize();
}

qsizetype framesIn(milliseconds time, const PcmSound& sound)
{
    return static_cast<qsizetype>(sound.rate) * time.count() / 1000;
}

struct DeviceFormat {
    snd_pcm_format_t sample = SND_PCM_FORMAT_UNKNOWN;
    int channels = 0;
    int rate = 0;

    bool operator==(const DeviceFormat&) const = default;
};

DeviceFormat formatOf(const PcmSound& sound)
{
    const auto sample = sound.sample == PcmSound::Sample::Unsigned8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    return {sample, sound.channels, sound.rate};
}

// The sound layer has no one to tell about a missing sound card, and ALSA's own messages would clutter the
// terminal the game was started from.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) { }

} // namespace

struct AlsaSoundPlayer::Engine {
    struct Request {
        std::uint64_t id = 0;
        PcmSound sound;
        bool looping = false;
        // The sound's time runs from the request on, for the sound thread as for a synchronous caller.
        Clock::time_point madeAt;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t latestId = 0;
    std::uint64_t endedId = 0;
    std::optional<Request> next;
    bool quitting = false;
    // Set by the sound thread as it ends, having let go of the device.
    bool finished = false;
    // Mirrors pcm for deviceOpen(), under the mutex.
    bool deviceOpen = false;
    // The device's latency for the sound of request measuredId, once its first samples went out: a synchronous
    // caller waits for it too.
    std::uint64_t measuredId = 0;
    milliseconds measuredLatency {};

    // Touched by the sound thread alone, and only with the mutex free: a slow sound server must not hold up
    // play() on the UI thread.
    snd_pcm_t* pcm = nullptr;
    DeviceFormat format;

    void run();
    void playOut(Request request, std::unique_lock<std::mutex>& lock);
    struct Progress {
        qsizetype written = 0;
        // How much later than handed over the device plays its samples, as it said when the first went out.
        std::optional<milliseconds> latency;
    };

    bool step(const Request& request, Progress& progress);
    bool feed(const PcmSound& sound, qsizetype& written, qsizetype due);
    milliseconds latencyBeyond(qsizetype written, const PcmSound& sound);
    bool setUp(PcmSound& sound);
    bool accepts(const DeviceFormat& wanted);
    void close();
    void end(std::uint64_t id);
    void stop(std::uint64_t id);
    void awaitHeard(std::uint64_t id, Clock::time_point madeAt, milliseconds length,
                    std::unique_lock<std::mutex>& lock);
};

void AlsaSoundPlayer::Engine::run()
{
    // So that a look at the game's threads tells which one plays its sounds.
    pthread_setname_np(pthread_self(), "sound");
    // A device writing into a FIFO whose reader went away would end the game with SIGPIPE; held back on this
    // thread, the signal leaves the write failing, and the sound silent.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    static std::once_flag quietAlsa;
    std::call_once(quietAlsa, [] { snd_lib_error_set_handler(&ignoreAlsaMessage); });
    const auto hasWork = [this] { return quitting || next; };
    std::unique_lock lock(mutex);
    while (!quitting) {
        if (pcm == nullptr) {
            changed.wait(lock, hasWork);
        } else if (!changed.wait_for(lock, IdleBeforeDeviceCloses, hasWork)) {
            lock.unlock();
            close();
            lock.lock();
            deviceOpen = false;
            continue;
        }
        if (next && !quitting) {
            Request request = std::move(*next);
            next.reset();
            playOut(std::move(request), lock);
        }
    }
    lock.unlock();
    close();
    lock.lock();
    finished = true;
    changed.notify_all();
}

void AlsaSoundPlayer::Engine::playOut(Request request, std::unique_lock<std::mutex>& lock)
{
    const auto wanted = [&] { return !quitting && latestId == request.id && endedId < request.id; };
    lock.unlock();
    setUp(request.sound);
    lock.lock();
    deviceOpen = pcm != nullptr;
    Progress progress;
    while (wanted()) {
        lock.unlock();
        const bool over = step(request, progress);
        lock.lock();
        deviceOpen = pcm != nullptr;
        if (progress.latency && measuredId != request.id) {
            measuredId = request.id;
            measuredLatency = *progress.latency;
            changed.notify_all();
        }
        if (over) {
            end(request.id);
            return;
        }
        changed.wait_for(lock, Tick, [&] { return !wanted(); });
    }
    if (pcm != nullptr) {
        // What a replaced sound left in the device's buffer must not be heard.
        lock.unlock();
        snd_pcm_drop(pcm);
        lock.lock();
    }
}

// Hands the device what the clock says is due; true once a one-shot sound has had its time and the device's
// latency after it, so that a synchronous sound returns when it has been heard.
bool AlsaSoundPlayer::Engine::step(const Request& request, Progress& progress)
{
    const PcmSound& sound = request.sound;
    const auto elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - request.madeAt);
    if (pcm != nullptr) {
        const qsizetype due = framesIn(elapsed + Lead, sound);
        // A device that fails for good leaves the sound to run its time in silence.
        if (!feed(sound, progress.written, request.looping ? due : std::min(due, frameCount(sound))))
            close();
        else if (!progress.latency && progress.written > 0)
            progress.latency = latencyBeyond(progress.written, sound);
    }
    return !request.looping && elapsed >= sound.duration() + progress.latency.value_or(milliseconds {});
}

// False when the device cannot go on; a full buffer just waits for the next tick.
bool AlsaSoundPlayer::Engine::feed(const PcmSound& sound, qsizetype& written, qsizetype due)
{
    const qsizetype frames = frameCount(sound);
    while (written < due) {
        const qsizetype at = written % frames;
        const auto count = static_cast<snd_pcm_uframes_t>(std::min(due - written, frames - at));
        const snd_pcm_sframes_t taken = snd_pcm_writei(pcm, sound.frames.constData() + at * sound.frameSize(), count);
        if (taken == -EAGAIN)
            return true;
        if (taken < 0)
            return snd_pcm_recover(pcm, static_cast<int>(taken), 1) == 0;
        written += taken;
        // Started by hand, since the device would otherwise wait for a full buffer that the lead never gives it.
        if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED && snd_pcm_start(pcm) < 0)
            return false;
    }
    return true;
}

// What the device holds beyond the samples just handed over: a sound server's or a sound card's own buffering. A
// device that cannot tell, or tells of more than a sound effect may lag, is taken at its word up to a bound.
milliseconds AlsaSoundPlayer::Engine::latencyBeyond(qsizetype written, const PcmSound& sound)
{
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(pcm, &delay) < 0 || delay <= written)
        return {};
    return std::min(milliseconds {(delay - written) * 1000 / sound.rate}, LongestDrain);
}

// Readies the device for the sound; false leaves no device, and the sound is silence.
bool AlsaSoundPlayer::Engine::setUp(PcmSound& sound)
{
    if (pcm != nullptr && format == formatOf(sound) && snd_pcm_drop(pcm) == 0 && snd_pcm_prepare(pcm) == 0)
        return true;
    close();
    // Without waiting: a device that another program holds is busy, and a busy device is silence.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm = nullptr;
        return false;
    }
    if (accepts(formatOf(sound)))
        return true;
    // Every sound card takes 16-bit stereo, but ALSA's "default" converts by itself wherever it can: the samples
    // are turned into it only for a device that refuses their own format.
    PcmSound converted = asSigned16Stereo(sound);
    if (formatOf(converted) != formatOf(sound) && accepts(formatOf(converted))) {
        sound = std::move(converted);
        return true;
    }
    close();
    return false;
}

bool AlsaSoundPlayer::Engine::accepts(const DeviceFormat& wanted)
{
    if (snd_pcm_set_params(pcm, wanted.sample, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(wanted.channels),
                           static_cast<unsigned>(wanted.rate), 1, BufferMicroseconds)
        < 0)
        return false;
    format = wanted;
    return true;
}

void AlsaSoundPlayer::Engine::close()
{
    if (pcm != nullptr)
        snd_pcm_close(std::exchange(pcm, nullptr));
}

void AlsaSoundPlayer::Engine::end(std::uint64_t id)
{
    endedId = std::max(endedId, id);
    changed.notify_all();
}

// Ends a request whether or not the sound thread has started it: it then stops the sound, or never starts it.
void AlsaSoundPlayer::Engine::stop(std::uint64_t id)
{
    if (next && next->id == id)
        next.reset();
    end(id);
}

// Holds up a synchronous caller until the sound thread says the sound was heard, or else until the clock does: a
// device can hang in any call, as one opening a FIFO that nobody reads does, and the board must not wait for it.
void AlsaSoundPlayer::Engine::awaitHeard(std::uint64_t id, Clock::time_point madeAt, milliseconds length,
                                         std::unique_lock<std::mutex>& lock)
{
    const auto over = [&] { return endedId >= id || latestId != id; };
    const auto deadline = [&] {
        const milliseconds latency = measuredId == id ? measuredLatency : milliseconds {};
        return madeAt + std::min(length + latency + Grace, LongestSynchronousWait);
    };
    for (auto until = deadline(); !over(); until = deadline()) {
        if (!changed.wait_until(lock, until, [&] { return over() || deadline() != until; })) {
            stop(id);
            return;
        }
    }
}

// The thread shares the engine, so that it may outlive the player should the device never let it go.
AlsaSoundPlayer::AlsaSoundPlayer()
    : engine(std::make_shared<Engine>())
    , worker([engine = engine] { engine->run(); })
{
}

AlsaSoundPlayer::~AlsaSoundPlayer()
{
    std::unique_lock lock(engine->mutex);
    engine->quitting = true;
    engine->changed.notify_all();
    // The game ends whatever the device does: a thread stuck in it is left to itself.
    const bool finished = engine->changed.wait_for(lock, LongestQuit, [this] { return engine->finished; });
    lock.unlock();
    if (finished)
        worker.join();
    else
        worker.detach();
}

void AlsaSoundPlayer::play(const QString& fileName, Mode mode)
{
    // Reading the file here rather than on the sound thread lets a broken one return at once, whatever is playing.
    std::optional<PcmSound> sound = fileName.isEmpty() ? std::nullopt : loadSound(soundFilePath(fileName));

    std::unique_lock lock(engine->mutex);
    const auto id = ++engine->latestId;
    if (!sound) {
        engine->next.reset();
        engine->endedId = id;
        engine->changed.notify_all();
        return;
    }
    const milliseconds length = sound->duration();
    const auto madeAt = Clock::now();
    engine->next = Engine::Request {id, std::move(*sound), mode == Mode::Looping, madeAt};
    engine->changed.notify_all();
    if (mode == Mode::Synchronous)
        engine->awaitHeard(id, madeAt, length, lock);
}

bool AlsaSoundPlayer::isPlaying() const
{
    const std::lock_guard lock(engine->mutex);
    return engine->endedId < engine->latestId;
}

bool AlsaSoundPlayer::deviceOpen() const
{
    const std::lock_guard lock(engine->mutex);
    return engine->deviceOpen;
}

PlatformSoundPlayer::PlatformSoundPlayer()
    : player_(std::make_unique<AlsaSoundPlayer>())
{
}
