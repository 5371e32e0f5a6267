/*
 * Names the store's key and rank values, and splits or joins entries at the separator; Ann}a}5
 * yields the score 5 after the last one and the name Ann before the first.
 */
#include "scores/ScoreList.h"

namespace {

constexpr QChar Separator = u'}';

} // namespace

QString highScoreKey()
{
    return QStringLiteral("\\Software\\Quorvant\\Tupfolino\\High");
}

QString rankValueName(int rank)
{
    return QString::number(rank);
}

QString TextAfterLast(const QString& text, QChar ch)
{
    const qsizetype last = text.lastIndexOf(ch);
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
    // The name goes in as given, separator and all.
    return name + Separator + QString::number(score);
}
