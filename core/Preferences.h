#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// The player's choices that outlive a run, one row each in options(): the windows read them and change them here, and
// whoever shows or keeps them hears of every change through changed(). Where they are kept is the store's business.
class Preferences : public QObject {
    Q_OBJECT
public:
    enum class Key {
        // Symbols on every colour, so that no two need telling apart by colour alone.
        SymbolsShown,
        // The language the player chose by its code, "de" or "en"; empty to speak the system's.
        Language,
        // The coach's window beside the board.
        CoachShown,
        // Strict mode: every row must be one that can still be the code.
        Strict,
    };
    Q_ENUM(Key)

    enum class Type { Boolean, Text };

    struct Option {
        Key key;
        // What the choice is kept under.
        QString name;
        Type type;
        QVariant defaultValue;
    };

    // Every choice, one row each.
    static const QList<Option>& options();
    static const Option& option(Key key);

    // Every choice at its default.
    explicit Preferences(QObject* parent = nullptr);

    QVariant value(Key key) const { return values_.value(key); }
    // Takes the value as the choice's type; a value that differs from the one before is told by changed().
    void setValue(Key key, const QVariant& value);
    // Calls show(value) with the choice now and after each change of it, for as long as `receiver` lives.
    void follow(Key key, const QObject* receiver, const std::function<void(const QVariant& value)>& show);

signals:
    void changed(Preferences::Key key, const QVariant& value);

private:
    QHash<Key, QVariant> values_;
};
