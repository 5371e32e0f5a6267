#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <optional>

// Uncompressed samples as a WAV file stores them, ready for a sound card that converts them itself.
struct PcmSound {
    enum class Sample { Unsigned8, Signed16LittleEndian };

    Sample sample = Sample::Signed16LittleEndian;
    int channels = 0;
    int rate = 0;
    QByteArray frames; // whole frames only, never empty

    int frameSize() const;
    std::chrono::milliseconds duration() const;
};

// Reads a RIFF/WAVE file of 8-bit unsigned or 16-bit signed PCM in one or two channels, also when
// written as WAVE_FORMAT_EXTENSIBLE. Any other file, or one without a single whole frame, gives nothing.
std::optional<PcmSound> parseWave(QByteArray file);

// The same sound in 16-bit stereo, which every sound card takes: one channel is played on both sides.
PcmSound asSigned16Stereo(const PcmSound& sound);
