#pragma once

#include <QObject>

#include <functional>

class GameError;
class Preferences;
class WriteQueue;

// The player's choices as the store keeps them, in the high-score list's store under a key of their own (Optionen):
// one value for each row of Preferences::options(), under the row's name; a Boolean choice as "1" or "0", a text as
// itself, and no value at all for an empty text.

// Every choice as stored, read at once. A store or a value that cannot be read leaves the choice at its default: a
// choice is not worth an error message.
void readOptions(Preferences& preferences);

// Reads every choice into the preferences, or takes them from `stored` where readOptions() read them before, then keeps
// each change of them, with one write through the queue. A change the store does not take holds for this run all the
// same, and `failed` hears the store's write error, which names the choice.
class OptionsStore : public QObject {
    Q_OBJECT
public:
    using Failed = std::function<void(const GameError& error)>;

    OptionsStore(Preferences& preferences, WriteQueue& writes, Failed failed, const Preferences* stored = nullptr);
};
