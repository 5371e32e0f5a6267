#include "IniFile.h"
#include "QtIni.h"
#include "StoreFuzzing.h"

#include <QHash>

#include <cstdint>

// The store's reader against QSettings, on every value the game reads, for any bytes a player's editor may leave.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const IniFile file = parseIniFile(bytes);
    if (qtWouldDecode(file))
        return 0;
    static FreshIniFiles files;
    const QHash<QString, QString> qtValues = files.qtValues(bytes, gameKeys());
    for (const QString& key : gameKeys()) {
        const QString read = file.values.contains(key) ? describe(file.values.value(key)) : QStringLiteral("absent");
        if (read != qtValues.value(key))
            qFatal("%s: the reader finds %s, QSettings %s", qPrintable(key), qPrintable(read),
                   qPrintable(qtValues.value(key)));
    }
    return 0;
}
