/*
 * Keeps the colour-symbol and language choices as string values under the Optionen key, each call
 * with a TRegistry of its own. A read gives empty text when the key is missing or reading throws.
 * A write creates the key, locks, writes or deletes, and syncs, and any GameError is dropped.
 */
#include "Options.h"

#include "GameError.h"
#include "Registry.h"
#include "StoreKeys.h"

namespace {

const QString OptionsKey = gameStoreKey(QStringLiteral("Optionen"));
const QString SymbolsValue = QStringLiteral("Farbsymbole");
const QString LanguageValue = QStringLiteral("Sprache");

QString storedOption(const QString& name)
{
    try {
        TRegistry registry;
        return registry.openKey(OptionsKey, false) ? registry.readString(name) : QString();
    } catch (const GameError&) {
        return {};
    }
}

// Nothing at all stands for the default.
void storeOption(const QString& name, const QString& value)
{
    try {
        TRegistry registry;
        registry.openKey(OptionsKey, true);
        // The same store holds the high-score list, which a game may be entering just now.
        registry.lockKey(true);
        // This comes after the lock, since lockKey() reads the key afresh and drops writes made
        // before it.
        if (value.isEmpty())
            registry.deleteValue(name);
        else
            registry.writeString(name, value);
        registry.sync();
    } catch (const GameError&) {
    }
}

} // namespace

bool storedSymbolsShown()
{
    // Only "1" counts as shown: "0", a missing value or an unreadable store all read as hidden.
    return storedOption(SymbolsValue) == u'1';
}

void storeSymbolsShown(bool shown)
{
    storeOption(SymbolsValue, shown ? QStringLiteral("1") : QStringLiteral("0"));
}

QString storedLanguage()
{
    return storedOption(LanguageValue);
}

void storeLanguage(const QString& language)
{
    storeOption(LanguageValue, language);
}
