/*
 * Turns each Preferences option into the text stored for it and back, and keeps the options in
 * step with the Optionen key. readOptions() copies each stored value into the preferences.
 * OptionsStore takes them from there or from an earlier read, then turns each Preferences::changed
 * signal into one queued registry write, whose error goes to `failed`.
 */
#include "OptionsStore.h"

#include "GameError.h"
#include "Preferences.h"
#include "Registry.h"
#include "StoreKeys.h"
#include "WriteQueue.h"

namespace {

const QString OptionsKey = gameStoreKey(QStringLiteral("Optionen"));

QString storedText(const Preferences::Option& option, const QVariant& value)
{
    if (option.type == Preferences::Type::Boolean)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

QVariant storedValue(const Preferences::Option& option, const QString& text)
{
    // Any text but "1", such as "true" or "0", reads back as false.
    if (option.type == Preferences::Type::Boolean)
        return text == u'1';
    return text;
}

} // namespace

void readOptions(Preferences& preferences)
{
    TRegistry registry;
    // A key that is missing or cannot be read leaves every option at its default.
    if (!registry.openKey(OptionsKey, false))
        return;
    for (const Preferences::Option& option : Preferences::options()) {
        try {
            // Checked first, so a value that is not there keeps the default instead of becoming
            // empty text or false.
            if (registry.valueExists(option.name))
                preferences.setValue(option.key, storedValue(option, registry.readString(option.name)));
        } catch (const GameError&) {
        }
    }
}

OptionsStore::OptionsStore(Preferences& preferences, WriteQueue& writes, Failed failed, const Preferences* stored)
{
    if (!stored) {
        readOptions(preferences);
    } else {
        for (const Preferences::Option& option : Preferences::options())
            preferences.setValue(option.key, stored->value(option.key));
    }
    connect(&preferences, &Preferences::changed, this,
            [&writes, failed = std::move(failed)](Preferences::Key key, const QVariant& value) {
                const Preferences::Option& option = Preferences::option(key);
                // Made now and captured by value, so the queued write stores the value this change
                // brought, whatever changes come after it.
                const QString text = storedText(option, value);
                writes.submit(
                    OptionsKey,
                    [name = option.name, text](TRegistry& registry) {
                        // Nothing at all stands for the default.
                        if (text.isEmpty())
                            registry.deleteValue(name);
                        else
                            registry.writeString(name, text);
                    },
                    [failed](const GameError* failure) {
                        if (failure)
                            failed(*failure);
                    });
            });
}
