#include "Registry.h"

#include "IniFile.h"
#include "RegularFile.h"
#include "ToolkitError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct StoreLocation {
    QString organization;
    QString application;
    QString group;
};

// QSettings keeps an organisation's application under HKEY_CURRENT_USER\Software on Windows and in
// a file of its own elsewhere, so only keys below "\Software\<organisation>\<application>" have a place.
std::optional<StoreLocation> storeLocation(const QString& path)
{
    if (!path.startsWith(u'\\'))
        return std::nullopt;
    const QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts.first().compare(u"Software", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return StoreLocation {parts.at(1), parts.at(2), parts.mid(3).join(u'/')};
}

// The lock is held for a read and a write of a small file; one older than this was left by a program that hangs.
constexpr int StaleLockMilliseconds = 5000;
constexpr int LockWaitMilliseconds = 10000;

ToolkitError writeError(const QString& name)
{
    return ToolkitError(QStringLiteral("Konnte Daten für '%1' nicht setzen").arg(name));
}

} // namespace

struct TRegistry::OpenKey {
    enum class State { Absent, Unreadable, Readable };

    StoreLocation location;
    State state = State::Absent;
    // By value name.
    QHash<QString, IniValue> values;
    // Whether Qt may write the store: it could read all of it, there is nothing it would have to decode, and the
    // store takes writes.
    bool rewritable = false;
    // The file as read, where the store is one.
    QByteArray text;
};

