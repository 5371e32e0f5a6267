#include "board/Rules.h"

#include <QSet>
#include <QTest>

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
        QTest::newRow("exact match not counted twice") << Row {R, B, R, Y} << Row {R, R, F, F}
                                                       << Row {L, Y, R, R};
        QTest::newRow("exact matches use up their colour") << Row {R, R, B, B} << Row {R, R, R, F}
                                                           << Row {L, L, R, R};
        QTest::newRow("yellow before later exact") << Row {B, R, F, R} << Row {R, F, F, F} << Row {Y, R, L, R};
    }

    void judgeRow()
    {
        QFETCH(Row, code);
        QFETCH(Row, guess);
        QFETCH(Row, verdict);
        QCOMPARE(::judgeRow(guess, code), verdict);
    }

    void paletteNumbersRunRedBlueYellowLimeFuchsia()
    {
        QCOMPARE((Row {paletteColor(1), paletteColor(2), paletteColor(3), paletteColor(4)}), (Row {R, B, Y, L}));
        QCOMPARE(paletteColor(5), F);
    }

    void boxColumns_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QList<int>>("lefts");
        const QList<int> lefts {199, 223, 247, 271};
        QTest::newRow("row 1") << 1 << QList<int> {2, 1, 4, 3} << lefts;
        QTest::newRow("row 4") << 4 << QList<int> {13, 16, 14, 15} << QList<int> {199, 223, 248, 271};
        QTest::newRow("row 6") << 6 << QList<int> {24, 22, 21, 23} << lefts;
        QTest::newRow("row 9") << 9 << QList<int> {36, 34, 35, 33} << lefts;
    }

    void boxColumns()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, boxes);
        QFETCH(QList<int>, lefts);
        for (int column = 1; column <= CodeLength; ++column) {
            QCOMPARE(boxInColumn(row, column), boxes[column - 1]);
            QCOMPARE(boxColumnLeft(row, column), lefts[column - 1]);
        }
    }

    // Each row's boxes must be exactly that row's four, or a verdict would land in another row.
    void everyRowHoldsItsOwnFourBoxes()
    {
        for (int row = 1; row <= RowCount; ++row) {
            QSet<int> boxes;
            for (int column = 1; column <= CodeLength; ++column)
                boxes << boxInColumn(row, column);
            QCOMPARE(boxes, (QSet<int> {4 * row - 3, 4 * row - 2, 4 * row - 1, 4 * row}));
        }
    }
};

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
