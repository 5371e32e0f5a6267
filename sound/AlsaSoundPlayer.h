#pragma once

#include "SoundPlayer.h"

#include <memory>
#include <thread>

// Plays the game's WAV files through ALSA's "default" device, which reaches PipeWire or PulseAudio through
// their ALSA plugins on a desktop and the sound card directly elsewhere.
//
// All ALSA work happens on a thread of its own, so constructing the player and starting the looping start
// sound never hold up the first window. The device is open only while sounds play and for a short spell
// after, so an idle game costs no CPU at all.
//
// The player keeps time by the clock, not by the device: a sound lasts as long as its samples whether a
// sound card, a device that swallows samples at once, or no device at all takes them. No device, a busy
// one or a broken file is silence; only regular files are played, opened without waiting for them. A
// synchronous sound holds up its caller for as long as it is heard, the device's latency included, even when
// the device hangs; three seconds at most, and it is cut off then. Nor does a hanging device keep the game from
// ending: destroying the player waits for the sound thread half a second at most.
class AlsaSoundPlayer : public SoundPlayer {
public:
    AlsaSoundPlayer();
    ~AlsaSoundPlayer() override;
    AlsaSoundPlayer(const AlsaSoundPlayer&) = delete;
    AlsaSoundPlayer& operator=(const AlsaSoundPlayer&) = delete;

    void play(const QString& fileName, Mode mode) override;

    // True from a successful play() request until its sound has ended or was replaced.
    bool isPlaying() const;

    // True while the ALSA device is open: from a sound's start until nothing has played for a couple of seconds.
    bool deviceOpen() const;

private:
    struct Engine;
    std::shared_ptr<Engine> engine;
    std::thread worker;
};
