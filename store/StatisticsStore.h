#pragma once

#include "Statistics.h"
#include "WriteQueue.h"

#include <QList>
#include <QObject>
#include <QTimer>

class TRegistry;

// The record of all games, kept in the high-score list's store under a key of its own, and the one way to it for
// the whole run. A failing store never stops a game: a game the store does not take (its lock held by another game
// longer than the store waits, a file or folder that cannot be written, a store that cannot be read) stays pending
// here, and goes in with the next write of the run, with a write this store tries again by itself a little later,
// or at the program's end.
class StatisticsStore : public QObject {
    Q_OBJECT
public:
    // How far the figures read may be trusted and kept.
    enum class Access {
        Kept, // read, and the last write of the run went in
        Unsaved, // read, but the store takes no writes, or the last write of this run failed
        Unreadable, // the figures read are not the stored ones
    };

    struct Reading {
        Statistics figures;
        Access access = Access::Kept;
    };

    explicit StatisticsStore(WriteQueue& writes, QObject* parent = nullptr);

    // What the store holds now, without the games pending. Writes nothing, not even an empty file.
    Reading read() const;
    // Counts one game that ended so; `row` is the row a win came in and is not looked at otherwise, `dailyPuzzle`
    // the daily puzzle's number, 0 for any other game. Call it once per game. The figures are read and written back
    // from the event loop, with other games locked out, so two games ending at once both count, and a game killed
    // part-way leaves the figures as they were.
    void record(GameEnd end, int row, int dailyPuzzle = 0);
    // Sets every figure to 0, the same way; the games pending ended before and go with them. `finished` hears how it
    // went, after changed(): when the store could not take it, the figures and the games pending stay, and the error
    // names the first figure.
    void clearFigures(WriteQueue::Finished finished);
    // Queues the write of the games pending, unless it is queued already; the program's end calls this before it
    // writes what the queue holds.
    void writePending();

signals:
    // After each write of the figures, whether it went in or not: what read() gives may have changed.
    void changed();

private:
    // What the queue writes: the stored figures, or none for a reset, with the games pending added.
    void write(TRegistry& registry) const;
    void written(const GameError* failure);

    struct Ending {
        GameEnd end;
        int row;
        int dailyPuzzle;
    };
    WriteQueue& writes_;
    QList<Ending> pending_;
    // Those who asked for a reset still to be written, and the games it dropped, pending again should it fail.
    QList<WriteQueue::Finished> clears_;
    QList<Ending> cleared_;
    // A write is queued, maybe waiting for the lock: a game ending meanwhile goes in with it.
    bool queued_ = false;
    bool writeFailed_ = false;
    // A failed write is tried again this long after, for as long as games are pending.
    QTimer retry_;
};
