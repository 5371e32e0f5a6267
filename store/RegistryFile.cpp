#include "RegistryStore.h"

#include "FileLock.h"
#include "FileReplace.h"
#include "IniFile.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

// An INI file in the user's config folder, where QSettings would keep the application's native settings: the key
// "\Software\<organisation>\<application>\<group>" is the [<group>] section of <organisation>/<application>.conf.
// The game reads and writes it itself, so that nothing of it is ever decoded, and a rewrite changes only the values
// written and leaves every other byte as it was.

namespace {

// Ten entries of 255 characters take under 6 KiB; anything near this is no list the game wrote.
constexpr qint64 LargestStore = 1024 * 1024;

// A copy older than this belongs to no write in progress: one takes milliseconds.
constexpr std::chrono::seconds LeftoverCopyAge {60};

QString storeFileName(const StoreLocation& location)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + location.organization + u'/'
        + location.application + QStringLiteral(".conf");
}

// NewOnly, so a list another game has just written is never truncated.
void createEmpty(const QString& fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

// Typed values are only recognised, so a string read refuses them as the registry's own types.
StoredValue storedValue(const IniValue& value)
{
    switch (value.kind) {
    case IniValue::Kind::Text:
        return {StoredValue::Kind::Text, value.text, value.stored};
    case IniValue::Kind::Empty:
        return {StoredValue::Kind::Empty, {}, value.stored};
    case IniValue::Kind::Typed:
    case IniValue::Kind::Serialized:
        break;
    }
    return {StoredValue::Kind::Other, {}, value.stored};
}

} // namespace

// A key stands for its file, created empty when missing.
StoredKey loadKey(const StoreLocation& location, bool canCreate)
{
    const QString fileName = storeFileName(location);
    FileContents contents = readRegularFile(fileName, LargestStore);
    if (contents.outcome == FileContents::Outcome::Missing && canCreate) {
        createEmpty(fileName);
        contents = readRegularFile(fileName, LargestStore);
    }
    StoredKey key;
    key.location = location;
    if (contents.outcome != FileContents::Outcome::Read) {
        key.state = contents.outcome == FileContents::Outcome::Missing ? StoredKey::State::Absent
                                                                       : StoredKey::State::Unreadable;
        return key;
    }
    const IniFile file = parseIniFile(contents.bytes);
    const QString prefix = location.group.isEmpty() ? QString() : location.group + u'/';
    for (auto value = file.values.cbegin(); value != file.values.cend(); ++value) {
        if (value.key().startsWith(prefix))
            key.values.insert(value.key().sliced(prefix.size()), storedValue(value.value()));
    }
    key.state = StoredKey::State::Readable;
    key.rewritable = QFileInfo(fileName).isWritable();
    key.text = contents.bytes;
    return key;
}

// The texts go in first and the values removed go after them, each name as its last pending change left it.
bool saveKey(const StoredKey& current, const PendingWrites& pending)
{
    QList<std::pair<QString, QString>> texts;
    QStringList removed;
    for (qsizetype at = 0; at < pending.size(); ++at) {
        const auto& [name, value] = pending[at];
        const bool changedLater = std::any_of(pending.cbegin() + at + 1, pending.cend(),
                                              [&name](const auto& later) { return later.first == name; });
        if (value)
            texts.append({name, *value});
        else if (!changedLater)
            removed.append(name);
    }
    std::optional<QByteArray> text = iniFileWithTexts(current.text, current.location.group, texts);
    if (text && !removed.isEmpty())
        text = iniFileWithout(*text, current.location.group, removed);
    return text && replaceFile(storeFileName(current.location), *text);
}

// Beside the store, under a name of its own: QSettings takes "<file>.lock" for its own writes.
LockAttempt tryLockStore(const StoreLocation& location)
{
    const QString store = storeFileName(location);
    auto lock = std::make_unique<FileLock>(store + QStringLiteral(".update.lock"));
    switch (lock->state()) {
    case FileLock::State::Locked:
        removeLeftoverCopies(store, LeftoverCopyAge);
        return {std::make_unique<HeldLock<FileLock>>(std::move(lock)), false};
    case FileLock::State::Held:
        return {nullptr, true};
    case FileLock::State::Refused:
        break;
    }
    return {};
}
