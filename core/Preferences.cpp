/*
 * Keeps each choice's current value in a hash filled from the options() table, so every key holds
 * a value from construction on. setValue() coerces a value to its option's type and emits
 * changed() only on a real change. follow() builds on that signal to keep a receiver in step.
 */
#include "Preferences.h"

#include <algorithm>

const QList<Preferences::Option>& Preferences::options()
{
    static const QList<Option> rows {
        {Key::SymbolsShown, QStringLiteral("Farbsymbole"), Type::Boolean, false},
        {Key::Language, QStringLiteral("Sprache"), Type::Text, QString()},
        {Key::CoachShown, QStringLiteral("Denkhilfe"), Type::Boolean, false},
        {Key::Strict, QStringLiteral("Streng"), Type::Boolean, false},
    };
    return rows;
}

const Preferences::Option& Preferences::option(Key key)
{
    // Expects every Key to have a row in options(); the row's type decides how setValue() coerces.
    return *std::find_if(options().cbegin(), options().cend(), [key](const Option& row) { return row.key == key; });
}

Preferences::Preferences(QObject* parent)
    : QObject(parent)
{
    for (const Option& row : options())
        values_.insert(row.key, row.defaultValue);
}

void Preferences::setValue(Key key, const QVariant& value)
{
    // Coercion comes before the comparison, so setting the int 1 on a Boolean stores true, and
    // setting true again afterwards emits nothing.
    const QVariant typed = option(key).type == Type::Boolean ? QVariant(value.toBool()) : QVariant(value.toString());
    if (typed == values_.value(key))
        return;
    values_.insert(key, typed);
    emit changed(key, typed);
}

void Preferences::follow(Key key, const QObject* receiver, const std::function<void(const QVariant& value)>& show)
{
    connect(this, &Preferences::changed, receiver, [key, show](Key changedKey, const QVariant& value) {
        if (changedKey == key)
            show(value);
    });
    // The current value is shown at once, so a follower needs no separate first read; Qt drops the
    // connection when receiver is destroyed.
    show(value(key));
}
