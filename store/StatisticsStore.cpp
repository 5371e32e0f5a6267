#include "StatisticsStore.h"

#include "GameError.h"
#include "Registry.h"
#include "StoreKeys.h"

#include <functional>

namespace {

const QString StatisticsKey = gameStoreKey(QStringLiteral("Statistik"));

// A value the store cannot give, such as one of another type, reads as missing: it spoils only itself.
Statistics readOpenKey(const TRegistry& registry)
{
    return statisticsFrom([&registry](const QString& name) {
        try {
            return registry.readString(name);
        } catch (const GameError&) {
            return QString();
        }
    });
}

// Replaces the stored figures by what `change` makes of them as they are now, with other games locked out
// from the read to the write.
void replaceStatistics(const std::function<Statistics(const Statistics&)>& change)
{
    try {
        TRegistry registry;
        registry.openKey(StatisticsKey, true);
        registry.lockKey();
        for (const auto& [name, value] : storedValues(change(readOpenKey(registry))))
            registry.writeString(name, value);
        registry.sync();
    } catch (const GameError&) {
    }
}

} // namespace

Statistics readStatistics()
{
    TRegistry registry;
    registry.openKey(StatisticsKey, false);
    return readOpenKey(registry);
}

void recordGame(GameEnd end, int row)
{
    replaceStatistics([end, row](const Statistics& statistics) { return afterGame(statistics, end, row); });
}

void resetStatistics()
{
    replaceStatistics([](const Statistics&) { return Statistics {}; });
}
