#include "Registry.h"

#include "Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <algorithm>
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

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
// The platform's own store makes a key with its first value and reads a missing one as empty.
bool keyPresent(const QSettings&, bool)
{
    return true;
}
#else
// QSettings writes no empty sections, so here a key stands for its file, created empty when missing.
bool keyPresent(const QSettings& settings, bool canCreate)
{
    const QString fileName = settings.fileName();
    if (canCreate && !QFileInfo::exists(fileName)) {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        // NewOnly, so a list another instance has just written is never truncated.
        QFile file(fileName);
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    return QFileInfo::exists(fileName);
}
#endif

// Only data that is there can have the wrong type: an empty value of any kind reads as empty text.
bool isEmptyValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::QByteArray:
        return value.toByteArray().isEmpty();
    case QMetaType::QStringList:
        return value.toStringList().isEmpty();
    default:
        return false;
    }
}

QString textBeforeNul(const QString& text)
{
    return text.left(text.indexOf(QChar(u'\0')));
}

ToolkitError writeError(const QString& name)
{
    return ToolkitError(QStringLiteral("Konnte Daten für '%1' nicht setzen").arg(name));
}

} // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() = default;

bool TRegistry::openKey(const QString& path, bool canCreate)
{
    settings_.reset();
    pending_.clear();
    const std::optional<StoreLocation> location = storeLocation(path);
    if (!location)
        return false;
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, location->organization,
                                                location->application);
    if (!keyPresent(*settings, canCreate))
        return false;
    // Qt parses sections on first use; parsing them all now lets a store it can read only in part
    // show as such in status() before anything is written to it.
    settings->allKeys();
    settings->beginGroup(location->group);
    settings_ = std::move(settings);
    return settings_->status() != QSettings::AccessError;
}

bool TRegistry::valueExists(const QString& name) const
{
    return pendingValue(name) || (settings_ && settings_->contains(name));
}

QString TRegistry::readString(const QString& name) const
{
    if (const QString* pending = pendingValue(name))
        return textBeforeNul(*pending);
    if (!settings_)
        return {};
    if (settings_->status() == QSettings::AccessError)
        throw ToolkitError(QStringLiteral("Konnte Daten für '%1' nicht holen").arg(name));
    const QVariant value = settings_->value(name);
    if (value.typeId() == QMetaType::QString)
        return textBeforeNul(value.toString());
    if (!isEmptyValue(value))
        throw ToolkitError(QStringLiteral("Ungültiger Datentyp für '%1'").arg(name));
    return {};
}

void TRegistry::writeString(const QString& name, const QString& value)
{
    // A store Qt could read only in part is refused too: rewriting it would drop the lines it skipped.
    if (!settings_ || settings_->status() != QSettings::NoError || !settings_->isWritable())
        throw writeError(name);
    pending_.append({name, value});
}

void TRegistry::sync()
{
    if (pending_.isEmpty())
        return;
    const auto pending = std::exchange(pending_, {});
    QHash<QString, std::optional<QVariant>> before;
    for (const auto& [name, value] : pending) {
        if (!before.contains(name))
            before.insert(name, settings_->contains(name) ? std::optional(settings_->value(name)) : std::nullopt);
        settings_->setValue(name, value);
    }
    settings_->sync();
    if (settings_->status() == QSettings::NoError)
        return;
    // Qt keeps what it could not write, shows it to every reader of the file in this process and
    // writes it with the next change, so the values go back to what the store holds.
    for (auto old = before.cbegin(); old != before.cend(); ++old) {
        if (old.value())
            settings_->setValue(old.key(), *old.value());
        else
            settings_->remove(old.key());
    }
    throw writeError(pending.first().first);
}

const QString* TRegistry::pendingValue(const QString& name) const
{
    const auto latest =
        std::find_if(pending_.crbegin(), pending_.crend(), [&name](const auto& write) { return write.first == name; });
    return latest == pending_.crend() ? nullptr : &latest->second;
}
