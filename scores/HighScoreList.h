#pragma once

#include "Registry.h"

#include <QString>

#include <functional>

class Dialogs;

// The high-score list in the store, and the one way to it: the window reads the list through it and the entry after
// a win ranks and writes through it, under the store's lock. Failures of the store, and stored scores that are not
// decimal integers, come out as GameError.
class HighScoreList {
public:
    // Calls show(rank, entry) for each rank from 1 to 10 that holds an entry, read afresh from the store; a value
    // that is not text ends the reading there.
    void readEach(const std::function<void(int rank, const QString& entry)>& show) const;

    // After a win in row `score`: finds the rank, asks for the name and writes the entry.
    void enter(Dialogs& dialogs, int score);

private:
    // Serves every entry of the run.
    TRegistry entries_;
};
