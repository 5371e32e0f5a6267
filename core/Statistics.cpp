/*
 * Folds one ended game into a copy of the record and derives the figures shown from it. Every
 * count goes up through countOne, so none passes LargestCount.
 */
#include "Statistics.h"

#include <algorithm>

namespace {

void countOne(int& count)
{
    count = std::min(count + 1, LargestCount);
}

} // namespace

Statistics afterGame(Statistics statistics, GameEnd end, int row, int dailyPuzzle)
{
    if (dailyPuzzle > 0) {
        // A day already counted, or an earlier one, returns the record untouched, overall counts
        // included.
        if (dailyPuzzle <= statistics.lastDailyPuzzle)
            return statistics;
        if (end != GameEnd::Won)
            statistics.dailyStreak = 0;
        else if (dailyPuzzle == statistics.lastDailyPuzzle + 1)
            countOne(statistics.dailyStreak);
        else
            statistics.dailyStreak = 1;
        statistics.bestDailyStreak = std::max(statistics.bestDailyStreak, statistics.dailyStreak);
        statistics.lastDailyPuzzle = dailyPuzzle;
    }
    switch (end) {
    case GameEnd::Won:
        countOne(statistics.won);
        // A win in a row outside 1 to RowCount still counts as a win, only in no row.
        if (row >= 1 && row <= RowCount)
            countOne(statistics.winsByRow[static_cast<std::size_t>(row - 1)]);
        countOne(statistics.streak);
        statistics.bestStreak = std::max(statistics.bestStreak, statistics.streak);
        break;
    case GameEnd::Lost:
        countOne(statistics.lost);
        statistics.streak = 0;
        break;
    case GameEnd::Abandoned:
        countOne(statistics.abandoned);
        statistics.streak = 0;
        break;
    }
    return statistics;
}

int dailyStreakOn(const Statistics& statistics, int todaysPuzzle)
{
    // With lastDailyPuzzle 41, the streak still stands on day 42 and is 0 on day 43.
    return statistics.lastDailyPuzzle >= todaysPuzzle - 1 ? statistics.dailyStreak : 0;
}

int gamesPlayed(const Statistics& statistics)
{
    return statistics.won + statistics.lost + statistics.abandoned;
}

int winRate(const Statistics& statistics)
{
    const int played = gamesPlayed(statistics);
    // Adding played before halving rounds half up: 1 won of 8 gives (200 + 8) / 16 = 13, and 2 of
    // 3 gives 403 / 6 = 67.
    return played == 0 ? 0 : (200 * statistics.won + played) / (2 * played);
}
