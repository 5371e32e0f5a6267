#pragma once

#include <QString>

// Everything of the game that outlives a run sits under one path of the current user's store: the high-score list,
// the player's choices and the statistics, each under a key of its own.
inline QString gameStoreKey(const QString& name)
{
    return QStringLiteral("\\Software\\Quorvant\\Tupfolino\\") + name;
}

// The high-score list's key, whose values ScoreList.h describes.
inline QString highScoreKey()
{
    return gameStoreKey(QStringLiteral("High"));
}
