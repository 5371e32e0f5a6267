#pragma once

#include "Statistics.h"

#include <QList>
#include <QObject>

#include <functional>

// The record of all games, kept in the high-score list's store under a key of its own, and the one way to it for
// the whole run. A failing store never stops a game: a game the store does not take (its lock held by another game
// longer than the store waits, a file or folder that cannot be written, a store that cannot be read) stays pending
// here and goes in with the next write of the run, and once more when this object goes, so no game is dropped that
// the store could take before the program ends.
class StatisticsStore : public QObject {
    Q_OBJECT
public:
    // How far the figures read may be trusted and kept.
    enum class Access {
        Kept, // read, and the last write of the run went in
        Unsaved, // read, but the store takes no writes, or a write of this run failed
        Unreadable, // the figures read are not the stored ones
    };

    struct Reading {
        Statistics figures;
        Access access = Access::Kept;
    };

    explicit StatisticsStore(QObject* parent = nullptr);
    // Counts the games still pending, those queued to this object included, within the store's wait.
    ~StatisticsStore() override;
    StatisticsStore(const StatisticsStore&) = delete;
    StatisticsStore& operator=(const StatisticsStore&) = delete;

    // What the store holds now, without the games pending. Writes nothing, not even an empty file.
    Reading read() const;
    // Counts one game that ended so; `row` is the row a win came in and is not looked at otherwise, `dailyPuzzle`
    // the daily puzzle's number, 0 for any other game. Call it once per game. The figures are read and written back
    // with other games locked out, so two games ending at once both count, and a game killed part-way leaves the
    // figures as they were.
    void record(GameEnd end, int row, int dailyPuzzle = 0);
    // Sets every figure to 0, the same way; the games pending ended before and go with them. Throws GameError,
    // naming the first figure, when the store cannot be written; the figures and the games pending then stay.
    void clearFigures();

private:
    using Change = std::function<Statistics(const Statistics&)>;
    // Writes what `change` makes of the stored figures, with the games pending added; they are then no longer
    // pending. Throws GameError, and keeps them, when the store cannot be written.
    void writePending(const Change& change);

    struct Ending {
        GameEnd end;
        int row;
        int dailyPuzzle;
    };
    QList<Ending> pending_;
    // A write is under way, waiting for the lock: a game ending meanwhile goes in with it.
    bool writing_ = false;
    bool writeFailed_ = false;
};
