#pragma once

#include <QString>

// The sound service the game's cues rely on. One request names a WAV file and how to play it.
// Any new request ends a sound that is still playing; a synchronous request with an empty name
// is how the looping start sound is ended.
class SoundPlayer {
public:
    enum class Mode { Synchronous, Asynchronous, Looping };

    virtual ~SoundPlayer() = default;
    virtual void play(const QString& fileName, Mode mode) = 0;
};

// Absolute folder of the game's own WAV files, ending with a separator.
QString SoundFolder();
