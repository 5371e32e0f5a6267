#pragma once

#include "GameError.h"

#include <QString>

#include <exception>
#include <optional>
#include <utility>

class QDialog;

// The modal conversations a window can have with the player. Every window reaches them through
// this one interface, so tests can script the answers instead of blocking in a modal loop.
class Dialogs {
public:
    enum class Answer { Yes, No, Closed };

    virtual ~Dialogs() = default;

    // The application title as caption, no icon, one "OK" button.
    virtual void message(const QString& text) = 0;
    // "&Ja" / "&Nein"; the application title as caption, no icon.
    virtual Answer question(const QString& text) = 0;
    // "&Ja" / "&Nein"; caption "Bestätigung" and the question icon.
    virtual Answer confirmation(const QString& text) = 0;
    // A one-line field of at most 255 characters, opening with defaultText selected, with "OK" and "Abbrechen".
    // Cancelling in any way gives nothing.
    virtual std::optional<QString> textEntry(const QString& caption, const QString& label,
                                             const QString& defaultText) = 0;
    // The same, where cancelling in any way gives defaultText.
    QString prompt(const QString& caption, const QString& label, const QString& defaultText)
    {
        return textEntry(caption, label, defaultText).value_or(defaultText);
    }
    // The error display: the application title, the error icon and an "OK" button.
    virtual void error(const QString& text) = 0;
    // Shows one of the game's own windows modally and returns when it is closed.
    virtual void showModal(QDialog& window) = 0;
};

// The error display ends a message with a full stop unless it already ends in punctuation that
// sorts at or below '.'.
QString errorDisplayText(const QString& text);

// Runs one event handler. An error escaping it ends that handler only: it is shown, and the
// program goes on with the next event. No exception may unwind through Qt's event loop.
template <class Handler>
void guarded(Dialogs& dialogs, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const GameError& error) {
        dialogs.error(errorDisplayText(error.text()));
    } catch (const std::exception& error) {
        dialogs.error(errorDisplayText(QString::fromUtf8(error.what())));
    }
}
