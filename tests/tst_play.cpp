/*
 * Tests play on the game board through the Game harness: painting circles, checking rows, the
 * judged boxes, winning and losing, hints, drag and drop, and how finished games are counted in
 * the statistics. Each test starts a fresh Game and moves it with clicks, menu names and queued
 * dialog answers. It then compares the harness's journal of questions, messages and sounds, along
 * with circle colours, the row counter, the caption and the tag. Helpers in the anonymous
 * namespace read the solution circles, reach and check a row, find the palette buttons that paint
 * the running code, and look up hint circles by position.
 */
#include "Game.h"

#include "Registry.h"
#include "StatisticsStore.h"

#include "GameEnds.h"
#include "Journal.h"

#include <QMimeData>

namespace {

using namespace Journal;

// Four circles of one colour, used wherever a row must not win, such as the losing ninth row.
const QList<const char*> Wrong {"Fuchsia", "Fuchsia", "Fuchsia", "Fuchsia"};
// Paints the code of a freshly started game, as the win tests show: afterwards the solution
// circles read red, blue, yellow and lime.
const QList<const char*> Right {"red", "blue", "Yellow", "Green"};

// Reads the solution circles L1 to L4 in position order, so a test can compare all four as one
// Paints value.
Game::Paints solutionCircles(Game& game)
{
    Game::Paints colors;
    for (int k = 0; k < CodeLength; ++k)
        colors[k] = game.color(QStringLiteral("L%1").arg(k + 1));
    return colors;
}

// Reaches the given row with wrong guesses, paints it and checks it; the journal then holds the check alone.
void checkRow(Game& game, int row, const QList<const char*>& buttons, const QList<Dialogs::Answer>& answers = {})
{
    game.playUntilRow(row);
    // The answers are queued only after the earlier rows are played, so those earlier checks
    // cannot use them up.
    game.dialogs.answers = answers;
    game.paintRow(row, buttons);
    // Clearing here drops the click sounds from painting this row, so they are not compared.
    game.journal.clear();
    game.check();
}

// The palette buttons that paint the running game's code.
QList<const char*> codeButtons(Game& game)
{
    // The names are in palette order, so entry index - 1 is the button that paints
    // paletteColour(index).
    static const char* const names[] = {"red", "blue", "Yellow", "Green", "Fuchsia"};
    QList<const char*> buttons;
    // For each code position, the inner loop appends the button whose palette colour matches.
    // Positions and palette indices are both one-based.
    for (int position = 1; position <= CodeLength; ++position) {
        for (int index = 1; index <= PaletteSize; ++index) {
            if (paletteColour(index) == game.app().game().code(position))
                buttons << names[index - 1];
        }
    }
    return buttons;
}

TShape& hintCircle(Game& game, int position)
{
    // The names are not in position order: position 2 is Shape4 and position 4 is Shape2.
    // hintWindowIsLaidOut confirms this through each circle's tag and left edge.
    static const char* const names[] = {"Shape1", "Shape4", "Shape3", "Shape2"};
    return component<TShape>(game.hint(), QLatin1String(names[position - 1]));
}

} // namespace

class TestPlay : public QObject {
    Q_OBJECT
private slots:
    void paintingTheActiveRowClicksThenColours_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    // Whatever the mouse button, a click in the active row plays the click sound synchronously and
    // paints the selected colour.
    void paintingTheActiveRowClicksThenColours()
    {
        QFETCH(Qt::MouseButton, button);
        Game game;
        game.start();
        game.playUntilRow(3);
        game.select("Yellow");
        // Circles are numbered four to a row, so p10 is the second circle of row 3.
        game.click(QStringLiteral("p10"), button);
        QCOMPARE(game.journal, QStringList {QStringLiteral("sound sync: 2.wav")});
        QCOMPARE(game.color(QStringLiteral("p10")), clYellow);
    }

    void paintingAnotherRowIsRefused_data()
    {
        QTest::addColumn<int>("playUntil");
        QTest::addColumn<QString>("circle");
        QTest::addColumn<int>("counter");
        // With row 3 active, p5 lies in row 2 and p13 in row 4. The refusal names the counter,
        // which reads 100 once the game is over.
        QTest::newRow("earlier row") << 3 << "p5" << 3;
        QTest::newRow("later row") << 3 << "p13" << 3;
        // Playing through row 10 runs past the last row and ends the game lost.
        QTest::newRow("game over") << 10 << "p36" << 100;
    }

