#include "scores/ScoreEntry.h"

#include "scores/ScoreList.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Registry.h"

namespace {

int storedScore(const QString& entry)
{
    const QString text = scoreText(entry);
    bool ok = false;
    const int score = text.toInt(&ok, 10);
    if (!ok)
        throw ToolkitError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return score;
}

void writeEntry(TRegistry& registry, Dialogs& dialogs, int rank, int score)
{
    const QString name = dialogs.prompt(QStringLiteral("Tupfolino"), QStringLiteral("Bitte geben Sie ihren Namen ein."),
                                        QStringLiteral("inkognito"));
    registry.writeString(rankValueName(rank), entryText(name, score));
    registry.sync();
}

} // namespace

void enterHighScore(TRegistry& registry, Dialogs& dialogs, int score)
{
    registry.openKey(highScoreKey(), true);
    for (int rank = 1; rank <= MaxHighScores; ++rank) {
        if (!registry.valueExists(rankValueName(rank))) {
            writeEntry(registry, dialogs, rank, score);
            return;
        }
        // A tie stays above the new entry.
        if (storedScore(registry.readString(rankValueName(rank))) > score) {
            for (int below = MaxHighScores - 1; below >= rank; --below) {
                if (registry.valueExists(rankValueName(below)))
                    registry.writeString(rankValueName(below + 1), registry.readString(rankValueName(below)));
            }
            writeEntry(registry, dialogs, rank, score);
            return;
        }
    }
}
