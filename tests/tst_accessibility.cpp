/*
 * Checks what a screen reader gets from the game. Each test builds a fresh Game, drives it through
 * the same helpers the other tests use, and then reads Qt's accessible interface for a widget
 * found by its object name. The tests cover three things: the name, role and description of
 * controls after zero, one or two moves; the hint window's circles; and the checked and focused
 * states that follow the palette and the keyboard cursor.
 */
#include "Game.h"

#include <QAccessible>
#include <QApplication>

namespace {

// Ends the whole run, naming the object, instead of returning null, so that every caller can use
// the result directly.
QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

QString accessibleName(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Code red, blue, yellow, lime; the first row is guessed red, lime, fuchsia, blue and checked.
void playFirstRow(Game& game)
{
    // With the code red, blue, yellow, lime, this row scores red in place, then lime and blue in
    // the wrong place, and fuchsia not at all. This gives the boxes read in the rows below.
    game.paintRow(1, {"red", "Green", "Fuchsia", "blue"});
    game.check();
}

// Wins in row 1, so the solution shows.
void winFirstRow(Game& game)
{
    game.paintRow(1, {"red", "blue", "Yellow", "Green"});
    // The answers are queued before check(), because the dialogs the win opens take their answers
    // from this list while check() runs.
    game.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No};
    game.check();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void controlsAreNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");

        // Moves: 0 a fresh game, 1 the first row played, 2 the game won in row 1. A name read after a
        // move is the name the move gave the control.
        QTest::newRow("empty circle") << "p6" << 0 << "Zeile 2, Kreis 2: leer" << QAccessible::Button;
        QTest::newRow("painted circle") << "P2" << 1 << "Zeile 1, Kreis 2: grün" << QAccessible::Button;
        QTest::newRow("fuchsia circle") << "P3" << 1 << "Zeile 1, Kreis 3: lila" << QAccessible::Button;
        QTest::newRow("empty box") << "Shape5" << 1 << "Zeile 2, Kasten 1: leer" << QAccessible::StaticText;
        // Box 1 stands in the second column of row 1, box 2 in the first.
        QTest::newRow("right place") << "Shape1" << 1 << "Zeile 1, Kasten 2: richtiger Platz, richtige Farbe"
                                     << QAccessible::StaticText;
        QTest::newRow("wrong place") << "Shape4" << 1 << "Zeile 1, Kasten 3: falscher Platz, richtige Farbe"
                                     << QAccessible::StaticText;
        QTest::newRow("wrong colour") << "Shape3" << 1 << "Zeile 1, Kasten 4: ganz falsch" << QAccessible::StaticText;
        QTest::newRow("hidden solution") << "L3" << 0 << "Lösung 3: leer" << QAccessible::Button;
        QTest::newRow("shown solution") << "L3" << 2 << "Lösung 3: gelb" << QAccessible::Button;
        QTest::newRow("palette") << "Yellow" << 0 << "Farbe gelb" << QAccessible::CheckBox;
        QTest::newRow("legend") << "Shape38" << 0 << "falscher Platz, richtige Farbe" << QAccessible::Graphic;
        QTest::newRow("row numbers") << "Label1" << 0 << "Zeilennummern 1 bis 9" << QAccessible::StaticText;
    }

    void controlsAreNamed()
    {
        QFETCH(QString, control);
        QFETCH(int, moves);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);

        Game game;
        game.start();
        if (moves == 1)
            playFirstRow(game);
        if (moves == 2)
            winFirstRow(game);
        // Every row with moves set to 0 reads the untouched board, so one Game per row keeps the
        // rows independent.
        QWidget* widget = &game.find<QWidget>(control);
        QCOMPARE(accessibleName(widget), name);
        QCOMPARE(accessible(widget)->role(), role);
        // The tooltips stay the in-game help, and a screen reader reads them as the description.
        QCOMPARE(accessible(widget)->text(QAccessible::Description), widget->toolTip());
    }

    void hintCirclesAreNamedByTheirPosition()
    {
        Game game;
        game.start({1, 2, 5, 4});
        game.playUntilRow(7);
        // Code {1, 2, 5, 4} puts colour 5, fuchsia, third. The names call this colour lila.
        auto& third = component<TShape>(game.hint(), QStringLiteral("Shape3"));
        QCOMPARE(accessibleName(&third), QStringLiteral("Hinweis Position 3: leer"));
        QTest::mouseClick(&third, Qt::LeftButton);
        QCOMPARE(accessibleName(&third), QStringLiteral("Hinweis Position 3: lila"));
        // Shape4 is named as position 2, so the name follows the circle's place, not the number in
        // its object name.
        QCOMPARE(accessibleName(&component<TShape>(game.hint(), QStringLiteral("Shape4"))),
                 QStringLiteral("Hinweis Position 2: leer"));
    }

    void theChosenColourIsChecked()
    {
        Game game;
        game.start();
        game.select("blue");
        // The palette starts with red down, as the board test shows, so selecting blue must also
        // clear red's checked state.
        QVERIFY(accessible(&game.find<QWidget>(QStringLiteral("blue")))->state().checked);
        QVERIFY(!accessible(&game.find<QWidget>(QStringLiteral("red")))->state().checked);
    }

    void theKeyboardCursorIsTheFocusedObject()
    {
        Game game;
        game.start();
        // One Right press moves the keyboard cursor from P1 to P2. Accessibility focus must move
        // with it and leave P1.
        game.press(game.board(), QStringLiteral("Right"));
        QAccessibleInterface* cursor = accessible(&game.find(QStringLiteral("P2")));
        QVERIFY(cursor->state().focused);
        QVERIFY(!accessible(&game.find(QStringLiteral("P1")))->state().focused);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
