#pragma once

#include "WaveFile.h"

#include <QString>

#include <chrono>
#include <optional>

// How every player finds and reads a cue's WAV file.

// The game's own sounds last two seconds at most; a synchronous one that runs longer is cut off after this, so that a
// long file chosen as the click sound cannot freeze the board.
constexpr std::chrono::milliseconds LongestSynchronousWait {3000};

// The file a cue names: a bare name means the current folder, as for any file a program opens, and the game's own
// sounds are the fallback.
QString soundFilePath(const QString& fileName);

// The sound in a regular file of at most 16 MiB, read without waiting for it; a pipe, a device, a folder, a larger
// file or one that is no WAV the players play gives nothing.
std::optional<PcmSound> loadSound(const QString& path);
