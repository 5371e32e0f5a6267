/*
 * Drives the game's windows with key presses through the Game test double, then checks the painted
 * circles, the focused widget and the journal, in which each sound or dialog leaves one "kind:
 * text" string. Each table-driven test pairs a _data slot that lists rows with a slot that fetches
 * one row, starts a fresh game, plays it up to a given row, presses a space-separated key string
 * and compares. The other slots play a whole game by keys, check the palette button a digit
 * selects, when the cursor appears, hint keys, menu shortcuts and Esc on the secondary windows.
 */
#include "Game.h"

#include "Hilfe.h"
#include "Info.h"

#include <QApplication>

namespace {

// Journal entry for each circle painted by key; arrows add none, so "2 Right Right Space" expects
// two.
const QString Click = QStringLiteral("sound sync: 2.wav");

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void keysPlayTheBoard_data()
    {
        QTest::addColumn<int>("playUntil");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<Game::Paints>("colours");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QStringList>("journal");

        // What a row looks like once it has been checked or a new game has begun.
        const Game::Paints white {clWhite, clWhite, clWhite, clWhite};
        QTest::newRow("a digit paints and moves on")
            << 1 << "3" << 1 << Game::Paints {clYellow, clWhite, clWhite, clWhite} << "P2" << QStringList {Click};
        // Five digits give five clicks yet only four circles: the cursor stays on the fourth, so
        // "5" repaints it fuchsia over "4".
        QTest::newRow("digits fill the row, the cursor stays on the fourth")
            << 1 << "1 2 3 4 5" << 1 << Game::Paints {clRed, clBlue, clYellow, clFuchsia} << "P4"
            << QStringList {Click, Click, Click, Click, Click};
        QTest::newRow("arrows move, Space paints with the chosen colour")
            << 1 << "2 Right Right Space" << 1 << Game::Paints {clBlue, clWhite, clWhite, clBlue} << "P4"
            << QStringList {Click, Click};
        QTest::newRow("Left stops at the first circle")
            << 4 << "Right Left Left Left 4" << 4 << Game::Paints {clLime, clWhite, clWhite, clWhite} << "p14"
            << QStringList {Click};
        // Row 2 is filled with four digits and then checked, so row 3 is the row compared and it
        // is still white.
        QTest::newRow("Enter checks, the cursor goes to the next row")
            << 2 << "1 2 3 5 Return" << 3 << white << "p9"
            << QStringList {Click,
                            Click,
                            Click,
                            Click,
                            QStringLiteral("question:  Soll ich wirklich die Zeile 2 überprüfen? Du könnstest ja "
                                           "einen Fehler haben(Was du vermutlich auch hast)."),
                            QStringLiteral("message: OK. Es geht Weiter...")};
        QTest::newRow("F2 starts a new game on the first circle")
            << 3 << "Right F2" << 1 << white << "P1"
            << QStringList {QStringLiteral("message: OK. Ich bin bereit. Du bist dran!")};
        // After ten checked rows the game is over; a digit is refused with the same message a
        // mouse click gets, and row 9 keeps its paint.
        QTest::newRow("a finished game refuses as a click does")
            << 10 << "1" << 9 << Game::Paints {clFuchsia, clFuchsia, clFuchsia, clFuchsia} << "p33"
            << QStringList {QStringLiteral("message: Halt,halt! Die aktulle Zeile ist: 100 Die Zeilennummern stehen "
                                           "links neben den Kreisen!")};
    }

    void keysPlayTheBoard()
    {
        QFETCH(int, playUntil);
        QFETCH(QString, keys);
        QFETCH(int, row);
        QFETCH(Game::Paints, colours);
        QFETCH(QString, cursor);
        QFETCH(QStringList, journal);

        Game game;
        game.start();
        game.playUntilRow(playUntil);
        // Keys go to the board only after playUntilRow has set the game up, so the journal holds
        // just what the keys caused.
        game.press(game.board(), keys);
        QCOMPARE(game.circles(row), colours);
        // Checked before the dereference below, so a missing focus fails the test instead of
        // crashing it.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), cursor);
        QCOMPARE(game.journal, journal);
    }

