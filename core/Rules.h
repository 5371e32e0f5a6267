#pragma once

#include "Colour.h"

#include <QString>

// The game's rules that need no widget: the game model asks them, and the windows draw the answers.

inline constexpr int RowCount = 9;

// The row counter's value once a game is over, won or lost.
inline constexpr int GameOverRow = 100;
// A hint is for sale only while one of these rows is the active one.
inline constexpr int FirstHintRow = 7;
inline constexpr int LastHintRow = 8;
// The window's tag after a win, the one state that admits an entry into the high-score list.
inline constexpr int WinMarker = 300;

// The verdict for each circle of a guess, position by position: the right place for the right colour in the right
// place, the wrong place for a colour the code holds elsewhere, the wrong colour otherwise. A circle not painted yet
// matches nothing, since no code holds Colour::None.
Verdicts judgeRow(const Code& guess, const Code& code);

QString rowCaption(int rowCounter);
