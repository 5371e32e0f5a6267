/*
 * Reads the "fmt " and "data" chunks of a WAV file into memory and plays its frames once through
 * ALSA's default device. OneSound's constructor starts that playback on a thread of its own, and
 * its destructor joins the thread. A file that does not parse, or a device that does not open,
 * makes play return without a sound.
 */
#include "onesound.h"

#include <alsa/asoundlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

struct Wave {
    snd_pcm_format_t format = SND_PCM_FORMAT_S16_LE;
    unsigned channels = 0;
    unsigned rate = 0;
    unsigned frameBytes = 0;
    std::vector<char> frames;
};

// Reads count bytes as a little-endian unsigned number: the bytes 0x44 0xAC 0x00 0x00 give 44100.
std::uint32_t little(const char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The chunks "fmt " and "data" of a RIFF file; nothing else of the format is needed here.
std::optional<Wave> readWave(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    const std::vector<char> bytes {std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Wave wave;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const char* chunk = bytes.data() + at;
        // Clamped to the bytes left, so a chunk that claims more than the file holds is read only
        // up to the file's end.
        const std::size_t size = std::min<std::size_t>(little(chunk + 4, 4), bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            wave.channels = little(chunk + 10, 2);
            wave.rate = little(chunk + 12, 4);
            wave.frameBytes = little(chunk + 20, 2);
            // A sample width of 8 bits means unsigned 8-bit samples; any other width is played as
            // signed 16-bit little-endian.
            wave.format = little(chunk + 22, 2) == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            wave.frames.assign(chunk + 8, chunk + 8 + size);
        }
        // RIFF pads each chunk to an even length: a chunk of 7 bytes moves at on by 8 + 7 + 1 =
        // 16.
        at += 8 + size + size % 2;
    }
    // Without a usable "fmt " chunk, frameBytes stays 0 and the frame count below would divide by
    // zero.
    if (wave.channels == 0 || wave.frameBytes == 0)
        return std::nullopt;
    return wave;
}

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) { }

void play(const std::string& fileName)
{
    const std::optional<Wave> wave = readWave(fileName);
    snd_lib_error_set_handler(&ignoreAlsaMessage);
    snd_pcm_t* pcm = nullptr;
    if (!wave || snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return;
    // Resampling is allowed (1), and the latency is 250 ms.
    if (snd_pcm_set_params(pcm, wave->format, SND_PCM_ACCESS_RW_INTERLEAVED, wave->channels, wave->rate, 1, 250'000)
        == 0) {
        const auto frames = static_cast<snd_pcm_uframes_t>(wave->frames.size() / wave->frameBytes);
        for (snd_pcm_uframes_t written = 0; written < frames;) {
            const snd_pcm_sframes_t taken =
                snd_pcm_writei(pcm, wave->frames.data() + written * wave->frameBytes, frames - written);
            // After a recovered error, written stays the same, so the same frames are written
            // again; a failed recovery stops playback.
            if (taken < 0 && snd_pcm_recover(pcm, static_cast<int>(taken), 1) < 0)
                break;
            written += taken < 0 ? 0 : static_cast<snd_pcm_uframes_t>(taken);
        }
        // Waits until every queued frame has been played, so closing does not cut the sound short.
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
}

} // namespace

OneSound::OneSound(std::string fileName)
    : player_([fileName = std::move(fileName)] { play(fileName); })
{
}

OneSound::~OneSound()
{
    player_.join();
}
