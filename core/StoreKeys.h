#pragma once

#include <QString>

// Everything of the game that outlives a run sits under one path of the current user's store: the high-score list,
// the player's choices and the statistics, each under a key of its own.
inline QString gameStoreKey(const QString& name)
{
    return QStringLiteral("\\Software\\Quorvant\\Tupfolino\\") + name;
}
