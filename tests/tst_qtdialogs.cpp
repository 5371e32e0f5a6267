/*
 * Drives the real Qt message boxes and input dialog that QtDialogs opens, and checks their
 * captions, icons, button labels, plain-text display and what each way of closing returns. Each
 * QtDialogs call blocks in a modal event loop, so every test first queues an action with
 * whenDialogOpens and only then makes the call. The queued action runs inside that loop, copies
 * what the dialog shows into locals captured by reference, and closes it. The comparisons run
 * after the call returns.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// Acts on the next modal dialog as soon as it is up, from inside its own event loop.
void whenDialogOpens(std::function<void(QWidget&)> act)
{
    // A zero timer fires on the next pass of whatever event loop is spinning, which is the
    // dialog's own once it is modal. If no modal widget is active yet, the action queues itself
    // again and polls on the following pass.
    QTimer::singleShot(0, [act] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            act(*dialog);
        else
            whenDialogOpens(act);
    });
}

// How questionAnswers closes the dialog; the data table stores it as an int.
enum Way { Enter, Escape, CloseBox };

QStringList buttonTexts(QWidget& dialog)
{
    QStringList texts;
    // The labels are sorted, so the comparison does not depend on the order in which findChildren
    // returns the buttons.
    for (auto* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    texts.sort();
    return texts;
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    // The tests expect dialogs without an explicit caption to show the application name, so the
    // name is set before any test runs.
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Tupfolino")); }

    void questionAnswers_data()
    {
        QTest::addColumn<bool>("confirmation");
        QTest::addColumn<int>("how");
        QTest::addColumn<Dialogs::Answer>("answer");
        for (bool confirmation : {false, true}) {
            const char* kind = confirmation ? "confirmation" : "question";
            QTest::addRow("%s, Enter", kind) << confirmation << int(Enter) << Dialogs::Answer::Yes;
            QTest::addRow("%s, Esc", kind) << confirmation << int(Escape) << Dialogs::Answer::No;
            // The close box is neither answer: the row check goes on, a confirmation does not.
            QTest::addRow("%s, close box", kind) << confirmation << int(CloseBox) << Dialogs::Answer::Closed;
        }
    }

    void questionAnswers()
    {
        QFETCH(bool, confirmation);
        QFETCH(int, how);
        QFETCH(Dialogs::Answer, answer);
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        // Everything is copied out while the dialog still exists, because the widget is gone once
        // the blocking call returns.
        whenDialogOpens([&](QWidget& dialog) {
            caption = dialog.windowTitle();
            // The cast assumes the modal widget is a QMessageBox; the caption and icon expected
            // below differ between question and confirmation.
            icon = static_cast<QMessageBox&>(dialog).icon();
            buttons = buttonTexts(dialog);
            // Return presses the default button and Escape the escape button. Closing the window
            // handle acts as the title-bar close box, which must give Answer::Closed, distinct
            // from both.
            if (how == Enter)
                QTest::keyClick(&dialog, Qt::Key_Return);
            else if (how == Escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.windowHandle()->close();
        });
        QtDialogs dialogs;
        const auto given = confirmation ? dialogs.confirmation(QStringLiteral("Sicher?"))
                                        : dialogs.question(QStringLiteral("Sicher?"));
        QCOMPARE(given, answer);
        QCOMPARE(caption, confirmation ? QStringLiteral("Bestätigung") : QStringLiteral("Tupfolino"));
        QCOMPARE(icon, confirmation ? QMessageBox::Question : QMessageBox::NoIcon);
        // Both kinds must show exactly these two labels with mnemonics, whatever the platform's
        // default button texts are.
        QCOMPARE(buttons, (QStringList {QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    }

    void messageAndErrorCarryTheTitleAndOneOkButton()
    {
        for (bool error : {false, true}) {
            QString caption;
            QStringList buttons;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            whenDialogOpens([&](QWidget& dialog) {
                caption = dialog.windowTitle();
                buttons = buttonTexts(dialog);
                icon = static_cast<QMessageBox&>(dialog).icon();
                // Escape must also close a box that has only an OK button; otherwise the call
                // would never return.
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
            QtDialogs dialogs;
            error ? dialogs.error(QStringLiteral("Kaputt.")) : dialogs.message(QStringLiteral("OK. Es geht Weiter..."));
            QCOMPARE(caption, QStringLiteral("Tupfolino"));
            QCOMPARE(buttons, QStringList {QStringLiteral("OK")});
            QCOMPARE(icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
        }
    }

    // An error can quote what the store holds, which a hand-edited list can make look like markup.
    void textsShowAsPlainText()
    {
        // The text holds markup and an image reference. The label must keep the exact characters
        // and report Qt::PlainText, so none of it is rendered.
        const QString text = QStringLiteral("'<b>5</b><img src=\"/dev/zero\">' ist kein gültiger Integerwert.");
        for (bool error : {false, true}) {
            QString shown;
            Qt::TextFormat format = Qt::AutoText;
            whenDialogOpens([&](QWidget& dialog) {
                // The test finds the box's main text through the object name that QMessageBox
                // gives that label.
                const auto* label = dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                shown = label->text();
                format = label->textFormat();
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
            QtDialogs dialogs;
            error ? dialogs.error(text) : dialogs.message(text);
            QCOMPARE(shown, text);
            QCOMPARE(format, Qt::PlainText);
        }
    }

    void promptOpensWithDefaultSelectedAndTakesAtMost255Characters()
    {
        whenDialogOpens([](QWidget& dialog) {
            auto* field = dialog.findChild<QLineEdit*>();
            // The default must arrive selected, so the first typed key replaces it instead of
            // appending to it.
            QCOMPARE(field->selectedText(), QStringLiteral("inkognito"));
            // 300 characters are typed and 255 are kept: the field drops the rest, so the returned
            // text is 255 x's.
            QTest::keyClicks(field, QString(300, u'x'));
            QTest::keyClick(field, Qt::Key_Return);
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.prompt(QStringLiteral("Tupfolino"), QStringLiteral("Name?"), QStringLiteral("inkognito")),
                 QString(255, u'x'));
    }

    void promptGivesEmptyTextOnOkAndTheDefaultOnCancel()
    {
        whenDialogOpens([](QWidget& dialog) {
            // Delete removes the selected default and leaves the field empty; accepting then gives
            // an empty QString, not the default.
            QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_Delete);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.prompt(QStringLiteral("Tupfolino"), QStringLiteral("Name?"), QStringLiteral("inkognito")),
                 QString());
        whenDialogOpens([](QWidget& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>(), QStringLiteral("Anna"));
            // Closing the window discards the typed name, and the prompt returns the default
            // instead.
            dialog.windowHandle()->close();
        });
        QCOMPARE(dialogs.prompt(QStringLiteral("Tupfolino"), QStringLiteral("Name?"), QStringLiteral("inkognito")),
                 QStringLiteral("inkognito"));
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
