/*
 * Maps an absolute key path to a StoreLocation, loads the key through the platform's loadKey(),
 * and holds writes in pending_ until sync(). sync() reloads the store and saves the writes over
 * it. Reads look at pending writes first, so a value written or removed reads back that way before
 * it is stored. A lock that lockKey() failed to take makes writes throw.
 */
#include "Registry.h"

#include "GameError.h"
#include "RegistryStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// QSettings keeps an organisation's application under HKEY_CURRENT_USER\Software on Windows and in
// a file of its own elsewhere, so only keys below "\Software\<organisation>\<application>" have a place.
std::optional<StoreLocation> storeLocation(const QString& path)
{
    if (!path.startsWith(u'\\'))
        return std::nullopt;
    // For example "\Software\Org\App\Optionen" gives organisation Org, application App and group
    // Optionen. Empty parts are skipped, so doubled backslashes count as one, and "\Software\Org"
    // has no place.
    const QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts.first().compare(u"Software", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return StoreLocation {parts.at(1), parts.at(2), parts.mid(3).join(u'/')};
}

GameError writeError(const QString& name)
{
    return GameError(QCoreApplication::translate("TRegistry", "Konnte Daten für '%1' nicht setzen").arg(name));
}

QString textBeforeNul(const QString& text)
{
    // With no NUL, indexOf() gives -1 and left(-1) keeps the whole text.
    return text.left(text.indexOf(QChar(u'\0')));
}

} // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry()
{
    unlockKey();
}

bool TRegistry::openKey(const QString& path, bool canCreate)
{
    // Reopening lets go of the lock and drops writes not yet synced.
    unlockKey();
    key_.reset();
    pending_.clear();
    const std::optional<StoreLocation> location = storeLocation(path);
    if (!location)
        return false;
    key_ = std::make_unique<StoredKey>(loadKey(*location, canCreate));
    // key_ stays set when the key is absent or unreadable, so access() can tell the two apart.
    return key_->state == StoredKey::State::Readable;
}

TRegistry::Access TRegistry::access() const
{
    if (!key_)
        return Access::Missing;
    switch (key_->state) {
    case StoredKey::State::Absent:
        return Access::Missing;
    case StoredKey::State::Unreadable:
        return Access::Unreadable;
    case StoredKey::State::Readable:
        break;
    }
    return key_->rewritable ? Access::ReadWrite : Access::ReadOnly;
}

bool TRegistry::valueExists(const QString& name) const
{
    if (const std::optional<QString>* pending = pendingValue(name))
        return pending->has_value();
    return key_ && key_->values.contains(name);
}

QString TRegistry::readString(const QString& name) const
{
    if (const std::optional<QString>* pending = pendingValue(name))
        return textBeforeNul(pending->value_or(QString()));
    if (!key_)
        return {};
    if (key_->state == StoredKey::State::Unreadable)
        throw GameError(QCoreApplication::translate("TRegistry", "Konnte Daten für '%1' nicht holen").arg(name));
    // A missing name reads as Empty, so only an unreadable store or a value of another type
    // throws.
    const StoredValue value = key_->values.value(name, {StoredValue::Kind::Empty, {}});
    switch (value.kind) {
    case StoredValue::Kind::Text:
        return textBeforeNul(value.text);
    case StoredValue::Kind::Empty:
        return {};
    case StoredValue::Kind::Other:
        break;
    }
    throw GameError(QCoreApplication::translate("TRegistry", "Ungültiger Datentyp für '%1'").arg(name));
}

void TRegistry::writeString(const QString& name, const QString& value)
{
    write(name, value);
}

void TRegistry::deleteValue(const QString& name)
{
    write(name, std::nullopt);
}

void TRegistry::write(const QString& name, const std::optional<QString>& value)
{
    // A store Qt could read only in part is refused too: rewriting it would drop the lines it skipped.
    if (!key_ || key_->state != StoredKey::State::Readable || !key_->rewritable || lockFailed_)
        throw writeError(name);
    pending_.append({name, value});
}

void TRegistry::sync()
{
    if (pending_.isEmpty())
        return;
    // Taken out before saving, so a sync that throws still drops its writes.
    const auto pending = std::exchange(pending_, {});
    // Another program may have changed the store since it was read; it is written only as it is now.
    const StoredKey current = loadKey(key_->location, false);
    if (current.state != StoredKey::State::Readable || !current.rewritable || !saveKey(current, pending))
        throw writeError(pending.first().first);
    *key_ = loadKey(current.location, false);
}

bool TRegistry::lockKey(bool lastTry)
{
    unlockKey();
    if (!key_)
        return true;
    LockAttempt attempt = tryLockStore(key_->location);
    if (attempt.heldByAnother && !lastTry)
        return false;
    lock_ = std::move(attempt.lock);
    // When the platform refused the lock, lock_ stays null and each write throws until
    // unlockKey(), openKey() or lockKey() runs again.
    lockFailed_ = !lock_;
    *key_ = loadKey(key_->location, false);
    // The key was read afresh, so writes made before the lock are dropped: a caller locks first
    // and writes after.
    pending_.clear();
    return true;
}

void TRegistry::unlockKey()
{
    lock_.reset();
    lockFailed_ = false;
}

const std::optional<QString>* TRegistry::pendingValue(const QString& name) const
{
    // Searched from the end, so a name written "1" and then deleted gives nullopt.
    const auto latest =
        std::find_if(pending_.crbegin(), pending_.crend(), [&name](const auto& write) { return write.first == name; });
    return latest == pending_.crend() ? nullptr : &latest->second;
}
