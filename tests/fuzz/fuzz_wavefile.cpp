#include "WaveFile.h"

#include <QtGlobal>

#include <cstdint>

// The WAV reader on any bytes a sound file may hold: a sound it gives is whole frames of a format every sound card
// takes, cut from the file and never more than it held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<PcmSound> sound =
        parseWave(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!sound)
        return 0;
    if (sound->channels < 1 || sound->channels > 2 || sound->rate <= 0)
        qFatal("a sound of %d channels at %d Hz", sound->channels, sound->rate);
    if (sound->frames.isEmpty() || sound->frames.size() % sound->frameSize() != 0
        || sound->frames.size() > static_cast<qsizetype>(size))
        qFatal("%lld bytes of samples in frames of %d", static_cast<long long>(sound->frames.size()),
               sound->frameSize());
    sound->duration();
    const PcmSound stereo = asSigned16Stereo(*sound);
    if (stereo.frames.size() != sound->frames.size() / sound->frameSize() * stereo.frameSize())
        qFatal("%lld bytes of stereo samples for %lld bytes", static_cast<long long>(stereo.frames.size()),
               static_cast<long long>(sound->frames.size()));
    return 0;
}
