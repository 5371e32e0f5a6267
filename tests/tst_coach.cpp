#include "Game.h"

#include "CoachWindow.h"

#include <QListWidget>

namespace {

using namespace Qt::StringLiterals;

// The code is blue, blue, blue, lime. Red, red, yellow, yellow gets no box right and leaves 81 codes; blue four
// times then gets three in place and leaves 8. Red four times cannot be the code after the first row; the code wins.
// The numbers were counted by brute force over all 625 codes.
const QList<int> SecretCode {2, 2, 2, 4};

QStringList linesOf(Game& game)
{
    QStringList lines;
    const auto& list = component<QListWidget>(game.app().coach(), u"Zeilen"_s);
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

} // namespace

class TestCoach : public QObject {
    Q_OBJECT
private slots:
    void coachReadsTheGame_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<QStringList>>("seen");
        QTest::newRow("German") << u"Sprache_de"_s
                                << QList<QStringList> {
                                       {u"625 Codes sind möglich."_s, u"Diese Reihe ist noch nicht voll."_s},
                                       {u"625 Codes sind möglich."_s, u"Nach Zeile 1: noch 81 mögliche Codes."_s,
                                        u"Nach Zeile 2: noch 8 mögliche Codes."_s,
                                        u"Diese Reihe kann nicht der Code sein: Zeile 1 hätte dann 2 × grün und 0 × "
                                        u"gelb bekommen, nicht 0 × grün und 0 × gelb."_s},
                                       {u"625 Codes sind möglich."_s, u"Nach Zeile 1: noch 81 mögliche Codes."_s,
                                        u"Nach Zeile 2: noch 8 mögliche Codes."_s,
                                        u"Nach Zeile 3: noch 8 mögliche Codes."_s,
                                        u"Nach Zeile 4: noch 1 möglicher Code."_s, u"Rückblick"_s,
                                        u"Zeile 1: vorher 625, danach 81, konnte der Code sein: ja, schlimmstenfalls "
                                        u"120, bester Zug schlimmstenfalls 120"_s,
                                        u"Zeile 2: vorher 81, danach 8, konnte der Code sein: ja, schlimmstenfalls 32, "
                                        u"bester Zug schlimmstenfalls 15"_s,
                                        u"Zeile 3: vorher 8, danach 8, konnte der Code sein: nein, schlimmstenfalls 8, "
                                        u"bester Zug schlimmstenfalls 2"_s,
                                        u"Zeile 4: vorher 8, danach gelöst, konnte der Code sein: ja, schlimmstenfalls "
                                        u"3, bester Zug schlimmstenfalls 2"_s,
                                        u"Mit bestem Spiel ist jedes Spiel in höchstens 5 Zeilen gelöst."_s}};
        QTest::newRow("English") << u"Sprache_en"_s
                                 << QList<QStringList> {
                                        {u"625 codes are possible."_s, u"This row is not full yet."_s},
                                        {u"625 codes are possible."_s, u"After row 1: 81 possible codes left."_s,
                                         u"After row 2: 8 possible codes left."_s,
                                         u"This row cannot be the code: row 1 would then have got 2 × green and 0 × "
                                         u"yellow, not 0 × green and 0 × yellow."_s},
                                        {u"625 codes are possible."_s, u"After row 1: 81 possible codes left."_s,
                                         u"After row 2: 8 possible codes left."_s,
                                         u"After row 3: 8 possible codes left."_s,
                                         u"After row 4: 1 possible code left."_s, u"Review"_s,
                                         u"Row 1: before 625, after 81, could be the code: yes, worst case 120, best "
                                         u"row's worst case 120"_s,
                                         u"Row 2: before 81, after 8, could be the code: yes, worst case 32, best "
                                         u"row's worst case 15"_s,
                                         u"Row 3: before 8, after 8, could be the code: no, worst case 8, best row's "
                                         u"worst case 2"_s,
                                         u"Row 4: before 8, after solved, could be the code: yes, worst case 3, best "
                                         u"row's worst case 2"_s,
                                         u"With best play every game is solved within 5 rows."_s}};
    }

