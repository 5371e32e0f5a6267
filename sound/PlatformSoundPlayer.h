#pragma once

#include "SdlSoundPlayer.h"

// The player the game plays its cues through on this platform.
using PlatformSoundPlayer = SdlSoundPlayer;
