#include "ScoreEntry.h"

#include "Dialogs.h"
#include "Registry.h"
#include "ScoreList.h"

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

} // namespace

void enterHighScore(TRegistry& registry, Dialogs& dialogs, int score)
{
    registry.openKey(highScoreKey(), true);
    const QStringList entries = storedEntries(registry);
    const std::optional<int> rank = rankOf(entries, score);
    if (!rank)
        return;
    // Worse entries move down one rank, and the tenth drops out.
    for (int below = std::min<int>(entries.size(), MaxHighScores - 1); below >= *rank; --below)
        registry.writeString(rankValueName(below + 1), entries[below - 1]);
    const QString name = dialogs.prompt(QStringLiteral("Tupfolino"), QStringLiteral("Bitte geben Sie ihren Namen ein."),
                                        QStringLiteral("inkognito"));
    registry.writeString(rankValueName(*rank), entryText(name, score));
    registry.sync();
}