    // What the coach says after each step of a game, as a screen reader reads its lines, and the review at the end.
    void coachReadsTheGame()
    {
        QFETCH(QString, language);
        QFETCH(QList<QStringList>, seen);
        Game game;
        game.start(SecretCode);
        game.menu(language.toLatin1().constData());
        game.menu("Denkhilfe1");
        QVERIFY(game.app().coach().isVisible());
        QCOMPARE(linesOf(game), seen[0]);

        game.paintRow(1, {"red", "red", "Yellow", "Yellow"});
        game.check();
        // Heard from the check itself, before anything is painted again.
        QCOMPARE(linesOf(game).value(1), seen[1][1]);
        game.paintRow(2, {"blue", "blue", "blue", "blue"});
        game.check();
        game.paintRow(3, {"red", "red", "red", "red"});
        QCOMPARE(linesOf(game), seen[1]);

        game.check();
        game.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No};
        game.paintRow(4, {"blue", "blue", "blue", "Green"});
        game.check();
        QCOMPARE(linesOf(game), seen[2]);
        // While the game ran it never named a colour of the code; the review's last line is a fact of the game.
        QVERIFY(shareTextOf(game).contains(language == u"Sprache_de" ? u" – mit Denkhilfe"_s : u" – with coach"_s));
    }

    // Closing the window switches the coach off, as the menu does; F3 brings it back.
    void closingTheWindowIsSwitchingTheCoachOff()
    {
        Game game;
        game.start();
        game.menu("Denkhilfe1");
        QVERIFY(game.action(u"Denkhilfe1"_s).isChecked());
        game.app().coach().close();
        QVERIFY(!game.action(u"Denkhilfe1"_s).isChecked());
        game.press(game.board(), u"F3"_s);
        QVERIFY(game.app().coach().isVisible());
        QVERIFY(game.action(u"Denkhilfe1"_s).isChecked());
    }

    // The coach and strict mode are the player's choices: kept under Optionen, and the coach opens with the game
    // when it was open at the end of the last.
    void choicesAreKeptForTheNextRun()
    {
        Game game;
        game.start();
        game.menu("Denkhilfe1");
        game.menu("StrengerModus1");
        game.settle();
#if !defined(Q_OS_WIN)
        const QByteArray stored = game.store().text();
        QVERIFY(stored.contains("[Optionen]"));
        QVERIFY(stored.contains("Denkhilfe=1"));
        QVERIFY(stored.contains("Streng=1"));
#endif
        game.end();

        game.create().Tupfolino().show();
        QVERIFY(game.app().coach().isVisible());
        QVERIFY(game.action(u"StrengerModus1"_s).isChecked());
        QVERIFY(game.app().game().isStrict());
    }

    // Beside the board, not over it: to its right, or to its left where the screen has no room.
    void coachStandsBesideTheBoard_data()
    {
        QTest::addColumn<int>("boardLeft");
        QTest::addColumn<bool>("right");
        QTest::newRow("room on the right") << 0 << true;
        QTest::newRow("board at the screen's right edge") << 10000 << false;
    }

    void coachStandsBesideTheBoard()
    {
        QFETCH(int, boardLeft);
        QFETCH(bool, right);
        Game game;
        game.start();
        const QRect screen = game.board().screen()->availableGeometry();
        game.board().move(std::min(boardLeft, screen.right() - game.board().frameGeometry().width()), 30);
        game.menu("Denkhilfe1");
        const QRect board = game.board().frameGeometry();
        const QRect coach = game.app().coach().frameGeometry();
        QVERIFY(!coach.intersects(board));
        QCOMPARE(coach.left() > board.left(), right);
    }

private:
    static QString shareTextOf(Game& game)
    {
        return shareText(game.app().game().result());
    }
};

QTEST_MAIN(TestCoach)
#include "tst_coach.moc"
