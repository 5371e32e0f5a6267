#pragma once

#include "Colors.h"
#include "Colour.h"
#include "Controls.h"

// How the game's colours and verdicts are painted: the one place where a circle's colour becomes a paint colour. An
// empty circle and an unchecked box are white.
TColor paintColour(Colour colour);
TColor paintColour(Verdict verdict);

// A shape shows a colour or a verdict by its paint and its symbol.
void showColour(TShape& shape, Colour colour);
void showVerdict(TShape& shape, Verdict verdict);
