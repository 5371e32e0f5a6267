#pragma once

#include "WriteQueue.h"

#include <QString>

#include <functional>

// The high-score list in the store, and the one way to it: the window reads the list through it, and after a win the
// game flow asks it whether the score ranks, then asks the player for the name, then enters it. Failures of the store,
// and stored scores that are not decimal integers, come out as GameError.
class HighScoreList {
public:
    explicit HighScoreList(WriteQueue& writes);

    // Calls show(rank, entry) for each rank from 1 to 10 that holds an entry, read afresh from the store; a value
    // that is not text ends the reading there.
    void readEach(const std::function<void(int rank, const QString& entry)>& show) const;

    // Before the player is asked for a name after a win in row `score`: whether the score ranks in the list as stored
    // now. Throws GameError when it meets a stored score that is no decimal integer, or when the store could not take
    // the entries that would move down to make room; nothing is written either way.
    bool hasPlaceFor(int score) const;
    // Enters the name with the score, from the event loop: finds the rank once more in the list as stored by then,
    // with other games locked out until the write, so that entries other games made meanwhile all keep their place,
    // moves the worse entries down and writes the entry; should the score no longer rank, nothing is written. Nothing
    // reaches the store before the last write, so a failure or a kill part-way leaves the old list whole. `finished`
    // hears how it went.
    void enter(const QString& name, int score, WriteQueue::Finished finished);

private:
    WriteQueue& writes_;
};
