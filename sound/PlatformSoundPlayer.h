#pragma once

#include "AlsaSoundPlayer.h"

// The player the game plays its cues through on this platform.
using PlatformSoundPlayer = AlsaSoundPlayer;
