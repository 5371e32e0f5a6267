#pragma once

#include "Colors.h"

// What the hint window may see and do of the board: read the active row and the code, colour a
// solution circle, and move on a row. Nothing else of the board reaches it.
class BoardView {
public:
    virtual ~BoardView() = default;

    virtual int rowCounter() const = 0;
    // The code's colour at a position from 1 to 4.
    virtual TColor solution(int position) const = 0;
    virtual void paintSolutionCircle(int position, TColor color) = 0;
    // Moves the active row on by one: a checked row and a row bought with a hint alike.
    virtual void advanceRow() = 0;
};
