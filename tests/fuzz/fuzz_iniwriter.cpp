#include "IniFile.h"
#include "QtIni.h"
#include "StoreFuzzing.h"

#include <QHash>

#include <algorithm>
#include <cstdint>

// The store's writer: what it gives reads back, through QSettings, with each value written as written and every other
// value the game reads as it was; and the game's own writes into a file it wrote itself are never refused.
//
// An input is the store's bytes, a NUL, the section, and then a NUL before each name and each text to write.

namespace {

using Writes = QList<std::pair<QString, QString>>;

// A game's rewrite of its own file: the same names, each with the text the next one had, as when its list moves down.
Writes movedOn(const Writes& written)
{
    Writes moved;
    for (qsizetype at = 0; at < written.size(); ++at)
        moved.append({written[at].first, written[(at + 1) % written.size()].second});
    return moved;
}

void checkReadBack(QByteArrayView before, QByteArrayView after, const QString& group, const Writes& written)
{
    if (qtWouldDecode(parseIniFile(before)) || qtWouldDecode(parseIniFile(after)))
        return;
    static FreshIniFiles files;
    QHash<QString, QString> expected = files.qtValues(before, gameKeys());
    for (const auto& [name, text] : written) {
        const QString key = group + u'/' + name;
        if (expected.contains(key))
            expected.insert(key, describe({IniValue::Kind::Text, text}));
    }
    const QHash<QString, QString> read = files.qtValues(after, gameKeys());
    for (const QString& key : gameKeys()) {
        if (read.value(key) != expected.value(key))
            qFatal("%s: QSettings reads %s after the write, not %s", qPrintable(key), qPrintable(read.value(key)),
                   qPrintable(expected.value(key)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0');
    if (parts.size() < 2)
        return 0;
    const QByteArray before = parts[0];
    const QString group = QString::fromUtf8(parts[1]);
    Writes written;
    for (qsizetype at = 2; at + 1 < parts.size(); at += 2)
        written.append({QString::fromUtf8(parts[at]), QString::fromUtf8(parts[at + 1])});

    // Refused is refused: the store stays as it was.
    if (const std::optional<QByteArray> after = iniFileWithTexts(before, group, written))
        checkReadBack(before, *after, group, written);

    // Names the game never writes may be refused: one that ends in "/" comes out as "\" before the "=".
    if (written.isEmpty() || std::any_of(written.cbegin(), written.cend(), [&group](const auto& write) {
            return !gameKeys().contains(group + u'/' + write.first);
        }))
        return 0;
    const std::optional<QByteArray> own = iniFileWithTexts({}, group, written);
    if (!own)
        qFatal("a write into a new store was refused");
    checkReadBack({}, *own, group, written);
    const std::optional<QByteArray> moved = iniFileWithTexts(*own, group, movedOn(written));
    if (!moved)
        qFatal("a rewrite of the game's own store was refused");
    checkReadBack(*own, *moved, group, movedOn(written));
    return 0;
}
