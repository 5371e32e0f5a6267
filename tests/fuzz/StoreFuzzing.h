#pragma once

#include "IniFile.h"
#include "ScoreList.h"
#include "StatisticsFormat.h"

#include <QStringList>

#include <algorithm>

// What the store's fuzz targets share: the values the game reads, and the values QSettings must not be given.

// Every value the game reads from its store, as "section/name": the high-score list, the colour-symbol choice and
// the statistics.
inline const QStringList& gameKeys()
{
    static const QStringList keys = [] {
        QStringList all;
        for (int rank = 1; rank <= MaxHighScores; ++rank)
            all << QStringLiteral("High/") + rankValueName(rank);
        all << QStringLiteral("Optionen/Farbsymbole");
        for (const auto& [name, count] : storedValues(Statistics {}))
            all << QStringLiteral("Statistik/") + name;
        return all;
    }();
    return keys;
}

// QSettings decodes these with QDataStream, whose length fields let a few bytes ask for any amount of memory: that
// is Qt's to mend, and the game never decodes them.
inline bool qtWouldDecode(const IniFile& file)
{
    return std::any_of(file.values.cbegin(), file.values.cend(),
                       [](const IniValue& value) { return value.kind == IniValue::Kind::Serialized; });
}
