#pragma once

#include "Dialogs.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// Stands in for the player at every modal dialog: writes each one into a journal shared with the
// other doubles, so a test can check what was shown and in which order, and answers from a script.
class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(QStringList& journal)
        : journal_(journal)
    {
    }

    // Answers to questions and confirmations, in order; Yes once the script has run out.
    QList<Answer> answers;
    // Replies to name prompts, in order; nullopt cancels. Cancelled once the script has run out.
    QList<std::optional<QString>> promptReplies;
    // Runs while a window is "shown modally", so a test can look at it or act in it.
    std::function<void(QDialog&)> onShowModal;

    void message(const QString& text) override { journal_ << QStringLiteral("message: ") + text; }

    Answer question(const QString& text) override
    {
        journal_ << QStringLiteral("question: ") + text;
        return nextAnswer();
    }

    Answer confirmation(const QString& text) override
    {
        journal_ << QStringLiteral("confirmation: ") + text;
        return nextAnswer();
    }

    std::optional<QString> textEntry(const QString& caption, const QString& label, const QString& defaultText) override
    {
        journal_ << QStringLiteral("prompt: %1 | %2 | %3").arg(caption, label, defaultText);
        return promptReplies.isEmpty() ? std::nullopt : promptReplies.takeFirst();
    }

    void error(const QString& text) override { journal_ << QStringLiteral("error: ") + text; }

    void showModal(QDialog& window) override
    {
        journal_ << QStringLiteral("modal: ") + window.objectName();
        if (onShowModal)
            onShowModal(window);
    }

private:
    Answer nextAnswer() { return answers.isEmpty() ? Answer::Yes : answers.takeFirst(); }

    QStringList& journal_;
};
