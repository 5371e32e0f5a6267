#pragma once

#include <cstdint>

// Colours travel through the game as 0x00BBGGRR values and are compared only as whole values.
enum TColor : std::uint32_t {
    clBlack = 0x000000,
    clRed = 0x0000FF,
    clBlue = 0xFF0000,
    clYellow = 0x00FFFF,
    clLime = 0x00FF00,
    clFuchsia = 0xFF00FF,
    clWhite = 0xFFFFFF,
};
