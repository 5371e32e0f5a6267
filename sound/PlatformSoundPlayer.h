#pragma once

#include <QtGlobal>

// The player the game plays its cues through on this platform.
#if defined(Q_OS_WIN)
#include "WindowsSoundPlayer.h"
using PlatformSoundPlayer = WindowsSoundPlayer;
#else
#include "SdlSoundPlayer.h"
using PlatformSoundPlayer = SdlSoundPlayer;
#endif
