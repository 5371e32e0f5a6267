#include "StatisticsStore.h"

#include "GameError.h"
#include "Registry.h"
#include "StatisticsFormat.h"
#include "StoreKeys.h"

#include <chrono>

namespace {

const QString StatisticsKey = gameStoreKey(QStringLiteral("Statistik"));

// A store held by another game longer than the write waits is free again soon, mostly: the count goes in within this
// of that.
constexpr std::chrono::milliseconds RetryPause {2000};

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

} // namespace

StatisticsStore::StatisticsStore(WriteQueue& writes, QObject* parent)
    : QObject(parent)
    , writes_(writes)
{
    retry_.setSingleShot(true);
    retry_.setInterval(RetryPause);
    connect(&retry_, &QTimer::timeout, this, &StatisticsStore::writePending);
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
    writePending();
}

void StatisticsStore::clearFigures(WriteQueue::Finished finished)
{
    cleared_ += std::exchange(pending_, {});
    clears_.append(std::move(finished));
    writePending();
}

void StatisticsStore::writePending()
{
    if (queued_ || (pending_.isEmpty() && clears_.isEmpty()))
        return;
    retry_.stop();
    queued_ = true;
    writes_.submit(
        StatisticsKey, [this](TRegistry& registry) { write(registry); },
        [this](const GameError* failure) { written(failure); });
}

void StatisticsStore::write(TRegistry& registry) const
{
    Statistics figures = clears_.isEmpty() ? readOpenKey(registry) : Statistics {};
    for (const auto& [end, row, dailyPuzzle] : pending_)
        figures = afterGame(figures, end, row, dailyPuzzle);
    for (const auto& [name, value] : storedValues(figures))
        registry.writeString(name, value);
}

// Told right after the write, so the games pending are those it wrote.
void StatisticsStore::written(const GameError* failure)
{
    queued_ = false;
    const QList<WriteQueue::Finished> clears = std::exchange(clears_, {});
    writeFailed_ = failure != nullptr;
    if (failure) {
        pending_ = std::exchange(cleared_, {}) + pending_;
        if (!pending_.isEmpty())
            retry_.start();
    } else {
        pending_.clear();
        cleared_.clear();
    }
    emit changed();
    for (const WriteQueue::Finished& finished : clears) {
        if (finished)
            finished(failure);
    }
}
