#pragma once

#include "Rules.h"

#include <QDate>
#include <QString>

#include <optional>

// Numbered games: every game has a number, and the number alone makes its code, the same on every machine and in
// every version of the game, so that friends can play the same game. Never change what these functions give.

inline constexpr int FirstGameNumber = 1;
inline constexpr int LastGameNumber = 999999;

// The code of game `number`: SplitMix64 of the number mixed with a fixed salt, taken modulo the 625 codes, whose
// base-5 digits from the lowest up are the palette numbers (0 red to 4 fuchsia) of positions 1 to 4.
Code codeOfGame(int number);

// What the player typed as a game number: digits, with spaces around them allowed, from 1 to 999999.
std::optional<int> parseGameNumber(const QString& text);

// The daily puzzle of a calendar day: Tagesrätsel 1 is 2026-01-01, and every day after it the next number. A clock
// set before that day gives Tagesrätsel 1.
int dailyPuzzleOf(const QDate& day);
// The game a daily puzzle plays: one number for everyone on the same day, spread over all games.
int gameOfDailyPuzzle(int puzzle);

// What a finished game shares without telling its code: a line naming the game, the winning row or X out of 9, and
// whether it was played in strict mode, a hint was bought or the coach helped; then a line for each checked row, its
// verdicts as coloured squares, lime first, then yellow, then red. `puzzle` is the daily puzzle's number, 0 for a game
// chosen by number.
struct SharedResult {
    int puzzle = 0;
    int game = 0;
    // 0 for a lost game.
    int winningRow = 0;
    bool hintBought = false;
    QList<Verdicts> checkedRows;
    // Played in strict mode, marked by a "*" after the rows; with the coach's help.
    bool strict = false;
    bool coached = false;
};
QString shareText(const SharedResult& result);