namespace {

using OpenKey = TRegistry::OpenKey;

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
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

// The platform's own store makes a key with its first value and reads a missing one as empty.
OpenKey load(const StoreLocation& location, bool)
{
    const std::unique_ptr<QSettings> settings = settingsFor(location);
    settings->beginGroup(location.group);
    OpenKey key;
    key.location = location;
    for (const QString& name : settings->childKeys())
        key.values.insert(name, valueOf(settings->value(name)));
    key.state = settings->status() == QSettings::AccessError ? OpenKey::State::Unreadable : OpenKey::State::Readable;
    key.rewritable = settings->status() == QSettings::NoError && settings->isWritable();
    return key;
}

bool save(const OpenKey& key, const QList<std::pair<QString, QString>>& pending)
{
    const std::unique_ptr<QSettings> settings = settingsFor(key.location);
    settings->beginGroup(key.location.group);
    for (const auto& [name, value] : pending)
        settings->setValue(name, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

// The registry has no file to put a lock beside; the temporary folder is the user's own too.
QString lockFileName(const StoreLocation& location)
{
    return QDir::tempPath() + u'/' + location.organization + u'-' + location.application + QStringLiteral(".lock");
}
#else
// Ten entries of 255 characters take under 6 KiB; anything near this is no list the game wrote.
constexpr qint64 LargestStore = 1024 * 1024;

// Where QSettings keeps an application's native settings on this platform.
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

// QSettings writes no empty sections, so here a key stands for its file, created empty when missing.
OpenKey load(const StoreLocation& location, bool canCreate)
{
    const QString fileName = storeFileName(location);
    FileContents contents = readRegularFile(fileName, LargestStore);
    if (contents.outcome == FileContents::Outcome::Missing && canCreate) {
        createEmpty(fileName);
        contents = readRegularFile(fileName, LargestStore);
    }
    OpenKey key;
    key.location = location;
    if (contents.outcome != FileContents::Outcome::Read) {
        key.state =
            contents.outcome == FileContents::Outcome::Missing ? OpenKey::State::Absent : OpenKey::State::Unreadable;
        return key;
    }
    const IniFile file = parseIniFile(contents.bytes);
    const QString prefix = location.group.isEmpty() ? QString() : location.group + u'/';
    for (auto value = file.values.cbegin(); value != file.values.cend(); ++value) {
        if (value.key().startsWith(prefix))
            key.values.insert(value.key().sliced(prefix.size()), value.value());
    }
    key.state = OpenKey::State::Readable;
    key.rewritable = file.whole && file.safeForQt && QFileInfo(fileName).isWritable();
    key.text = contents.bytes;
    return key;
}

// Qt keeps its picture of a settings file for the life of the process, with whatever it failed to write, and
// writes that with the next change to the file, over what other programs wrote meanwhile. So Qt rewrites only a
// copy made for this one write, of the file as just read, and the copy then replaces the store in one rename.
bool save(const OpenKey& key, const QList<std::pair<QString, QString>>& pending)
{
    // Beside the file a link leads to, so that the link stays and the rename stays on one file system.
    const QString target = QFileInfo(storeFileName(key.location)).canonicalFilePath();
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(key.text) != key.text.size() || !copy.setPermissions(QFile::permissions(target)))
        return false;
    copy.close();
    {
        QSettings settings(copy.fileName(), QSettings::NativeFormat);
        settings.beginGroup(key.location.group);
        for (const auto& [name, value] : pending)
            settings.setValue(name, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    copy.setAutoRemove(false);
    return true;
}

// QSettings holds "<file>.lock" only while it writes; this lock is held from the read before, so it has a name of its
// own.
QString lockFileName(const StoreLocation& location)
{
    return storeFileName(location) + QStringLiteral(".update.lock");
}
#endif

QString textBeforeNul(const QString& text)
{
    return text.left(text.indexOf(QChar(u'\0')));
}

} // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() = default;

bool TRegistry::openKey(const QString& path, bool canCreate)
{
    unlockKey();
    key_.reset();
    pending_.clear();
    const std::optional<StoreLocation> location = storeLocation(path);
    if (!location)
        return false;
    key_ = std::make_unique<OpenKey>(load(*location, canCreate));
    return key_->state == OpenKey::State::Readable;
}

bool TRegistry::valueExists(const QString& name) const
{
    return pendingValue(name) || (key_ && key_->values.contains(name));
}

QString TRegistry::readString(const QString& name) const
{
    if (const QString* pending = pendingValue(name))
        return textBeforeNul(*pending);
    if (!key_)
        return {};
    if (key_->state == OpenKey::State::Unreadable)
        throw ToolkitError(QStringLiteral("Konnte Daten für '%1' nicht holen").arg(name));
    const IniValue value = key_->values.value(name, {IniValue::Kind::Empty, {}});
    switch (value.kind) {
    case IniValue::Kind::Text:
        return textBeforeNul(value.text);
    case IniValue::Kind::Empty:
        return {};
    case IniValue::Kind::Typed:
    case IniValue::Kind::Serialized:
        break;
    }
    throw ToolkitError(QStringLiteral("Ungültiger Datentyp für '%1'").arg(name));
}

void TRegistry::writeString(const QString& name, const QString& value)
{
    // A store Qt could read only in part is refused too: rewriting it would drop the lines it skipped.
    if (!key_ || key_->state != OpenKey::State::Readable || !key_->rewritable || lockFailed_)
        throw writeError(name);
    pending_.append({name, value});
}

void TRegistry::sync()
{
    if (pending_.isEmpty())
        return;
    const auto pending = std::exchange(pending_, {});
    // Another program may have changed the store since it was read; it is written only as it is now.
    const OpenKey current = load(key_->location, false);
    if (current.state != OpenKey::State::Readable || !current.rewritable || !save(current, pending))
        throw writeError(pending.first().first);
    *key_ = load(current.location, false);
}

void TRegistry::lockKey()
{
    if (!key_)
        return;
    auto lock = std::make_unique<QLockFile>(lockFileName(key_->location));
    lock->setStaleLockTime(StaleLockMilliseconds);
    lockFailed_ = !lock->tryLock(LockWaitMilliseconds);
    if (!lockFailed_)
        lock_ = std::move(lock);
    *key_ = load(key_->location, false);
    pending_.clear();
}

void TRegistry::unlockKey()
{
    lock_.reset();
    lockFailed_ = false;
}

const QString* TRegistry::pendingValue(const QString& name) const
{
    const auto latest =
        std::find_if(pending_.crbegin(), pending_.crend(), [&name](const auto& write) { return write.first == name; });
    return latest == pending_.crend() ? nullptr : &latest->second;
}
