#pragma once

#include "Statistics.h"

// The record of all games, kept in the high-score list's store under a key of its own. A store that cannot be
// read shows an empty record, and one that cannot be written keeps its old figures, without a word: the
// figures are not worth stopping a game for.

// What the store holds now. Writes nothing, not even an empty file.
Statistics readStatistics();
// Counts one game that ended so; `row` is the row a win came in and is not looked at otherwise. Call it once
// per game. The figures are read and written back with other games locked out, so two games ending at once
// both count, and a game killed part-way leaves the figures as they were.
void recordGame(GameEnd end, int row);
// Sets every figure to 0, the same way.
void resetStatistics();
