#pragma once

#include "SoundPlayer.h"

#include <memory>

// Plays the game's WAV files through SDL's audio subsystem.
//
// All SDL work happens on a thread of its own, so constructing the player and starting the looping
// start sound never hold up the first window. The audio device is open only while a sound plays, and
// SDL's audio stops after a short idle spell, so an idle game costs no CPU at all.
//
// Only regular files are played, opened without waiting for them; anything else is silence. A synchronous
// sound holds up its caller for three seconds at most, and is cut off then.
class SdlSoundPlayer : public SoundPlayer {
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const QString& fileName, Mode mode) override;

    // True from a successful play() request until its sound has ended or was replaced.
    bool isPlaying() const;

    // True while SDL's audio is up: from a sound's start until nothing has played for a couple of seconds.
    bool audioStarted() const;

private:
    struct Engine;
    std::unique_ptr<Engine> engine;
};
