/*
 * Builds and parses high-score entries of the form name}score and finds where a new score ranks;
 * rankOf() walks the list from the top, comparing through storedScore().
 */
#include "ScoreList.h"

#include "GameError.h"

#include <QCoreApplication>

namespace {

constexpr QChar Separator = u'}';

} // namespace

QString rankValueName(int rank)
{
    return QString::number(rank);
}

QString TextAfterLast(const QString& text, QChar ch)
{
    const qsizetype last = text.lastIndexOf(ch);
    // "Anna}5" gives "5", and "A}b}7" gives "7", since only the last separator counts.
    return last < 0 ? QString() : text.mid(last + 1);
}

QString scoreText(const QString& entry)
{
    return TextAfterLast(entry, Separator);
}

QString nameText(const QString& entry)
{
    return entry.left(entry.indexOf(Separator));
}

QString entryText(const QString& name, int score)
{
    return name + Separator + QString::number(score);
}

int storedScore(const QString& entry)
{
    const QString text = scoreText(entry);
    bool ok = false;
    // toInt() fails on text such as "5x", so no partial number is taken and the entry throws
    // instead.
    const int score = text.toInt(&ok, 10);
    if (!ok)
        throw GameError(QCoreApplication::translate("ScoreList", "'%1' ist kein gültiger Integerwert").arg(text));
    return score;
}

std::optional<int> rankOf(const QStringList& entries, int score)
{
    for (int rank = 1; rank <= MaxHighScores; ++rank) {
        // A rank past the list's end is free, and a stored score greater than this one is
        // displaced: a new 4 against Anna}5 takes her rank.
        if (rank > entries.size() || storedScore(entries[rank - 1]) > score)
            return rank;
    }
    return std::nullopt;
}
