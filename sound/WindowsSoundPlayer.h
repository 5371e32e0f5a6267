#pragma once

#include "SoundPlayer.h"

#include <functional>

// Plays the game's WAV files through the Windows sound call itself, PlaySoundW of winmm, whose
// semantics the cues were made for: a new request ends the sound that plays, and a request the call
// cannot play stays silent rather than falling back on the system's default sound.
//
// Only regular files are played, read first to learn their length; anything else is silence and ends the
// sound that plays. A synchronous sound holds up its caller for three seconds at most and is cut off then,
// so it is played asynchronously and stopped when its time is up.
class WindowsSoundPlayer : public SoundPlayer {
public:
    // PlaySoundW without its module handle: a file name, or none to stop, and the SND_ flags.
    using SoundCall = std::function<bool(const wchar_t* fileName, unsigned long flags)>;

    WindowsSoundPlayer();
    // Plays through `call` instead, so that tests can see the requests the device would get.
    explicit WindowsSoundPlayer(SoundCall call);
    ~WindowsSoundPlayer() override;
    WindowsSoundPlayer(const WindowsSoundPlayer&) = delete;
    WindowsSoundPlayer& operator=(const WindowsSoundPlayer&) = delete;

    void play(const QString& fileName, Mode mode) override;

private:
    void stop();

    SoundCall call_;
    // Whether a sound may still be playing, which quitting the game must end.
    bool started_ = false;
};
