#pragma once

#include "SoundPlayer.h"

#include <memory>

// The player the game plays its cues through on this platform. The build compiles the one platform's player, and
// with it this constructor: ALSA's (AlsaSoundPlayer.cpp) on Linux, the system's own sound call
// (WindowsSoundPlayer.cpp) on Windows.
class PlatformSoundPlayer : public SoundPlayer {
public:
    PlatformSoundPlayer();

    void play(const QString& fileName, Mode mode) override { player_->play(fileName, mode); }

private:
    std::unique_ptr<SoundPlayer> player_;
};
