#include "RegistryStore.h"

#include <QDir>
#include <QLockFile>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The registry under HKEY_CURRENT_USER, through the registry calls themselves. QSettings would not do: it decodes
// strings that look like its own serialised values ("@Variant(...)", "@ByteArray(...)"), writes a leading "@" twice,
// and reads a value of any type as something. Here a string value is the text it holds, every other type is only
// recognised, and what the game writes is a string value with its terminating NUL.

namespace {

// Ten entries of 255 characters take under 6 KiB; a key holding more than this is no list the game wrote, and reading
// it would hold up the board. It is refused as a store file of that size is.
constexpr DWORD LargestKey = 1024 * 1024;

// The lock is held for one read and one write; one older than this was left by a program that hangs.
constexpr int StaleLockMilliseconds = 5000;

const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

QString keyPath(const StoreLocation& location)
{
    QString path = QStringLiteral("Software\\") + location.organization + u'\\' + location.application;
    if (!location.group.isEmpty())
        path += u'\\' + QString(location.group).replace(u'/', u'\\');
    return path;
}

class OpenedKey {
public:
    OpenedKey() = default;
    ~OpenedKey()
    {
        if (handle)
            RegCloseKey(handle);
    }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    HKEY handle = nullptr;
};

// Only data that is there can have the wrong type: an empty value of any kind reads as empty text.
StoredValue valueOf(DWORD type, const std::vector<BYTE>& data, DWORD size)
{
    if (size == 0)
        return {StoredValue::Kind::Empty, {}};
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return {StoredValue::Kind::Other, {}};
    // Not expanded, and not necessarily ending with a NUL.
    return {StoredValue::Kind::Text,
            QString::fromWCharArray(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t))};
}

// A value as the registry holds it, to be put back as it was.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

std::optional<RawValue> rawValue(HKEY key, const QString& name)
{
    RawValue value;
    DWORD size = 0;
    if (RegQueryValueExW(key, wide(name), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.data.resize(size);
    if (RegQueryValueExW(key, wide(name), nullptr, &value.type, value.data.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.data.resize(size);
    return value;
}

void putBack(HKEY key, const QString& name, const std::optional<RawValue>& value)
{
    if (value)
        RegSetValueExW(key, wide(name), 0, value->type, value->data.data(), static_cast<DWORD>(value->data.size()));
    else
        RegDeleteValueW(key, wide(name));
}

// A string, or no value at all for nullopt.
bool writeValue(HKEY key, const QString& name, const std::optional<QString>& text)
{
    if (!text) {
        const LSTATUS deleted = RegDeleteValueW(key, wide(name));
        return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
    }
    const auto size = static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, wide(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(text->utf16()), size)
        == ERROR_SUCCESS;
}

} // namespace

StoredKey loadKey(const StoreLocation& location, bool canCreate)
{
    StoredKey key;
    key.location = location;
    const QString path = keyPath(location);
    OpenedKey opened;
    const REGSAM access = KEY_QUERY_VALUE | KEY_SET_VALUE;
    LSTATUS status = canCreate
        ? RegCreateKeyExW(HKEY_CURRENT_USER, wide(path), 0, nullptr, 0, access, nullptr, &opened.handle, nullptr)
        : RegOpenKeyExW(HKEY_CURRENT_USER, wide(path), 0, access, &opened.handle);
    key.rewritable = status == ERROR_SUCCESS;
    // A key the player may only read is read, and writes to it fail.
    if (status == ERROR_ACCESS_DENIED)
        status = RegOpenKeyExW(HKEY_CURRENT_USER, wide(path), 0, KEY_QUERY_VALUE, &opened.handle);
    if (status == ERROR_FILE_NOT_FOUND)
        return key;
    key.state = StoredKey::State::Unreadable;
    DWORD count = 0;
    DWORD longestName = 0;
    DWORD longestData = 0;
    if (status != ERROR_SUCCESS
        || RegQueryInfoKeyW(opened.handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                            &longestData, nullptr, nullptr)
            != ERROR_SUCCESS
        || longestData > LargestKey)
        return key;
    std::vector<wchar_t> name(longestName + 1);
    std::vector<BYTE> data(longestData);
    DWORD total = 0;
    for (DWORD index = 0; index < count; ++index) {
        auto nameLength = static_cast<DWORD>(name.size());
        auto size = static_cast<DWORD>(data.size());
        DWORD type = REG_NONE;
        // A value that grew since the key was measured was written by another program just now: the key is read as
        // it was not, so it is not read at all.
        if (RegEnumValueW(opened.handle, index, name.data(), &nameLength, nullptr, &type, data.data(), &size)
                != ERROR_SUCCESS
            || (total += size) > LargestKey)
            return key;
        key.values.insert(QString::fromWCharArray(name.data(), nameLength), valueOf(type, data, size));
    }
    key.state = StoredKey::State::Readable;
    return key;
}

bool saveKey(const StoredKey& current, const PendingWrites& pending)
{
    OpenedKey opened;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(keyPath(current.location)), 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &opened.handle, nullptr)
        != ERROR_SUCCESS)
        return false;
    // The registry takes one value at a time. Should it refuse one, those written before get back what they held.
    std::vector<std::pair<QString, std::optional<RawValue>>> before;
    for (const auto& [name, value] : pending) {
        before.emplace_back(name, rawValue(opened.handle, name));
        if (!writeValue(opened.handle, name, value)) {
            for (auto earlier = before.crbegin(); earlier != before.crend(); ++earlier)
                putBack(opened.handle, earlier->first, earlier->second);
            return false;
        }
    }
    return true;
}

// The registry has no file to put a lock beside; the temporary folder is the user's own too.
LockAttempt tryLockStore(const StoreLocation& location)
{
    auto file = std::make_unique<QLockFile>(QDir::tempPath() + u'/' + location.organization + u'-'
                                            + location.application + QStringLiteral(".lock"));
    file->setStaleLockTime(StaleLockMilliseconds);
    if (file->tryLock(0))
        return {std::make_unique<HeldLock<QLockFile>>(std::move(file)), false};
    return {nullptr, file->error() == QLockFile::LockFailedError};
}
