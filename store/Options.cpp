#include "Options.h"

#include "GameError.h"
#include "Registry.h"
#include "StoreKeys.h"

namespace {

const QString OptionsKey = gameStoreKey(QStringLiteral("Optionen"));
const QString SymbolsValue = QStringLiteral("Farbsymbole");

} // namespace

bool storedSymbolsShown()
{
    try {
        TRegistry registry;
        return registry.openKey(OptionsKey, false) && registry.readString(SymbolsValue) == u'1';
    } catch (const GameError&) {
        return false;
    }
}

void storeSymbolsShown(bool shown)
{
    try {
        TRegistry registry;
        registry.openKey(OptionsKey, true);
        // The same store holds the high-score list, which a game may be entering just now.
        registry.lockKey();
        registry.writeString(SymbolsValue, shown ? QStringLiteral("1") : QStringLiteral("0"));
        registry.sync();
    } catch (const GameError&) {
    }
}
