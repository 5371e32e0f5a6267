#pragma once

#include "Dialogs.h"

#include <QCoreApplication>

// The dialogs the player sees: modal, centred on the screen, with buttons in the player's language.
class QtDialogs : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)
public:
    void message(const QString& text) override;
    Answer question(const QString& text) override;
    Answer confirmation(const QString& text) override;
    std::optional<QString> textEntry(const QString& caption, const QString& label, const QString& defaultText) override;
    void error(const QString& text) override;
    void showModal(QDialog& window) override;
};
