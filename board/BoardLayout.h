#pragma once

#include "Colour.h"

// Where the board's circles and boxes stand. Guess circle n stands in row (n - 1) / 4 + 1 at position (n - 1) % 4 + 1,
// and its verdict box has the same number; the boxes of a row stand in a fixed shuffled order, so a player learns how
// many verdicts of each kind a row earned but not which circle earned which.

int rowOfCircle(int n);
int positionOfCircle(int n);
// Row r holds the circles from this one to its fourth after it.
int firstCircleOfRow(int row);
// The number of the guess circle at this row and position, and of its verdict box.
int circleAt(int row, int position);
// The number of the box in this row's column, columns counted 1 to 4 from the left.
int boxInColumn(int row, int column);
// The left edge of a box column in the board's client area.
int boxColumnLeft(int row, int column);
