#include "Rules.h"
#include "Symbols.h"

#include <QSet>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(Row)

namespace {

constexpr TColor R = clRed, B = clBlue, Y = clYellow, L = clLime, F = clFuchsia, W = clWhite;

} // namespace

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void judgeRow_data()
    {
        QTest::addColumn<Row>("code");
        QTest::addColumn<Row>("guess");
        QTest::addColumn<Row>("verdict");
        QTest::newRow("all right") << Row {R, B, Y, L} << Row {R, B, Y, L} << Row {L, L, L, L};
        QTest::newRow("all swapped") << Row {R, B, Y, L} << Row {B, R, L, Y} << Row {Y, Y, Y, Y};
        QTest::newRow("one right, rest absent") << Row {R, B, Y, L} << Row {R, F, F, F} << Row {L, R, R, R};
        QTest::newRow("nothing") << Row {R, B, Y, L} << Row {F, F, F, F} << Row {R, R, R, R};
        QTest::newRow("white never matches") << Row {R, B, Y, L} << Row {W, B, W, R} << Row {R, L, R, Y};
        QTest::newRow("pairs swapped") << Row {R, R, B, B} << Row {B, B, R, R} << Row {Y, Y, Y, Y};
        // One red in the code can pay for only one of the guess's three reds.
        QTest::newRow("one colour repeated in guess") << Row {R, B, B, B} << Row {B, R, R, R} << Row {Y, Y, R, R};
        // A circle already in place must not also claim the same colour elsewhere.
        QTest::newRow("exact match not counted twice") << Row {R, B, R, Y} << Row {R, R, F, F} << Row {L, Y, R, R};
        QTest::newRow("exact matches use up their colour") << Row {R, R, B, B} << Row {R, R, R, F} << Row {L, L, R, R};
        QTest::newRow("yellow before later exact") << Row {B, R, F, R} << Row {R, F, F, F} << Row {Y, R, L, R};
    }

    void judgeRow()
    {
        QFETCH(Row, code);
        QFETCH(Row, guess);
        QFETCH(Row, verdict);
        QCOMPARE(::judgeRow(guess, code), verdict);
    }

    // Each row's four columns must hold exactly the boxes of that row's four circles, or a verdict
    // would land in another row or not show at all.
    void everyRowsColumnsHoldItsOwnFourBoxes()
    {
        QSet<int> allBoxes;
        for (int row = 1; row <= RowCount; ++row) {
            QSet<int> boxes;
            for (int column = 1; column <= CodeLength; ++column)
                boxes << boxInColumn(row, column);
            QSet<int> circles;
            for (int n = firstCircleOfRow(row); n < firstCircleOfRow(row + 1); ++n)
                circles << n;
            QCOMPARE(boxes, circles);
            allBoxes += boxes;
        }
        QCOMPARE(allBoxes.size(), RowCount * CodeLength);
    }

    // Within a row the boxes stand shuffled, so a player cannot tell which circle earned which verdict.
    void noRowShowsItsBoxesInCircleOrder()
    {
        for (int row = 1; row <= RowCount; ++row) {
            QList<int> boxes;
            for (int column = 1; column <= CodeLength; ++column)
                boxes << boxInColumn(row, column);
            QVERIFY2(!std::ranges::is_sorted(boxes), qPrintable(QStringLiteral("row %1").arg(row)));
        }
    }

    // A player who cannot tell two colours apart must still tell their names and symbols apart.
    void everyColourAndVerdictHasANameAndSymbolOfItsOwn()
    {
        const QList<TColor> colours {R, B, Y, L, F};
        QSet<QString> names;
        QSet<Symbol> symbols;
        for (TColor colour : colours) {
            names << colourName(colour);
            symbols << colourSymbol(colour);
        }
        QCOMPARE(names.size(), colours.size());
        QCOMPARE(symbols.size(), colours.size());
        QVERIFY(!symbols.contains(Symbol::None));

        const QList<TColor> verdicts {L, Y, R};
        names.clear();
        symbols.clear();
        for (TColor verdict : verdicts) {
            names << verdictName(verdict);
            symbols << verdictSymbol(verdict);
        }
        QCOMPARE(names.size(), verdicts.size());
        QCOMPARE(symbols.size(), verdicts.size());
        QVERIFY(!symbols.contains(Symbol::None));
        QCOMPARE(verdictName(W), QStringLiteral("leer"));
    }
};

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
