#pragma once

#include <string>
#include <thread>

// Plays one WAV file (PCM, 8 or 16 bits) once through ALSA's "default" device on a thread of its
// own, from construction on; a file or device that fails is silence. The destructor waits for the
// sound to end.
class OneSound {
public:
    explicit OneSound(std::string fileName);
    ~OneSound();
    OneSound(const OneSound&) = delete;
    OneSound& operator=(const OneSound&) = delete;

private:
    std::thread player_;
};
