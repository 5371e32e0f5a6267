/*
 * Parses a RIFF/WAVE buffer by walking its chunks in file order. A fmt chunk becomes a Format
 * through parseFormat, and the first data chunk then hands the file's buffer to soundFrom, which
 * cuts it to whole frames. A data chunk met before any fmt chunk gives nothing. asSigned16Stereo
 * widens any sound accepted here to 16-bit stereo.
 */
#include "WaveFile.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype RiffHeaderSize = 12;
constexpr qsizetype ChunkHeaderSize = 8;
constexpr qsizetype PlainFormatSize = 16;
constexpr qsizetype ExtensibleFormatSize = 40;
constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatExtensible = 0xFFFE;

// Recorders write nothing outside this range; a rate beyond it is a broken header, not a sound.
constexpr quint32 LowestRate = 1000;
constexpr quint32 HighestRate = 384000;

struct Format {
    PcmSound::Sample sample;
    int channels;
    int rate;
};

template <class T>
T littleEndianAt(QByteArrayView bytes, qsizetype at)
{
    // The caller must keep at + sizeof(T) within bytes; every call here checks the size first.
    return qFromLittleEndian<T>(bytes.data() + at);
}

// WAVE_FORMAT_EXTENSIBLE names the sample coding by a GUID; integer PCM's is 00000001-0000-0010-8000-00AA00389B71.
bool isPcmSubformat(QByteArrayView guid)
{
    static constexpr unsigned char pcm[] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    return guid == QByteArrayView(pcm, sizeof pcm);
}

std::optional<Format> parseFormat(QByteArrayView fmt)
{
    if (fmt.size() < PlainFormatSize)
        return std::nullopt;
    const auto tag = littleEndianAt<quint16>(fmt, 0);
    const auto channels = littleEndianAt<quint16>(fmt, 2);
    const auto rate = littleEndianAt<quint32>(fmt, 4);
    const auto blockAlign = littleEndianAt<quint16>(fmt, 12);
    const auto bits = littleEndianAt<quint16>(fmt, 14);
    // For the extensible tag, bytes 16 and 17 hold the extension's size, which must cover the 22
    // bytes that end with the subformat GUID at offsets 24 to 39.
    const bool extensiblePcm = tag == FormatExtensible && fmt.size() >= ExtensibleFormatSize
        && littleEndianAt<quint16>(fmt, 16) >= ExtensibleFormatSize - PlainFormatSize - 2
        && isPcmSubformat(fmt.sliced(24, 16));
    // blockAlign must equal one frame's bytes, 4 for 16-bit stereo (2 * 16 / 8), so frameSize()
    // later agrees with the file.
    if ((tag != FormatPcm && !extensiblePcm) || channels < 1 || channels > 2 || (bits != 8 && bits != 16)
        || rate < LowestRate || rate > HighestRate || blockAlign != channels * bits / 8)
        return std::nullopt;
    const auto sample = bits == 8 ? PcmSound::Sample::Unsigned8 : PcmSound::Sample::Signed16LittleEndian;
    // The rate fits an int, being at most HighestRate.
    return Format {sample, channels, static_cast<int>(rate)};
}

// The samples keep the file's own buffer, cut to them: a copy would double what a sound takes while it loads.
std::optional<PcmSound> soundFrom(const Format& format, QByteArray&& file, qsizetype from, qsizetype size)
{
    PcmSound sound {format.sample, format.channels, format.rate, {}};
    // For 16-bit stereo, frameSize is 4: 10 bytes keep 8, and 3 bytes keep 0 and give nothing, so
    // frames is never empty.
    const qsizetype wholeFrames = size - size % sound.frameSize();
    if (wholeFrames == 0)
        return std::nullopt;
    // Truncating first drops any tail and later chunks, and removing the headers then leaves only
    // the samples; size was clamped to what remains, so the end lies within the file.
    file.truncate(from + wholeFrames);
    file.remove(0, from);
    sound.frames = std::move(file);
    return sound;
}

} // namespace

int PcmSound::frameSize() const
{
    return channels * (sample == Sample::Unsigned8 ? 1 : 2);
}

std::chrono::milliseconds PcmSound::duration() const
{
    // The product is taken in 64 bits before dividing: 176400 bytes of 44100 Hz 16-bit stereo give
    // 176400 * 1000 / (44100 * 4) = 1000 ms, rounded down.
    return std::chrono::milliseconds {frames.size() * qint64 {1000} / (qint64 {rate} * frameSize())};
}

std::optional<PcmSound> parseWave(QByteArray bytes)
{
    const QByteArrayView file(bytes);
    if (file.size() < RiffHeaderSize || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Format> format;
    // Streaming writers leave the RIFF size wrong, so the file's own length bounds the walk instead.
    for (qsizetype at = RiffHeaderSize; file.size() - at >= ChunkHeaderSize;) {
        const QByteArrayView id = file.sliced(at, 4);
        // The size is read as unsigned 32 bits into a qint64, so a size near 4 GiB stays positive
        // and fails the check against what remains.
        const qint64 size = littleEndianAt<quint32>(file, at + 4);
        const QByteArrayView rest = file.sliced(at + ChunkHeaderSize);
        if (id == "data") {
            // A recording cut short keeps the size it meant to write; the samples it did write still play.
            return format
                ? soundFrom(*format, std::move(bytes), at + ChunkHeaderSize, std::min<qint64>(size, rest.size()))
                : std::nullopt;
        }
        // A chunk claiming more than remains ends the parse, which keeps rest.first(size) and the
        // step below within the file.
        if (size > rest.size())
            return std::nullopt;
        // A later fmt chunk replaces an earlier one, and a malformed one rejects the whole file.
        if (id == "fmt " && !(format = parseFormat(rest.first(size))))
            return std::nullopt;
        // Chunks are padded to an even length, so a 13-byte chunk advances 8 + 13 + 1 = 22 bytes;
        // a pad byte past the end leaves fewer than 8 bytes and ends the loop.
        at += ChunkHeaderSize + size + size % 2;
    }
    // Running out of chunks without a data chunk gives nothing, even after a valid fmt chunk.
    return std::nullopt;
}

PcmSound asSigned16Stereo(const PcmSound& sound)
{
    PcmSound converted {PcmSound::Sample::Signed16LittleEndian, 2, sound.rate, {}};
    const qsizetype frames = sound.frames.size() / sound.frameSize();
    converted.frames.resize(frames * converted.frameSize());
    const auto* in = reinterpret_cast<const uchar*>(sound.frames.constData());
    auto* out = reinterpret_cast<uchar*>(converted.frames.data());
    for (qsizetype frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < 2; ++channel) {
            // For mono input, channels - 1 is 0, so both output channels read the same sample; for
            // stereo input, each channel reads its own.
            const qsizetype sample = frame * sound.channels + std::min(channel, sound.channels - 1);
            // 8-bit samples are unsigned around 128.
            const auto value = sound.sample == PcmSound::Sample::Unsigned8
                ? static_cast<qint16>((in[sample] - 128) * 256)
                : qFromLittleEndian<qint16>(in + 2 * sample);
            // The output is interleaved left then right, 4 bytes per frame, so frame 3's right
            // sample starts at byte 2 * (6 + 1) = 14.
            qToLittleEndian(value, out + 2 * (2 * frame + channel));
        }
    }
    return converted;
}
