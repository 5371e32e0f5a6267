#pragma once

#include "Colour.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

// What the rows checked so far and the hints bought tell about the code, for a coach that says which codes are
// left and how much a row can narrow them down. Plain C++: no widget, no Qt.

// Every code the game can draw: each position one of the palette's colours.
inline constexpr int CodeCount = PaletteSize * PaletteSize * PaletteSize * PaletteSize;
static_assert(CodeLength == 4, "CodeCount multiplies the palette once per position");

// What a player learns from a checked row, since its boxes stand shuffled: how many circles are in their right
// place (lime) and how many more have a colour the code holds elsewhere (yellow).
struct Score {
    int rightPlace = 0;
    int wrongPlace = 0;
    bool operator==(const Score&) const = default;
};

// The usual count: a circle in its right place takes no part in the yellow count, and each code position pays for
// one circle at most. An unpainted circle (None) of the guess never matches; the secret is a full code.
Score scoreOf(const Code& guess, const Code& secret);

// Every code in a fixed order: position 1 varies slowest, each position runs red, blue, yellow, lime, fuchsia;
// so red ×4 comes first and fuchsia ×4 last.
const std::array<Code, CodeCount>& allCodes();

struct CheckedRow {
    int row = 0; // the board's row number, 1 to 9
    Code guess {};
    Score score;
};

// A row spent on a hint is never checked, so the rows need not be numbered without gaps.
struct Clues {
    std::vector<CheckedRow> rows;
    Code revealed {}; // None where no hint revealed the position's colour
};

// The codes that fit every checked row and every revealed position, in the fixed order.
std::vector<Code> possibleCodes(const Clues& clues);

// Had the code been the guess, this row would have scored wouldHaveScored, not what it did score.
struct RowContradiction {
    int row = 0;
    Score wouldHaveScored;
    Score scored;
};

// The guess fits every checked row but holds another colour where a hint revealed this one (position 1 to 4).
struct HintContradiction {
    int position = 0;
    Colour revealed = Colour::None;
};

using Contradiction = std::variant<RowContradiction, HintContradiction>;

// Why a full guess (no None) cannot be the code: the lowest-numbered checked row it contradicts, or else the first
// revealed position it misses; nothing when it can be the code.
std::optional<Contradiction> contradiction(const Code& guess, const Clues& clues);

// The most codes of possible that one and the same score of a full guess would leave: what the guess narrows the
// field down to at worst. Zero when nothing is possible.
int worstCase(const Code& guess, const std::vector<Code>& possible);

// The smallest worstCase of any code played as the next row.
int bestWorstCase(const std::vector<Code>& possible);

// A row with the smallest worst case. Among those it prefers one of possible, since that one may win at once, and
// then the first in the fixed order.
Code bestGuess(const std::vector<Code>& possible);