    void paintingAnotherRowIsRefused()
    {
        QFETCH(int, playUntil);
        QFETCH(QString, circle);
        QFETCH(int, counter);
        Game game;
        game.start();
        game.playUntilRow(playUntil);
        // The colour is captured beforehand to prove that the refused click leaves it unchanged.
        const TColor before = game.color(circle);
        game.select("blue");
        game.click(circle);
        QCOMPARE(game.journal, QStringList {refusal(counter)});
        QCOMPARE(game.color(circle), before);
    }

    // Solution circles take a colour from any button, with no sound or refusal. The second round
    // repeats this after the first round's win has ended the game.
    void solutionCirclesPaintAtAnyTime()
    {
        Game game;
        game.start();
        for (int round = 0; round < 2; ++round) {
            game.select("Green");
            game.click(QStringLiteral("L2"), Qt::RightButton);
            QCOMPARE(game.color(QStringLiteral("L2")), clLime);
            QVERIFY(game.journal.isEmpty());
            game.paintRow(1, Right);
            game.check();
            game.settle();
            QCOMPARE(game.counter(), 100);
            game.journal.clear();
        }
    }

    void checkJudgesTheRowAndGoesOn()
    {
        Game game;
        game.start();
        // Every colour of the code is present but none is in place, so all four boxes turn yellow.
        checkRow(game, 3, {"blue", "red", "Green", "Yellow"});
        QCOMPARE(game.journal, (QStringList {checkQuestion(3), GoOn}));
        QCOMPARE(game.boxes(3), (Game::Paints {clYellow, clYellow, clYellow, clYellow}));
        QCOMPARE(game.counter(), 4);
        QCOMPARE(game.caption(), QStringLiteral("Aktuelle Zeile: 4"));
        // The solution stays hidden, all white, while the game runs.
        QCOMPARE(solutionCircles(game), (Game::Paints {clWhite, clWhite, clWhite, clWhite}));
        game.select("red");
        // p13 is the first circle of row 4, which now accepts paint.
        game.click(QStringLiteral("p13"));
        QCOMPARE(game.color(QStringLiteral("p13")), clRed);
    }

    void enterRunsTheCheck()
    {
        Game game;
        game.start();
        // Even an all-white row 1 is checked, so the counter moves on to 2.
        game.press(game.board(), QStringLiteral("Return"));
        QCOMPARE(game.journal.first(), checkQuestion(1));
        QCOMPARE(game.counter(), 2);
    }

    void partlyWhiteRowIsJudged()
    {
        Game game;
        game.start();
        // Against the code red, blue, Yellow, Green: red in place gives lime, and Yellow present
        // elsewhere gives yellow. Each white circle gives red.
        game.paintRow(1, {"red", "Yellow"});
        game.check();
        QCOMPARE(game.boxes(1), (Game::Paints {clLime, clYellow, clRed, clRed}));
    }

    void answeringNoChangesNothing()
    {
        Game game;
        game.start();
        game.paintRow(1, Right);
        game.journal.clear();
        // No declines the check question: the counter, caption and boxes of row 1 stay as they
        // were.
        game.dialogs.answers = {Dialogs::Answer::No};
        game.check();
        QCOMPARE(game.journal, QStringList {checkQuestion(1)});
        QCOMPARE(game.counter(), 1);
        QCOMPARE(game.caption(), QStringLiteral("Aktuelle Zeile: 1"));
        QCOMPARE(game.boxes(1), (Game::Paints {clWhite, clWhite, clWhite, clWhite}));
    }

    // Only No stops the check: the question's close box goes on as Yes does.
    void closingTheQuestionGoesOn()
    {
        Game game;
        game.start();
        game.dialogs.answers = {Dialogs::Answer::Closed};
        game.check();
        QCOMPARE(game.counter(), 2);
    }

