#pragma once

#include "CodeAnalysis.h"

#include <QString>
#include <QStringList>

class GameModel;

// What the coach says of a game, worked out from the game alone: how many codes are still possible after each
// checked row and bought hint, whether the active row can be the code, and once the game is decided a review of every
// checked row. While the game runs it names neither the code's colours nor the codes left.

// What the rows checked and the hints bought before `row` tell about the code; RowCount + 1 for everything so far.
Clues cluesBefore(const GameModel& game, int row);

// Whether the active row, which the game must have, can be the code; a row with an unpainted circle is not full
// yet.
enum class RowFit { NotFull, CanBeTheCode, CannotBeTheCode };
RowFit activeRowFit(const GameModel& game);

// The lines the coach shows, in their order: the codes possible at the start, one line for each checked row and
// bought hint in the order of the rows, and while the game runs the verdict on the active row; once the game is
// decided, the review instead.
QStringList coachLines(const GameModel& game);

// The coach's word on the active row: not full, can be the code, or why not.
QString activeRowLine(const GameModel& game);

// The refusal of a row in strict mode.
QString strictRefusal(const GameModel& game);