    void aWholeGameByKeysEndsInTheList()
    {
        Game game;
        game.start();
        // Queued before F2 so that the new game takes this code; the second row then wins, and the
        // reply answers the name prompt.
        game.queueCode({4, 4, 1, 2});
        game.dialogs.promptReplies = {QStringLiteral("Anna")};
        game.press(game.board(), QStringLiteral("F2 1 1 1 1 Return 4 4 1 2 Return"));
        game.settle();
        QCOMPARE(game.counter(), 100);
        // The win adds a single entry to the high-score store.
        QCOMPARE(game.store().list(), QStringList {QStringLiteral("Anna}2")});
    }

    void aDigitChoosesItsPaletteButton()
    {
        Game game;
        game.start();
        game.press(game.board(), QStringLiteral("5"));
        // Digit 5 presses the Fuchsia button and releases red, the button that was down before.
        QVERIFY(game.find<TSpeedButton>(QStringLiteral("Fuchsia")).down());
        QVERIFY(!game.find<TSpeedButton>(QStringLiteral("red")).down());
    }

    // A mouse player never sees the cursor, and keeps the focus where it was.
    void theCursorShowsOnlyAfterAKey()
    {
        Game game;
        game.start();
        // The board has to be the active window, or key presses and focus would not reach it.
        game.board().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.board()));
        // A mouse paint must not move focus onto a circle.
        game.paintRow(1, {"red"});
        QVERIFY(!qobject_cast<TShape*>(QApplication::focusWidget()));
        game.press(game.board(), QStringLiteral("Right"));
        QCOMPARE(QApplication::focusWidget(), &game.find(QStringLiteral("P2")));
    }

    void hintKeysNameTheCodePosition()
    {
        Game game;
        // Playing to row 7 on a known code makes the hint window usable and fixes which colour
        // position four shows.
        game.start({1, 2, 3, 5});
        game.playUntilRow(7);
        game.menu("Hinweis1");
        game.press(game.hint(), QStringLiteral("4"));
        // The fourth position's circle stands second from the right.
        QCOMPARE(component<TShape>(game.hint(), QStringLiteral("Shape2")).brushColor(), clFuchsia);
        QCOMPARE(game.counter(), 8);
    }

    void menuKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<bool>("boardOpen");
        QTest::newRow("F1 opens the help") << "F1" << QStringList {QStringLiteral("modal: Hilf")} << true;
        // Ctrl+Q shows no dialog and closes the board.
        QTest::newRow("Ctrl+Q ends the game") << "Ctrl+Q" << QStringList() << false;
    }

    void menuKeys()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, journal);
        QFETCH(bool, boardOpen);
        Game game;
        game.start();
        game.press(game.board(), key);
        QCOMPARE(game.journal, journal);
        QCOMPARE(game.board().isVisible(), boardOpen);
    }

    void escClosesTheOtherWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("about") << "about";
        QTest::newRow("help") << "help";
        QTest::newRow("high scores") << "high scores";
        QTest::newRow("hint") << "hint";
    }

    void escClosesTheOtherWindows()
    {
        QFETCH(QString, window);
        Game game;
        game.start();
        TInfof about;
        THilf help;
        // Each data row name must appear here, since the find below is dereferenced without a
        // check.
        const std::pair<QString, QWidget*> windows[] = {
            {QStringLiteral("about"), &about},
            {QStringLiteral("help"), &help},
            {QStringLiteral("high scores"), &game.highScores()},
            {QStringLiteral("hint"), &game.hint()},
        };
        // Looks the row's name up by the pair's first member.
        QWidget* shown = std::ranges::find(windows, window, &std::pair<QString, QWidget*>::first)->second;
        shown->show();
        game.press(*shown, QStringLiteral("Esc"));
        QVERIFY(!shown->isVisible());
        QVERIFY(game.board().isVisible());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
