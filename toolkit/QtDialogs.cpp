#include "toolkit/QtDialogs.h"

#include <QCloseEvent>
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

// Esc answers No, but the close box must answer neither: a message box would treat both alike.
class QuestionBox : public QMessageBox {
public:
    QuestionBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
        : QMessageBox(icon, caption, text)
    {
        yes_ = addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        no_ = addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        setDefaultButton(yes_);
        setEscapeButton(no_);
    }

    Dialogs::Answer ask()
    {
        exec();
        if (closedByBox_)
            return Dialogs::Answer::Closed;
        return clickedButton() == yes_ ? Dialogs::Answer::Yes : Dialogs::Answer::No;
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Esc reaches us as a click on "&Nein"; only the window's close box arrives here on its own.
        closedByBox_ = event->spontaneous();
        if (closedByBox_) {
            QDialog::closeEvent(event);
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    QPushButton* yes_;
    QPushButton* no_;
    bool closedByBox_ = false;
};

void showMessageBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, applicationTitle(), text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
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
    return QuestionBox(QMessageBox::NoIcon, applicationTitle(), text).ask();
}

Dialogs::Answer QtDialogs::confirmation(const QString& text)
{
    return QuestionBox(QMessageBox::Question, QStringLiteral("Bestätigung"), text).ask();
}

QString QtDialogs::prompt(const QString& caption, const QString& label, const QString& defaultText)
{
    QDialog dialog;
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(label, &dialog));
    auto* field = new QLineEdit(defaultText, &dialog);
    field->setMaxLength(255);
    field->selectAll();
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted ? field->text() : defaultText;
}

void QtDialogs::error(const QString& text)
{
    showMessageBox(QMessageBox::Critical, text);
}

void QtDialogs::showModal(QDialog& window)
{
    window.exec();
}
