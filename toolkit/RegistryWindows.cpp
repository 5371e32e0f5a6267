#include "RegistryStore.h"

#include <QDir>
#include <QLockFile>
#include <QSettings>

// The registry under HKEY_CURRENT_USER, through QSettings' native format.

namespace {

std::unique_ptr<QSettings> settingsFor(const StoreLocation& location)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, location.organization,
                                       location.application);
}

// Only data that is there can have the wrong type: an empty value of any kind reads as empty text.
IniValue valueOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return {IniValue::Kind::Text, value.toString()};
    case QMetaType::UnknownType:
        return {IniValue::Kind::Empty, {}};
    case QMetaType::QByteArray:
        return {value.toByteArray().isEmpty() ? IniValue::Kind::Empty : IniValue::Kind::Typed, {}};
    default:
        return {IniValue::Kind::Typed, {}};
    }
}

// The lock is held for one read and one write; one older than this was left by a program that hangs.
constexpr int StaleLockMilliseconds = 5000;

class LockFileLock : public StoreLock {
public:
    explicit LockFileLock(std::unique_ptr<QLockFile> file)
        : file_(std::move(file))
    {
    }

private:
    std::unique_ptr<QLockFile> file_;
};

} // namespace

// The platform's own store makes a key with its first value and reads a missing one as empty.
StoredKey loadKey(const StoreLocation& location, bool)
{
    const std::unique_ptr<QSettings> settings = settingsFor(location);
    settings->beginGroup(location.group);
    StoredKey key;
    key.location = location;
    for (const QString& name : settings->childKeys())
        key.values.insert(name, valueOf(settings->value(name)));
    key.state =
        settings->status() == QSettings::AccessError ? StoredKey::State::Unreadable : StoredKey::State::Readable;
    key.rewritable = settings->status() == QSettings::NoError && settings->isWritable();
    return key;
}

bool saveKey(const StoredKey& current, const PendingWrites& pending)
{
    const std::unique_ptr<QSettings> settings = settingsFor(current.location);
    settings->beginGroup(current.location.group);
    for (const auto& [name, value] : pending)
        settings->setValue(name, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

// The registry has no file to put a lock beside; the temporary folder is the user's own too.
LockAttempt tryLockStore(const StoreLocation& location)
{
    auto file = std::make_unique<QLockFile>(QDir::tempPath() + u'/' + location.organization + u'-'
                                            + location.application + QStringLiteral(".lock"));
    file->setStaleLockTime(StaleLockMilliseconds);
    if (file->tryLock(0))
        return {std::make_unique<LockFileLock>(std::move(file)), false};
    return {nullptr, file->error() == QLockFile::LockFailedError};
}
