#include "WriteQueue.h"

#include "Registry.h"

#include <QDeadlineTimer>

#include <thread>

namespace {

// Another game holds the lock for one read and one write of a small file; held longer than this, it is stuck.
constexpr std::chrono::milliseconds LockWait {2000};
constexpr std::chrono::milliseconds LockRetry {25};
// A game that has just let go of the lock leaves it free this long before it takes it again, so that a game waiting
// for it, which looks every LockRetry, gets its turn: a game writing again and again would otherwise keep it out for
// the whole LockWait now and then, since only the moment between its writes is free.
constexpr std::chrono::milliseconds LockTurn {2 * LockRetry};

} // namespace

struct WriteQueue::Waiting {
    QString key;
    Write write;
    Finished finished;
    // Opened at the first try, and the wait for the lock counted from it.
    std::unique_ptr<TRegistry> registry;
    QDeadlineTimer deadline;
};

WriteQueue::WriteQueue(QObject* parent)
    : QObject(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &WriteQueue::tryFirst);
}

WriteQueue::~WriteQueue() = default;

void WriteQueue::submit(const QString& key, Write write, Finished finished)
{
    writes_.push_back(std::make_unique<Waiting>(Waiting {key, std::move(write), std::move(finished), {}, {}}));
    if (!timer_.isActive())
        timer_.start(0);
}

void WriteQueue::tryFirst()
{
    if (writes_.empty())
        return;
    if (const std::chrono::milliseconds left = turnLeft(); left.count() > 0) {
        timer_.start(left);
        return;
    }
    Waiting& first = *writes_.front();
    if (!first.registry)
        first.deadline.setRemainingTime(LockWait);
    std::optional<GameError> failure;
    const std::unique_ptr<Waiting> done = runFirst(first.deadline.hasExpired(), failure);
    if (!done) {
        timer_.start(LockRetry);
        return;
    }
    if (!writes_.empty())
        timer_.start(0);
    // Last, since whoever hears it may open a window and with it an event loop, in which the next write may run.
    if (done->finished)
        done->finished(failure ? &*failure : nullptr);
}

void WriteQueue::writeAll()
{
    timer_.stop();
    const QDeadlineTimer deadline(LockWait);
    std::optional<GameError> failure;
    while (!writes_.empty()) {
        std::this_thread::sleep_for(turnLeft());
        while (!runFirst(deadline.hasExpired(), failure))
            std::this_thread::sleep_for(LockRetry);
    }
}

std::unique_ptr<WriteQueue::Waiting> WriteQueue::runFirst(bool lastTry, std::optional<GameError>& failure)
{
    Waiting& first = *writes_.front();
    if (!first.registry) {
        first.registry = std::make_unique<TRegistry>();
        first.registry->openKey(first.key, true);
    }
    TRegistry& registry = *first.registry;
    if (!registry.lockKey(lastTry))
        return nullptr;
    try {
        first.write(registry);
        registry.sync();
    } catch (const GameError& error) {
        failure = error;
    }
    if (registry.isLocked())
        lastRelease_ = std::chrono::steady_clock::now();
    registry.unlockKey();
    std::unique_ptr<Waiting> done = std::move(writes_.front());
    writes_.pop_front();
    return done;
}

std::chrono::milliseconds WriteQueue::turnLeft() const
{
    const auto left = lastRelease_ + LockTurn - std::chrono::steady_clock::now();
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(left), std::chrono::milliseconds {0});
}
