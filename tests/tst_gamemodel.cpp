#include "GameModel.h"

#include "ScriptedRandom.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(GameModel::Outcome)

namespace {

using Outcome = GameModel::Outcome;

// A game whose code is the given palette numbers, 1 red to 5 fuchsia.
struct Played {
    ScriptedRandom random;
    GameModel game {random};

    explicit Played(const QList<int>& code)
    {
        for (int index : code)
            random.numbers << index - 1;
        game.newGame();
    }

    Outcome check(const QList<int>& guess)
    {
        const int row = game.rowCounter();
        for (int position = 1; position <= CodeLength; ++position)
            game.paint(row, position, paletteColor(guess[position - 1]));
        return game.checkRow();
    }
};

Row verdictsOf(const GameModel& game, int row)
{
    return {game.verdict(row, 1), game.verdict(row, 2), game.verdict(row, 3), game.verdict(row, 4)};
}

} // namespace

class TestGameModel : public QObject {
    Q_OBJECT
private slots:
    void play_data()
    {
        QTest::addColumn<QList<QList<int>>>("guesses");
        QTest::addColumn<Row>("lastVerdicts");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("counter");

        const QList<int> fuchsia {5, 5, 5, 5};
        QTest::newRow("won at once") << QList<QList<int>> {{1, 2, 3, 4}} << Row {clLime, clLime, clLime, clLime}
                                     << Outcome::Won << 2;
        QTest::newRow("all in the wrong place")
            << QList<QList<int>> {{2, 1, 4, 3}} << Row {clYellow, clYellow, clYellow, clYellow} << Outcome::Running
            << 2;
        QTest::newRow("one right, the rest wrong")
            << QList<QList<int>> {{1, 5, 5, 5}} << Row {clLime, clRed, clRed, clRed} << Outcome::Running << 2;
        QTest::newRow("won in the ninth row") << QList<QList<int>>(8, fuchsia) + QList<QList<int>> {{1, 2, 3, 4}}
                                              << Row {clLime, clLime, clLime, clLime} << Outcome::Won << 10;
        QTest::newRow("lost after the ninth row")
            << QList<QList<int>>(9, fuchsia) << Row {clRed, clRed, clRed, clRed} << Outcome::Lost << 10;
    }

    // The rules with no widget at all: what the board once read back from its circles' colours.
    void play()
    {
        QFETCH(QList<QList<int>>, guesses);
        QFETCH(Row, lastVerdicts);
        QFETCH(Outcome, outcome);
        QFETCH(int, counter);

        Played played({1, 2, 3, 4});
        QSignalSpy decided(&played.game, &GameModel::decided);
        for (const QList<int>& guess : guesses)
            played.check(guess);
        QCOMPARE(verdictsOf(played.game, int(guesses.size())), lastVerdicts);
        QCOMPARE(played.game.outcome(), outcome);
        QCOMPARE(played.game.rowCounter(), counter);
        QCOMPARE(decided.size(), outcome == Outcome::Running ? 0 : 1);
        QCOMPARE(played.game.isRunning(), outcome == Outcome::Running);
        if (outcome == Outcome::Won)
            QCOMPARE(played.game.winningRow(), int(guesses.size()));

        // Closing a decided game sets the counter apart and keeps the row it reached for the caption.
        if (outcome != Outcome::Running) {
            played.game.close();
            QCOMPARE(played.game.rowCounter(), GameOverRow);
            QCOMPARE(played.game.shownRow(), counter);
        }
    }

    void onlyTheActiveRowTakesPaint()
    {
        Played played({1, 2, 3, 4});
        QSignalSpy painted(&played.game, &GameModel::guessChanged);
        played.game.paint(2, 1, clRed);
        QCOMPARE(played.game.guess(2, 1), clWhite);
        played.game.paint(1, 3, clBlue);
        QCOMPARE(played.game.guess(1, 3), clBlue);
        QCOMPARE(painted.size(), 1);
    }

    // A hint costs the active row, and only the seventh and eighth rows can pay.
    void hints()
    {
        Played played({1, 2, 3, 4});
        QVERIFY(!played.game.hintForSale());
        for (int row = 1; row < FirstHintRow; ++row)
            played.check({5, 5, 5, 5});
        QVERIFY(played.game.hintForSale());
        played.game.revealPosition(3);
        played.game.skipRow();
        QCOMPARE(played.game.revealed(3), clYellow);
        QCOMPARE(played.game.rowCounter(), LastHintRow);
        QCOMPARE(verdictsOf(played.game, FirstHintRow), (Row {clWhite, clWhite, clWhite, clWhite}));
        played.game.skipRow();
        QVERIFY(!played.game.hintForSale());

        // What a hint revealed outlives the game.
        played.random.numbers << 4 << 4 << 4 << 4;
        played.game.newGame();
        QCOMPARE(played.game.revealed(3), clYellow);
        QCOMPARE(played.game.code(3), clFuchsia);
    }

    void abandonedOnlyWhenRunningWithACheckedRow_data()
    {
        QTest::addColumn<int>("checkedRows");
        QTest::addColumn<bool>("won");
        QTest::addColumn<bool>("abandoned");
        QTest::newRow("nothing checked") << 0 << false << false;
        QTest::newRow("a row checked") << 1 << false << true;
        QTest::newRow("decided by a win") << 1 << true << false;
    }

    void abandonedOnlyWhenRunningWithACheckedRow()
    {
        QFETCH(int, checkedRows);
        QFETCH(bool, won);
        QFETCH(bool, abandoned);
        Played played({1, 2, 3, 4});
        for (int row = 1; row <= checkedRows; ++row)
            played.check(won ? QList<int> {1, 2, 3, 4} : QList<int> {5, 5, 5, 5});
        QSignalSpy spy(&played.game, &GameModel::abandoned);
        played.game.newGame();
        played.game.abandon();
        QCOMPARE(spy.size(), abandoned ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestGameModel)
#include "tst_gamemodel.moc"
