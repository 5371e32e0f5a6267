#pragma once

#include "Colour.h"

#include <QString>

// What the game tells a player who cannot tell its colours apart: a name for a screen reader and a
// symbol of its own shape for the eye. Circles carry colours, verdict boxes carry verdicts.

enum class Symbol { None, Triangle, Square, Diamond, Plus, Bar, Dot, Ring, Cross };

// "leer" for an empty circle, otherwise the colour as a player would say it, in the player's language.
QString colourName(Colour colour);
// What a verdict box says, in the legend's words; "leer" before its row is checked.
QString verdictName(Verdict verdict);

Symbol colourSymbol(Colour colour);
Symbol verdictSymbol(Verdict verdict);
