#pragma once

#include "GameError.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class TRegistry;

// The one way into the store for the whole run: the high-score list, the options and the statistics all write
// through it. Each write waits its turn here and runs from the event loop, never inside the handler, signal or
// destructor that asked for it, and nothing here nests an event loop. A write opens its key and takes the store's
// lock without waiting; while another program holds the lock, it tries again every 25 ms, and two seconds after its
// first try it goes on without the lock, so that it fails with the store's write error. Writes run one at a time,
// in the order they were asked for.
class WriteQueue : public QObject {
    Q_OBJECT
public:
    // What a write does to its key, read afresh under the lock: it reads and writes through the registry, and the
    // queue syncs what it wrote. It fails by throwing GameError.
    using Write = std::function<void(TRegistry& registry)>;
    // How a write went, told once the lock is let go: null when it went in, otherwise the error that stopped it.
    using Finished = std::function<void(const GameError* failure)>;

    explicit WriteQueue(QObject* parent = nullptr);
    // What still waits is dropped: the program's end writes it first, with writeAll().
    ~WriteQueue() override;
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // Queues a write of the key (an absolute path, created when missing).
    void submit(const QString& key, Write write, Finished finished = {});
    // Whether no write waits or runs.
    bool isEmpty() const { return writes_.empty(); }
    // For the end of the program, after its event loop: runs every write still waiting, blocking, with one wait for
    // the lock of two seconds at most for all of them together. Nobody is told how they went, since no window may
    // open any more.
    void writeAll();

private:
    struct Waiting;
    // One try at the first write, from the timer.
    void tryFirst();
    // The first write, taken out of the queue once it has run, with the lock or on its last try, and the error that
    // stopped it in `failure`; null while it waits for the lock.
    std::unique_ptr<Waiting> runFirst(bool lastTry, std::optional<GameError>& failure);
    // How long this program still leaves the lock to others after its last write.
    std::chrono::milliseconds turnLeft() const;

    std::deque<std::unique_ptr<Waiting>> writes_;
    QTimer timer_;
    std::chrono::steady_clock::time_point lastRelease_;
};
