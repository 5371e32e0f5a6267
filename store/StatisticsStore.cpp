#include "StatisticsStore.h"

#include "GameError.h"
#include "Registry.h"
#include "StatisticsFormat.h"
#include "StoreKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>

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

Statistics unchanged(const Statistics& statistics)
{
    return statistics;
}

} // namespace

StatisticsStore::StatisticsStore(QObject* parent)
    : QObject(parent)
{
}

StatisticsStore::~StatisticsStore()
{
    // A game that ended just before the program did may still be on its way here.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (pending_.isEmpty())
        return;
    try {
        writePending(unchanged);
    } catch (const GameError&) {
    }
}

StatisticsStore::Reading StatisticsStore::read() const
{
    TRegistry registry;
    registry.openKey(StatisticsKey, false);
    Reading reading {readOpenKey(registry), Access::Kept};
    if (registry.access() == TRegistry::Access::Unreadable)
        reading.access = Access::Unreadable;
    else if (registry.access() == TRegistry::Access::ReadOnly || writeFailed_)
        reading.access = Access::Unsaved;
    return reading;
}

void StatisticsStore::record(GameEnd end, int row, int dailyPuzzle)
{
    pending_.append({end, row, dailyPuzzle});
    if (writing_)
        return;
    try {
        writePending(unchanged);
    } catch (const GameError&) {
    }
}

void StatisticsStore::clearFigures()
{
    const auto earlier = std::exchange(pending_, {});
    try {
        writePending([](const Statistics&) { return Statistics {}; });
    } catch (const GameError&) {
        pending_ = earlier + pending_;
        throw;
    }
}

void StatisticsStore::writePending(const Change& change)
{
    const QScopedValueRollback writing(writing_, true);
    try {
        TRegistry registry;
        registry.openKey(StatisticsKey, true);
        // While it waits for the lock, games may end; they are pending by the time it is had, and go in too.
        registry.lockKey();
        Statistics figures = change(readOpenKey(registry));
        for (const auto& [end, row, dailyPuzzle] : pending_)
            figures = afterGame(figures, end, row, dailyPuzzle);
        for (const auto& [name, value] : storedValues(figures))
            registry.writeString(name, value);
        registry.sync();
    } catch (const GameError&) {
        writeFailed_ = true;
        throw;
    }
    pending_.clear();
    writeFailed_ = false;
}
