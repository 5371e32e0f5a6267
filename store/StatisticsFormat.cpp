/*
 * Converts the Statistics record to and from named decimal strings. forEachCount() lists every
 * field once with its name, so storedValues() and statisticsFrom() share one name order and cannot
 * disagree. Writing hands the counts over by value, reading by reference for the lambda to fill.
 */
#include "StatisticsFormat.h"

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
    // Row 1 is named Zeile1 and held in winsByRow[0], up to RowCount.
    for (int row = 1; row <= RowCount; ++row)
        visit(QStringLiteral("Zeile%1").arg(row), statistics.winsByRow[static_cast<std::size_t>(row - 1)]);
    visit(QStringLiteral("Tagesserie"), statistics.dailyStreak);
    visit(QStringLiteral("BesteTagesserie"), statistics.bestDailyStreak);
    visit(QStringLiteral("LetztesTagesraetsel"), statistics.lastDailyPuzzle);
}

int storedCount(const QString& text)
{
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    // "-3", "abc" and an empty string all read as 0.
    return ok && count >= 0 && count <= LargestCount ? count : 0;
}

} // namespace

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
