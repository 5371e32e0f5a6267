#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class StoreLock;
struct StoredKey;

// The registry-like store: named string values under keys of the current user's part of the
// settings. On Windows that is the registry under HKEY_CURRENT_USER; elsewhere a key path
// "\Software\<organisation>\<application>\<group>" is the [<group>] section of
// <organisation>/<application>.conf in the user's config folder.
//
// Writes are held back until sync(), which hands them to the store in one atomic file
// replacement. A key reopened, or an object destroyed, before sync() drops them, so a procedure
// that fails part-way leaves the stored values as they were.
//
// The file is read only when it is a regular file of at most a mebibyte, and typed values in it are
// recognised but never decoded; anything else counts as a store that cannot be read. A write changes
// only the values written: every other byte of the file stays as it was.
class TRegistry {
public:
    // Rooted at the current user; no key is open yet.
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Opens an absolute key path (leading backslash), creating the key when missing if canCreate.
    // Closes the key that was open before. Returns whether the key is open and readable; when it
    // is not, reads find no values and writes fail.
    bool openKey(const QString& path, bool canCreate);
    // What the open key's store allowed when it was read: Missing when no key is open or the key does not exist
    // yet, ReadOnly when it could be read but takes no writes, so that writeString() fails.
    enum class Access { Missing, Unreadable, ReadOnly, ReadWrite };
    Access access() const;
    bool valueExists(const QString& name) const;
    // The text up to its first NUL; empty for a missing or empty value. Throws GameError for
    // a non-empty value that is not a string, or when the store cannot be read.
    QString readString(const QString& name) const;
    // Throws GameError when the store cannot take the value.
    void writeString(const QString& name, const QString& value);
    // Removes the value, if there is one. Throws GameError when the store cannot be written.
    void deleteValue(const QString& name);
    // Stores every write since the last sync at once. Throws GameError, naming the first of
    // them, when the store cannot be written.
    void sync();

    // Keeps every other program out of the open key's store until unlockKey(), the next openKey() or the end of this
    // object, and reads the key afresh: what reads give from now on is what the next sync() replaces. One try, never
    // waiting (WriteQueue waits, and tries again): while another program holds the lock and this is not the last try,
    // it returns false and changes nothing. Otherwise it returns true, and unless the lock was had, writes fail.
    bool lockKey(bool lastTry);
    bool isLocked() const { return lock_ != nullptr; }
    void unlockKey();

private:
    void write(const QString& name, const std::optional<QString>& value);
    // The last write of the value since the last sync, nullopt for its removal; null when there is none.
    const std::optional<QString>* pendingValue(const QString& name) const;

    // What was read of the open key.
    std::unique_ptr<StoredKey> key_;
    QList<std::pair<QString, std::optional<QString>>> pending_;
    std::unique_ptr<StoreLock> lock_;
    bool lockFailed_ = false;
};
