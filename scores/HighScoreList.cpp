/*
 * Reads the stored list for display and hands a win's entry to enterHighScore through the member
 * registry.
 */
#include "HighScoreList.h"

#include "ScoreEntry.h"
#include "ScoreList.h"
#include "StoreKeys.h"

void HighScoreList::readEach(const std::function<void(int rank, const QString& entry)>& show) const
{
    TRegistry registry;
    registry.openKey(highScoreKey(), true);
    for (int rank = 1; rank <= MaxHighScores; ++rank) {
        // Gaps are skipped, so later ranks still show.
        if (registry.valueExists(rankValueName(rank)))
            show(rank, registry.readString(rankValueName(rank)));
    }
}

void HighScoreList::enter(Dialogs& dialogs, int score)
{
    enterHighScore(entries_, dialogs, score);
}
