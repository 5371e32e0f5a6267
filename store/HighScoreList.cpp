#include "HighScoreList.h"

#include "Registry.h"
#include "ScoreList.h"
#include "StoreKeys.h"

#include <algorithm>

namespace {

// The stored list from rank 1 up to its first missing rank.
QStringList storedEntries(const TRegistry& registry)
{
    QStringList entries;
    for (int rank = 1; rank <= MaxHighScores && registry.valueExists(rankValueName(rank)); ++rank)
        entries << registry.readString(rankValueName(rank));
    return entries;
}

// The rank of the score in the list as the open key holds it, with the worse entries moved down one rank and the
// tenth dropped; none, with nothing moved, when the score does not rank.
std::optional<int> makeRoom(TRegistry& registry, int score)
{
    const QStringList entries = storedEntries(registry);
    const std::optional<int> rank = rankOf(entries, score);
    if (rank) {
        for (int below = std::min<int>(entries.size(), MaxHighScores - 1); below >= *rank; --below)
            registry.writeString(rankValueName(below + 1), entries[below - 1]);
    }
    return rank;
}

} // namespace

HighScoreList::HighScoreList(WriteQueue& writes)
    : writes_(writes)
{
}

void HighScoreList::readEach(const std::function<void(int rank, const QString& entry)>& show) const
{
    TRegistry registry;
    registry.openKey(highScoreKey(), true);
    for (int rank = 1; rank <= MaxHighScores; ++rank) {
        if (registry.valueExists(rankValueName(rank)))
            show(rank, registry.readString(rankValueName(rank)));
    }
}

// The moves are made as the entry will make them, and dropped unsynced: a store that cannot take them says so here,
// before the prompt, as it always has.
bool HighScoreList::hasPlaceFor(int score) const
{
    TRegistry registry;
    registry.openKey(highScoreKey(), true);
    return makeRoom(registry, score).has_value();
}

void HighScoreList::enter(const QString& name, int score, WriteQueue::Finished finished)
{
    writes_.submit(
        highScoreKey(),
        [name, score](TRegistry& registry) {
            if (const std::optional<int> rank = makeRoom(registry, score))
                registry.writeString(rankValueName(*rank), entryText(name, score));
        },
        std::move(finished));
}
