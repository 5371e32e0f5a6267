#pragma once

#include <array>
#include <cstdint>

// What a circle holds and what a verdict box says, in the game's own words. Paint colours belong to the drawing alone.

inline constexpr int CodeLength = 4;
inline constexpr int PaletteSize = 5;

// The palette's colours in their order, numbered 1 red to 5 fuchsia; None is a circle not yet painted.
enum class Colour : std::uint8_t { None, Red, Blue, Yellow, Lime, Fuchsia };

// None is a box whose row has not been checked.
enum class Verdict : std::uint8_t { None, RightPlace, WrongPlace, WrongColour };

using Code = std::array<Colour, CodeLength>;
using Verdicts = std::array<Verdict, CodeLength>;

// Palette colours by their number, 1 red to 5 fuchsia.
constexpr Colour paletteColour(int index)
{
    return static_cast<Colour>(index);
}

constexpr int paletteIndex(Colour colour)
{
    return static_cast<int>(colour);
}
