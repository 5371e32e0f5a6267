#pragma once

#include <QtGlobal>

// The player the game plays its cues through on this platform: the system's own sound call on Windows, ALSA
// elsewhere.
#if defined(Q_OS_WIN)
#include "WindowsSoundPlayer.h"
using PlatformSoundPlayer = WindowsSoundPlayer;
#else
#include "AlsaSoundPlayer.h"
using PlatformSoundPlayer = AlsaSoundPlayer;
#endif
