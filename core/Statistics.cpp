#include "Statistics.h"

#include <algorithm>

namespace {

// Calls visit(name, count) for every count of the record, in the order the store keeps them.
template <class Record, class Visit>
void forEachCount(Record& statistics, Visit visit)
{
    visit(QStringLiteral("Gewonnen"), statistics.won);
    visit(QStringLiteral("Verloren"), statistics.lost);
    visit(QStringLiteral("Abgebrochen"), statistics.abandoned);
    visit(QStringLiteral("Serie"), statistics.streak);
    visit(QStringLiteral("BesteSerie"), statistics.bestStreak);
    for (int row = 1; row <= RowCount; ++row)
        visit(QStringLiteral("Zeile%1").arg(row), statistics.winsByRow[static_cast<std::size_t>(row - 1)]);
    visit(QStringLiteral("Tagesserie"), statistics.dailyStreak);
    visit(QStringLiteral("BesteTagesserie"), statistics.bestDailyStreak);
    visit(QStringLiteral("LetztesTagesraetsel"), statistics.lastDailyPuzzle);
}

void countOne(int& count)
{
    count = std::min(count + 1, LargestCount);
}

int storedCount(const QString& text)
{
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    return ok && count >= 0 && count <= LargestCount ? count : 0;
}

} // namespace

Statistics afterGame(Statistics statistics, GameEnd end, int row, int dailyPuzzle)
{
    if (dailyPuzzle > 0) {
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
    return statistics.lastDailyPuzzle >= todaysPuzzle - 1 ? statistics.dailyStreak : 0;
}

int gamesPlayed(const Statistics& statistics)
{
    return statistics.won + statistics.lost + statistics.abandoned;
}

int winRate(const Statistics& statistics)
{
    const int played = gamesPlayed(statistics);
    return played == 0 ? 0 : (200 * statistics.won + played) / (2 * played);
}

StoredValues storedValues(const Statistics& statistics)
{
    StoredValues values;
    forEachCount(statistics, [&values](const QString& name, int count) {
        values.append({name, QString::number(count)});
    });
    return values;
}

Statistics statisticsFrom(const std::function<QString(const QString& name)>& storedValue)
{
    Statistics statistics;
    forEachCount(statistics,
                 [&storedValue](const QString& name, int& count) { count = storedCount(storedValue(name)); });
    return statistics;
}