    void winningSoundsAnnouncesShowsSolutionAndOffersEntry_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("row 2") << 2;
        // Row 9 is the last row, so a win there is still a win rather than a loss.
        QTest::newRow("last row") << 9;
    }

    void winningSoundsAnnouncesShowsSolutionAndOffersEntry()
    {
        QFETCH(int, row);
        Game game;
        game.start();
        // Yes confirms the check and No declines the name entry, so no prompt follows.
        checkRow(game, row, Right, {Dialogs::Answer::Yes, Dialogs::Answer::No});
        // The order of the questions, messages and sounds is the flow's, and tests/tst_flow.cpp owns it; here the
        // board shows the win.
        QCOMPARE(game.journal.size(), 4);
        QCOMPARE(game.boxes(row), (Game::Paints {clLime, clLime, clLime, clLime}));
        QCOMPARE(solutionCircles(game), (Game::Paints {clRed, clBlue, clYellow, clLime}));
        // Tag 300 marks a won game, while a loss leaves tag 0.
        QCOMPARE(game.tag(), 300);
        QCOMPARE(game.counter(), 100);
        // The caption moves on past the winning row even though the counter reads 100.
        QCOMPARE(game.caption(), QStringLiteral("Aktuelle Zeile: %1").arg(row + 1));
    }

    void winningEntryTakesTheWinningRowAsScore()
    {
        Game game;
        game.start();
        game.dialogs.promptReplies = {QStringLiteral("Anna")};
        checkRow(game, 4, Right);
        // The prompt's third part is its default name. The queued reply replaces it.
        QCOMPARE(game.journal.last(),
                 QStringLiteral("prompt: Tupfolino | Bitte geben Sie ihren Namen ein. | inkognito"));
        // Lets the queued writes finish before the stored list is read.
        game.settle();
        TRegistry registry;
        registry.openKey(QStringLiteral("\\Software\\Quorvant\\Tupfolino\\High"), true);
        // The list entry joins the name and the winning row with a brace, here row 4.
        QCOMPARE(registry.readString(QStringLiteral("1")), QStringLiteral("Anna}4"));
        QCOMPARE(game.counter(), 100);
    }

    // The entry stops at a score it cannot read, before it writes or asks; the game stays won.
    void unreadableStoredScoreStopsTheEntryButNotTheWin()
    {
        Game game;
        game.start();
#if defined(Q_OS_WIN)
        // The part after the brace is not a number, so reading the stored list fails when the
        // score is entered.
        game.store().writeList({QStringLiteral("Anna}x")});
#else
        game.store().write("[High]\n1=Anna}x\n");
#endif
        checkRow(game, 2, Right);
        // The journal ends at the error, with no name prompt, so the entry stops before it asks.
        QCOMPARE(game.journal,
                 (QStringList {checkQuestion(2), QStringLiteral("sound async: 1.wav"), Won, EntryQuestion,
                               QStringLiteral("error: 'x' ist kein gültiger Integerwert.")}));
#if defined(Q_OS_WIN)
        QCOMPARE(game.store().list(), QStringList {QStringLiteral("Anna}x")});
#else
        // The won game counts in the statistics, in a section of its own after the untouched list, once the
        // events after the win have run.
        QTRY_VERIFY(game.store().text().startsWith("[High]\n1=Anna}x\n\n[Statistik]\n"));
#endif
        // A completed entry leaves the counter at 100, but the stopped entry leaves it on row 3.
        // The tag and the solution still show the win, and a further check reports the game as
        // over.
        QCOMPARE(game.counter(), 3);
        QCOMPARE(game.tag(), 300);
        QCOMPARE(solutionCircles(game), (Game::Paints {clRed, clBlue, clYellow, clLime}));
        game.journal.clear();
        game.check();
        QCOMPARE(game.journal, QStringList {GameOver});
    }

    void losingInRowNineAnnouncesThenSounds()
    {
        Game game;
        game.start();
        // Against red, blue, Yellow, Green, the swapped first pair gives two yellow boxes and the
        // matching second pair gives two lime.
        checkRow(game, 9, {"blue", "red", "Yellow", "Green"});
        // The order of the loss's message and sound is the flow's (tests/tst_flow.cpp); here the board shows it.
        QCOMPARE(game.journal.size(), 3);
        QCOMPARE(game.boxes(9), (Game::Paints {clYellow, clYellow, clLime, clLime}));
        QCOMPARE(solutionCircles(game), (Game::Paints {clRed, clBlue, clYellow, clLime}));
        QCOMPARE(game.counter(), 100);
        QCOMPARE(game.caption(), QStringLiteral("Aktuelle Zeile: 10"));
        QCOMPARE(game.tag(), 0);
    }

    // A finished game must not be announced again, least of all a win as a loss.
    void checkingAfterTheEndChangesNothing_data()
    {
        QTest::addColumn<bool>("won");
        QTest::newRow("after a win") << true;
        QTest::newRow("after a loss") << false;
    }

    void checkingAfterTheEndChangesNothing()
    {
        QFETCH(bool, won);
        Game game;
        game.start();
        // A win is reached with Right in row 1, and a loss with Wrong in the last row.
        checkRow(game, won ? 1 : 9, won ? Right : Wrong, {Dialogs::Answer::Yes, Dialogs::Answer::No});
        const QString captionAtEnd = game.caption();
        const Game::Paints solutionAtEnd = solutionCircles(game);
        game.journal.clear();
        game.check();
        // The only reaction is the game-over message. Counter, caption and solution keep their end
        // values.
        QCOMPARE(game.journal, QStringList {GameOver});
        QCOMPARE(game.counter(), 100);
        QCOMPARE(game.caption(), captionAtEnd);
        QCOMPARE(solutionCircles(game), solutionAtEnd);
    }

    void hintIsRefusedOutsideRowsSevenAndEight_data()
    {
        QTest::addColumn<int>("playUntil");
        QTest::addColumn<int>("row");
        // Hints are allowed only in rows 7 and 8. Row 6, row 9 and a finished game must all refuse
        // them.
        QTest::newRow("6") << 6 << 6;
        QTest::newRow("9") << 9 << 9;
        QTest::newRow("game over") << 10 << 100;
    }

    void hintIsRefusedOutsideRowsSevenAndEight()
    {
        QFETCH(int, playUntil);
        QFETCH(int, row);
        Game game;
        game.start();
        game.playUntilRow(playUntil);
        const QString caption = game.caption();
        QTest::mouseClick(&hintCircle(game, 3), Qt::LeftButton);
        QCOMPARE(game.journal, QStringList {OutOfRange});
        // The refused hint circle stays white and costs no row.
        QCOMPARE(hintCircle(game, 3).brushColor(), clWhite);
        QCOMPARE(game.counter(), row);
        QCOMPARE(game.caption(), caption);
    }

    void hintRevealsAPositionAndCostsTheRow_data()
    {
        QTest::addColumn<Dialogs::Answer>("answer");
        QTest::addColumn<TColor>("solutionCircle");
        // Position 3 of the code is yellow. Only Yes copies it into L3, while No and the close box
        // keep it in the hint window alone.
        QTest::newRow("copied to the board") << Dialogs::Answer::Yes << clYellow;
        QTest::newRow("kept in the hint window") << Dialogs::Answer::No << clWhite;
        QTest::newRow("question closed") << Dialogs::Answer::Closed << clWhite;
    }

    void hintRevealsAPositionAndCostsTheRow()
    {
        QFETCH(Dialogs::Answer, answer);
        QFETCH(TColor, solutionCircle);
        Game game;
        game.start();
        game.playUntilRow(7);
        game.dialogs.answers = {answer};
        QTest::mouseClick(&hintCircle(game, 3), Qt::RightButton);
        QCOMPARE(game.journal, QStringList {CopyQuestion});
        QCOMPARE(hintCircle(game, 3).brushColor(), clYellow);
        QCOMPARE(game.color(QStringLiteral("L3")), solutionCircle);
        // Each hint costs a row: the counter moves from 7 to 8, and row 7's circles are then
        // refused.
        QCOMPARE(game.counter(), 8);
        QCOMPARE(game.caption(), QStringLiteral("Aktuelle Zeile: 8"));
        game.journal.clear();
        game.click(QStringLiteral("p25"));
        QCOMPARE(game.journal, QStringList {refusal(8)});
    }

    void hintTwiceAtSevenThenTheNextMissLoses()
    {
        Game game;
        game.start();
        game.playUntilRow(7);
        // A second hint, even on the same circle, costs another row. The counter goes from 7 to 9,
        // past the hint range, so the next click is refused.
        QTest::mouseClick(&hintCircle(game, 2), Qt::LeftButton);
        QTest::mouseClick(&hintCircle(game, 2), Qt::LeftButton);
        QCOMPARE(hintCircle(game, 2).brushColor(), clBlue);
        QCOMPARE(game.counter(), 9);
        QTest::mouseClick(&hintCircle(game, 1), Qt::LeftButton);
        QCOMPARE(game.journal.last(), OutOfRange);
        game.paintRow(9, Wrong);
        game.journal.clear();
        game.check();
        // The loss in row 9 announces first and then plays its sound synchronously.
        QCOMPARE(game.journal, (QStringList {checkQuestion(9), Lost, QStringLiteral("sound sync: 3.wav")}));
    }

    void hintCirclesKeepTheirColoursAcrossNewGames()
    {
        Game game;
        game.start();
        game.playUntilRow(7);
        QTest::mouseClick(&hintCircle(game, 4), Qt::LeftButton);
        // "ns" starts a new game, yet the revealed hint colour survives it.
        game.menu("ns");
        QCOMPARE(hintCircle(game, 4).brushColor(), clLime);
    }

    void hintWindowIsLaidOut()
    {
        Game game;
        game.start();
        // The expected size and left edges pin the hint window's layout.
        QCOMPARE(game.hint().size(), QSize(317, 230));
        const int lefts[] = {24, 104, 176, 248};
        for (int position = 1; position <= CodeLength; ++position) {
            QCOMPARE(hintCircle(game, position).tag(), position);
            QCOMPARE(hintCircle(game, position).geometry().left(), lefts[position - 1]);
        }
        game.menu("Hinweis1");
        // Button1 in the hint window hides it.
        QTest::mouseClick(&component<TButton>(game.hint(), QStringLiteral("Button1")), Qt::LeftButton);
        QVERIFY(!game.hint().isVisible());
    }

    void dragAndDrop_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<Game::Paints>("firstRow");
        QTest::addColumn<TColor>("selected");

        // "palette 4" is the fourth palette button, Green, so a drop from it also selects lime.
        // "circle 1" carries the blue of row 1's first circle and leaves red selected.
        const QString click = QStringLiteral("sound sync: 2.wav");
        // The first circle of row 1 holds blue before each drop, and red is the chosen colour.
        QTest::newRow("palette to the active row")
            << QStringLiteral("palette 4") << QStringLiteral("p3") << QStringList {click}
            << Game::Paints {clBlue, clWhite, clLime, clWhite} << clLime;
        QTest::newRow("palette to another row")
            << QStringLiteral("palette 4") << QStringLiteral("p5") << QStringList {refusal(1)}
            << Game::Paints {clBlue, clWhite, clWhite, clWhite} << clLime;
        QTest::newRow("circle to circle") << QStringLiteral("circle 1") << QStringLiteral("p4") << QStringList {click}
                                          << Game::Paints {clBlue, clWhite, clWhite, clBlue} << clRed;
        // Unlike a drop from the palette, a circle dropped on another row is not refused, just
        // ignored silently.
        QTest::newRow("circle to another row") << QStringLiteral("circle 1") << QStringLiteral("p6") << QStringList()
                                               << Game::Paints {clBlue, clWhite, clWhite, clWhite} << clRed;
        // Drops on a box or on a solution circle do nothing at all.
        QTest::newRow("drop on a box") << QStringLiteral("palette 4") << QStringLiteral("Shape2") << QStringList()
                                       << Game::Paints {clBlue, clWhite, clWhite, clWhite} << clRed;
        QTest::newRow("drop on a solution circle")
            << QStringLiteral("circle 1") << QStringLiteral("L2") << QStringList()
            << Game::Paints {clBlue, clWhite, clWhite, clWhite} << clRed;
    }

    // A drop is a click on the palette button and then on the circle, with the same sound and refusal.
    void dragAndDrop()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(QStringList, journal);
        QFETCH(Game::Paints, firstRow);
        QFETCH(TColor, selected);

        Game game;
        game.start();
        game.paintRow(1, {"blue"});
        game.select("red");
        game.journal.clear();

        QMimeData data;
        data.setData(QStringLiteral("application/x-tupfolino-colour"), dragged.toLatin1());
        QWidget& widget = game.find(target);
        const QPointF centre = QRectF(widget.rect()).center();
        // The enter event comes first, so the widget can accept the drag before the drop arrives.
        QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &enter);
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &drop);

        QCOMPARE(game.journal, journal);
        QCOMPARE(game.circles(1), firstRow);
        // The Green button shows pressed exactly when the drop made lime the selected colour.
        QCOMPARE(game.board().findChild<TSpeedButton*>(QStringLiteral("Green"))->down(), selected == clLime);
    }

    void gameEndsCount_data()
    {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QString>("counted");
        // "W2": win in row 2; "L": lose; "check": a wrong row; "new": a new game; "close": close the board.
        QTest::newRow("won") << QStringList {QStringLiteral("W2")} << QStringLiteral("W2");
        QTest::newRow("lost") << QStringList {QStringLiteral("L")} << QStringLiteral("L");
        QTest::newRow("new game after a checked row")
            << QStringList {QStringLiteral("check"), QStringLiteral("new")} << QStringLiteral("A");
        // A new game before any check counts nothing.
        QTest::newRow("new game before any check") << QStringList {QStringLiteral("new")} << QString();
        QTest::newRow("board closed while running")
            << QStringList {QStringLiteral("check"), QStringLiteral("close")} << QStringLiteral("A");
        QTest::newRow("won, then a new game")
            << QStringList {QStringLiteral("W2"), QStringLiteral("new"), QStringLiteral("W1")}
            << QStringLiteral("W2 W1");
        // "daily": the daily puzzle; "day": the clock moves on a day. 2026-12-15 is daily puzzle 349.
        QTest::newRow("a daily puzzle counts once a day")
            << QStringList {QStringLiteral("daily"), QStringLiteral("W2"),  QStringLiteral("daily"),
                            QStringLiteral("W1"),    QStringLiteral("new"), QStringLiteral("W3")}
            << QStringLiteral("W2@349 W3");
        QTest::newRow("daily puzzles on days in a row")
            << QStringList {QStringLiteral("daily"), QStringLiteral("W2"),    QStringLiteral("day"),
                            QStringLiteral("daily"), QStringLiteral("W4"),    QStringLiteral("day"),
                            QStringLiteral("daily"), QStringLiteral("check"), QStringLiteral("close")}
            << QStringLiteral("W2@349 W4@350 A@351");
    }

    // A game counts once, when it is decided or left running with a checked row; a count on its way when the
    // program ends, as it does right after the board closes, is written all the same.
    void gameEndsCount()
    {
        QFETCH(QStringList, moves);
        QFETCH(QString, counted);
        Game game;
        game.start();
        for (const QString& move : moves) {
            if (move.startsWith(u'W')) {
                // codeButtons is used because new games draw queued codes, so the fixed Right row
                // may not match them.
                checkRow(game, move.mid(1).toInt(), codeButtons(game), {Dialogs::Answer::Yes, Dialogs::Answer::No});
            } else if (move == u"L") {
                // Playing through one row past the last ends the game lost.
                game.playUntilRow(RowCount + 1);
            } else if (move == u"check") {
                game.playUntilRow(game.counter() + 1);
            } else if (move == u"new") {
                // The code is queued first, so the new game's code is known.
                game.queueCode({1, 2, 3, 4});
                game.menu("ns");
            } else if (move == u"daily") {
                game.menu("Tagesraetsel1");
            } else if (move == u"day") {
                // Moving the harness clock a day makes the next daily puzzle a different one.
                game.clock.day = game.clock.day.addDays(1);
            } else {
                game.board().close();
            }
        }
        game.end();
        // A fresh WriteQueue and StatisticsStore read back what the game wrote, and only the
        // statistics section is compared.
        WriteQueue writes;
        QCOMPARE(sectionOf(StatisticsStore(writes).read().figures), sectionOf(statisticsAfter(counted)));
    }
};

QTEST_MAIN(TestPlay)
#include "tst_play.moc"
