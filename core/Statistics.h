#pragma once

#include "Rules.h"

#include <array>

// The player's record over all games: how each decided or abandoned game ended, the current and the best run
// of wins, and in which row each win came; and the same runs for the daily puzzles. No widget and no store: the
// window and the store build on this.

enum class GameEnd { Won, Lost, Abandoned };

struct Statistics {
    int won = 0;
    int lost = 0;
    int abandoned = 0;
    // Wins in a row up to the last game, and the most there ever were.
    int streak = 0;
    int bestStreak = 0;
    // Wins by the row they were won in, row 1 first.
    std::array<int, RowCount> winsByRow {};
    // Daily puzzles won on days in a row up to the last one counted, the most there ever were, and the number of
    // that last one.
    int dailyStreak = 0;
    int bestDailyStreak = 0;
    int lastDailyPuzzle = 0;

    bool operator==(const Statistics&) const = default;
};

// Every count stops here. A million games is more than anyone plays, and below it the sums and per cents
// taken of the counts fit an int; a stored number beyond it was not written by the game.
inline constexpr int LargestCount = 1'000'000;

// The record after one more game. A win in row 1 to RowCount counts in that row too; a loss or an abandoned
// game ends the streak. A daily puzzle (`dailyPuzzle` above 0) counts the first time it ends and never again,
// nor does an earlier day's: a daily puzzle won the day after the last one counted adds to the daily streak, one
// won after a gap starts it anew, and one lost or abandoned ends it.
Statistics afterGame(Statistics statistics, GameEnd end, int row, int dailyPuzzle = 0);
// The daily streak as it stands on the day of `todaysPuzzle`: a day without a daily puzzle won has broken it, yet
// it lasts until today's puzzle ends.
int dailyStreakOn(const Statistics& statistics, int todaysPuzzle);

int gamesPlayed(const Statistics& statistics);
// Games won of those played, in whole per cent rounded half up; 0 before any game.
int winRate(const Statistics& statistics);
