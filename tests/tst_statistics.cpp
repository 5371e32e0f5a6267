#include "Statistics.h"

#include "GameEnds.h"

#include <QHash>
#include <QTest>

namespace {

// Wins by row as "row:count", rows without a win left out.
QString rowsText(const Statistics& statistics)
{
    QStringList rows;
    for (int row = 1; row <= RowCount; ++row) {
        if (const int wins = statistics.winsByRow[static_cast<std::size_t>(row - 1)])
            rows << QStringLiteral("%1:%2").arg(row).arg(wins);
    }
    return rows.join(u' ');
}

Statistics readBack(const QHash<QString, QString>& stored)
{
    return statisticsFrom([&stored](const QString& name) { return stored.value(name); });
}

QHash<QString, QString> asHash(const StoredValues& values)
{
    QHash<QString, QString> hash;
    for (const auto& [name, value] : values)
        hash.insert(name, value);
    return hash;
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void gameEnds_data()
    {
        QTest::addColumn<QString>("games");
        QTest::addColumn<QList<int>>("counts"); // won, lost, abandoned, streak, best streak
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("rate");

        QTest::newRow("no game yet") << "" << QList {0, 0, 0, 0, 0} << "" << 0 << 0;
        QTest::newRow("one win") << "W5" << QList {1, 0, 0, 1, 1} << "5:1" << 1 << 100;
        QTest::newRow("wins in a row") << "W1 W2 W2" << QList {3, 0, 0, 3, 3} << "1:1 2:2" << 3 << 100;
        QTest::newRow("a loss ends the streak") << "W3 W3 L" << QList {2, 1, 0, 0, 2} << "3:2" << 3 << 67;
        QTest::newRow("abandoning ends the streak") << "W9 A" << QList {1, 0, 1, 0, 1} << "9:1" << 2 << 50;
        QTest::newRow("best streak outlasts a shorter one")
            << "W1 W1 W1 L W2 W2" << QList {5, 1, 0, 2, 3} << "1:3 2:2" << 6 << 83;
        QTest::newRow("a longer streak becomes the best")
            << "W1 L W4 W4" << QList {3, 1, 0, 2, 2} << "1:1 4:2" << 4 << 75;
        QTest::newRow("only losses and abandoned games") << "L A L" << QList {0, 2, 1, 0, 0} << "" << 3 << 0;
        QTest::newRow("7 of 12 is 58 %") << "W5 W5 W5 W3 L L A W1 A L W5 W4" << QList {7, 3, 2, 2, 4}
                                         << "1:1 3:1 4:1 5:4" << 12 << 58;
        QTest::newRow("1 of 3 rounds down to 33 %") << "W7 L L" << QList {1, 2, 0, 0, 1} << "7:1" << 3 << 33;
        QTest::newRow("1 of 8 rounds half up to 13 %")
            << "W6 L L L L L L L" << QList {1, 7, 0, 0, 1} << "6:1" << 8 << 13;
        QTest::newRow("a win outside the rows counts without a bar")
            << "W0 W10" << QList {2, 0, 0, 2, 2} << "" << 2 << 100;
    }

    void gameEnds()
    {
        QFETCH(QString, games);
        QFETCH(QList<int>, counts);
        QFETCH(QString, rows);
        QFETCH(int, played);
        QFETCH(int, rate);

        const Statistics statistics = statisticsAfter(games);
        QCOMPARE(
            (QList {statistics.won, statistics.lost, statistics.abandoned, statistics.streak, statistics.bestStreak}),
            counts);
        QCOMPARE(rowsText(statistics), rows);
        QCOMPARE(gamesPlayed(statistics), played);
        QCOMPARE(winRate(statistics), rate);
        QCOMPARE(readBack(asHash(storedValues(statistics))), statistics);
    }

    void storedNamesAndOrder()
    {
        const StoredValues values = storedValues(statisticsAfter(QStringLiteral("W1 W1 L W9 W3 A W3 W3")));
        QStringList lines;
        for (const auto& [name, value] : values)
            lines << name + u'=' + value;
        QCOMPARE(lines.join(u' '),
                 QStringLiteral("Gewonnen=6 Verloren=1 Abgebrochen=1 Serie=2 BesteSerie=2 Zeile1=2 "
                                "Zeile2=0 Zeile3=3 Zeile4=0 Zeile5=0 Zeile6=0 Zeile7=0 Zeile8=0 "
                                "Zeile9=1"));
    }

    // A count past the largest would be stored as a number that reads back as 0.
    void countsStopAtTheLargest()
    {
        Statistics full;
        full.won = full.lost = full.abandoned = full.streak = full.bestStreak = LargestCount;
        full.winsByRow.fill(LargestCount);
        Statistics after = afterGame(full, GameEnd::Won, 4);
        QCOMPARE(after, full);
        after = afterGame(afterGame(full, GameEnd::Lost, 0), GameEnd::Abandoned, 0);
        QCOMPARE((QList {after.lost, after.abandoned, after.streak}), (QList {LargestCount, LargestCount, 0}));
        QCOMPARE(readBack(asHash(storedValues(full))), full);
        QCOMPARE(winRate(full), 33);
    }

    void hostileStoredValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text"); // a null text leaves the value out
        QTest::addColumn<int>("count");

        QTest::newRow("missing") << "Gewonnen" << QString() << 0;
        QTest::newRow("empty") << "Verloren" << QStringLiteral("") << 0;
        QTest::newRow("negative") << "Abgebrochen" << QStringLiteral("-3") << 0;
        QTest::newRow("letters") << "Serie" << QStringLiteral("abc") << 0;
        QTest::newRow("number then letters") << "BesteSerie" << QStringLiteral("5abc") << 0;
        QTest::newRow("fraction") << "Zeile1" << QStringLiteral("5.0") << 0;
        QTest::newRow("hexadecimal") << "Zeile2" << QStringLiteral("0x10") << 0;
        QTest::newRow("one past the largest") << "Zeile3" << QStringLiteral("1000001") << 0;
        QTest::newRow("beyond an int") << "Zeile4" << QStringLiteral("99999999999999999999") << 0;
        QTest::newRow("typed value") << "Zeile9" << QStringLiteral("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << 0;
        QTest::newRow("the largest") << "Gewonnen" << QStringLiteral("1000000") << LargestCount;
        QTest::newRow("leading zeros") << "Zeile5" << QStringLiteral("007") << 7;
    }

    void hostileStoredValue()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, count);

        // Every other value distinct, so one read into the wrong place shows.
        Statistics base;
        base.won = 10;
        base.lost = 11;
        base.abandoned = 12;
        base.streak = 13;
        base.bestStreak = 14;
        for (int row = 1; row <= RowCount; ++row)
            base.winsByRow[static_cast<std::size_t>(row - 1)] = 20 + row;
        QHash<QString, QString> stored = asHash(storedValues(base));
        QVERIFY(stored.contains(name));
        if (text.isNull())
            stored.remove(name);
        else
            stored.insert(name, text);

        QHash<QString, QString> expected = asHash(storedValues(base));
        expected.insert(name, QString::number(count));
        QCOMPARE(asHash(storedValues(readBack(stored))), expected);
    }
};

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
