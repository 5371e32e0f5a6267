#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

// What TRegistry needs of the platform's store, one implementation per platform: the registry itself on Windows,
// an INI file of the user's elsewhere.

// Where a key "\Software\<organisation>\<application>\<group>" lives.
struct StoreLocation {
    QString organization;
    QString application;
    QString group;
};

// One value as the store holds it.
struct StoredValue {
    enum class Kind {
        Text, // a string
        Empty, // nothing, of whatever type
        Other, // data of another type, which a string read refuses
    };

    Kind kind = Kind::Text;
    QString text; // of a Text only
    QByteArray stored {}; // the bytes that stand for it, where the store is a file
};

// One key as read from the store.
struct StoredKey {
    enum class State { Absent, Unreadable, Readable };

    StoreLocation location;
    State state = State::Absent;
    // By value name.
    QHash<QString, StoredValue> values;
    // Whether the store may be rewritten: all of it could be read, and it takes writes.
    bool rewritable = false;
    // The file as read, where the store is one.
    QByteArray text;
};

// Each value's new text, or nullopt to remove it.
using PendingWrites = QList<std::pair<QString, std::optional<QString>>>;

StoredKey loadKey(const StoreLocation& location, bool canCreate);

// Writes `pending` over the key as it was read into `current`, all of them or none. Returns false when the store did
// not take them; it is then as it was.
bool saveKey(const StoredKey& current, const PendingWrites& pending);

// Held while a key is read afresh and rewritten, so that two games never write over each other.
class StoreLock {
public:
    virtual ~StoreLock() = default;
};

// A store lock that is whatever the platform locks with, let go when it goes.
template <class Lock>
class HeldLock : public StoreLock {
public:
    explicit HeldLock(std::unique_ptr<Lock> lock)
        : lock_(std::move(lock))
    {
    }

private:
    std::unique_ptr<Lock> lock_;
};

struct LockAttempt {
    std::unique_ptr<StoreLock> lock; // null when not taken
    bool heldByAnother = false; // worth another try in a moment
};

// One attempt, never waiting.
LockAttempt tryLockStore(const StoreLocation& location);
