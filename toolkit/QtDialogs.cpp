/*
 * Shows the player's messages, errors, yes/no questions and text entries as modal Qt dialogs, with
 * every text set as plain text. Questions and confirmations go through ask, which reports Yes, No
 * or Closed according to the button clicked. Messages and errors go through showMessageBox, which
 * offers a single OK button. Text entry builds its own dialog and returns the field's text only
 * when it is accepted.
 */
#include "QtDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

// Every text a dialog shows is plain: error texts quote what the store holds, and Qt would take what looks like
// markup there for rich text and load the pictures it names.
void showPlainText(QMessageBox& box, const QString& text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

Dialogs::Answer ask(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // The text is left empty here and set afterwards through showPlainText, so the plain format is
    // in place before the text arrives.
    QMessageBox box(icon, caption, {});
    showPlainText(box, text);
    QPushButton* yes = box.addButton(QtDialogs::tr("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QtDialogs::tr("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    // Enter and Esc click a button; the close box shuts the box without one and so answers neither.
    QAbstractButton* clicked = nullptr;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                     [&clicked](QAbstractButton* button) { clicked = button; });
    box.exec();
    if (!clicked)
        return Dialogs::Answer::Closed;
    return clicked == yes ? Dialogs::Answer::Yes : Dialogs::Answer::No;
}

void showMessageBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, applicationTitle(), {});
    showPlainText(box, text);
    QPushButton* ok = box.addButton(QtDialogs::tr("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // With OK also the escape button, both Enter and Esc close the box through its one button.
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void QtDialogs::message(const QString& text)
{
    showMessageBox(QMessageBox::NoIcon, text);
}

Dialogs::Answer QtDialogs::question(const QString& text)
{
    return ask(QMessageBox::NoIcon, applicationTitle(), text);
}

Dialogs::Answer QtDialogs::confirmation(const QString& text)
{
    // Unlike question, this uses a question icon and its own caption instead of the application's
    // name.
    return ask(QMessageBox::Question, tr("Bestätigung"), text);
}

std::optional<QString> QtDialogs::textEntry(const QString& caption, const QString& label, const QString& defaultText)
{
    QDialog dialog;
    dialog.setWindowTitle(caption);
    // The layout, label, field and buttons all have the dialog as parent and go with it when this
    // function returns.
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(label, &dialog);
    prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(prompt);
    auto* field = new QLineEdit(defaultText, &dialog);
    // Entries are capped at 255 characters; selecting all lets typing replace the default at once.
    field->setMaxLength(255);
    field->selectAll();
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Abbrechen, Esc or the close box give nullopt, while an accepted empty field gives an empty
    // string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return field->text();
}

void QtDialogs::error(const QString& text)
{
    showMessageBox(QMessageBox::Critical, text);
}

void QtDialogs::showModal(QDialog& window)
{
    window.exec();
}
