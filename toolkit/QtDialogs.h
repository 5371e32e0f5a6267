#pragma once

#include "Dialogs.h"

// The dialogs the player sees: modal, centred on the screen, with German buttons.
class QtDialogs : public Dialogs {
public:
    void message(const QString& text) override;
    Answer question(const QString& text) override;
    Answer confirmation(const QString& text) override;
    std::optional<QString> textEntry(const QString& caption, const QString& label, const QString& defaultText) override;
    void error(const QString& text) override;
    void showModal(QDialog& window) override;
};
