#pragma once

#include "Colors.h"
#include "Colour.h"

#include <QString>

#include <array>

// The game's rules that need no widget. The board window reads colours from its controls, asks
// these functions, and paints the answers back.

inline constexpr int RowCount = 9;

// The row counter's value once a game is over, won or lost.
inline constexpr int GameOverRow = 100;
// A hint is for sale only while one of these rows is the active one.
inline constexpr int FirstHintRow = 7;
inline constexpr int LastHintRow = 8;
// The window's tag after a win, the one state that admits an entry into the high-score list.
inline constexpr int WinMarker = 300;

using Row = std::array<TColor, CodeLength>;

// Guess circle n stands in row (n - 1) / 4 + 1, so row r holds the circles from this one to its fourth after it.
int firstCircleOfRow(int row);

// Palette colours are numbered 1 to 5: red, blue, yellow, lime, fuchsia.
TColor paletteColor(int index);

// The verdict for each circle of a guess, position by position: clLime for the right colour in
// the right place, clYellow for a colour the code holds elsewhere, clRed otherwise.
Row judgeRow(const Row& guess, const Row& code);

// The verdict boxes of a row stand in a fixed shuffled order, so a player learns how many
// verdicts of each kind a row earned but not which circle earned which.
int boxInColumn(int row, int column);

QString rowCaption(int rowCounter);
