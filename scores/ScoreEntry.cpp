#include "ScoreEntry.h"

#include "Dialogs.h"
#include "Registry.h"
#include "ScoreList.h"
#include "StoreKeys.h"

#include <QCoreApplication>
#include <QScopeGuard>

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

// Worse entries move down one rank, and the tenth drops out.
void makeRoom(TRegistry& registry, const QStringList& entries, int rank)
{
    for (int below = std::min<int>(entries.size(), MaxHighScores - 1); below >= rank; --below)
        registry.writeString(rankValueName(below + 1), entries[below - 1]);
}

} // namespace

void enterHighScore(TRegistry& registry, Dialogs& dialogs, int score)
{
    registry.openKey(highScoreKey(), true);
    const QStringList entries = storedEntries(registry);
    const std::optional<int> rank = rankOf(entries, score);
    if (!rank)
        return;
    // A store that cannot take the moves fails here, before the prompt, as it always has.
    makeRoom(registry, entries, *rank);
    const QString name = dialogs.prompt(QStringLiteral("Tupfolino"),
                                        QCoreApplication::translate("ScoreEntry", "Bitte geben Sie ihren Namen ein."),
                                        QCoreApplication::translate("ScoreEntry", "inkognito"));

    // Another game may have entered a winner while the prompt was open, so the rank is found again in the list
    // as stored now, with every other game kept out until the entry is written.
    registry.lockKey();
    const auto unlock = qScopeGuard([&registry] { registry.unlockKey(); });
    const QStringList current = storedEntries(registry);
    if (const std::optional<int> currentRank = rankOf(current, score)) {
        makeRoom(registry, current, *currentRank);
        registry.writeString(rankValueName(*currentRank), entryText(name, score));
        registry.sync();
    }
}
