/*
 * Checks the statistics figures against games written as text, where "W5" is a win in row 5, "L" a
 * loss, "A" an abandoned game and "@3" marks daily puzzle 3. The data-driven cases compare the
 * counts, wins by row, games played, win rate and daily streaks built by statisticsAfter. Each
 * case also sends the figures through storedValues and statisticsFrom, so every figure has to come
 * back unchanged. Other tests fix the stored names and their order, check that counts stop at
 * LargestCount, and check that a malformed stored value reads as 0 without touching its
 * neighbours.
 */
#include "Statistics.h"
#include "StatisticsFormat.h"

#include "GameEnds.h"

#include <QHash>
#include <QTest>

namespace {

// Wins by row as "row:count", rows without a win left out.
QString rowsText(const Statistics& statistics)
{
    // Row numbers run from 1 to RowCount, and row r reads index r-1; a row with 0 wins is skipped
    // by the if-initializer.
    QStringList rows;
    for (int row = 1; row <= RowCount; ++row) {
        if (const int wins = statistics.winsByRow[static_cast<std::size_t>(row - 1)])
            rows << QStringLiteral("%1:%2").arg(row).arg(wins);
    }
    // With no wins in any row the join gives an empty string, which the rows column expects as "".
    return rows.join(u' ');
}

Statistics readBack(const QHash<QString, QString>& stored)
{
    // A name missing from the hash gives a default-constructed QString from QHash::value, as a
    // store without that key would.
    return statisticsFrom([&stored](const QString& name) { return stored.value(name); });
}

QHash<QString, QString> asHash(const StoredValues& values)
{
    // If a name appeared twice, QHash::insert would keep the later value.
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
        // 2 wins of 3 games is 66.7 %, which rounds to 67.
        QTest::newRow("a loss ends the streak") << "W3 W3 L" << QList {2, 1, 0, 0, 2} << "3:2" << 3 << 67;
        QTest::newRow("abandoning ends the streak") << "W9 A" << QList {1, 0, 1, 0, 1} << "9:1" << 2 << 50;
        QTest::newRow("best streak outlasts a shorter one")
            << "W1 W1 W1 L W2 W2" << QList {5, 1, 0, 2, 3} << "1:3 2:2" << 6 << 83;
        QTest::newRow("a longer streak becomes the best")
            << "W1 L W4 W4" << QList {3, 1, 0, 2, 2} << "1:1 4:2" << 4 << 75;
        QTest::newRow("only losses and abandoned games") << "L A L" << QList {0, 2, 1, 0, 0} << "" << 3 << 0;
        // 7 wins of 12 played is 58.3 %, so 58; the streak is 2 from the last two wins, and the
        // best is 4 from the first four.
        QTest::newRow("7 of 12 is 58 %") << "W5 W5 W5 W3 L L A W1 A L W5 W4" << QList {7, 3, 2, 2, 4}
                                         << "1:1 3:1 4:1 5:4" << 12 << 58;
        QTest::newRow("1 of 3 rounds down to 33 %") << "W7 L L" << QList {1, 2, 0, 0, 1} << "7:1" << 3 << 33;
        // 1 of 8 is exactly 12.5 %, and half rounds up to 13.
        QTest::newRow("1 of 8 rounds half up to 13 %")
            << "W6 L L L L L L L" << QList {1, 7, 0, 0, 1} << "6:1" << 8 << 13;
        // Rows 0 and 10 lie outside 1..RowCount, so both wins count in won and the streak but add
        // to no row.
        QTest::newRow("a win outside the rows counts without a bar")
            << "W0 W10" << QList {2, 0, 0, 2, 2} << "" << 2 << 100;
        QTest::newRow("daily puzzles count as games") << "W5@3 L@4 A@6" << QList {1, 1, 1, 0, 1} << "5:1" << 3 << 33;
        // Only L@3 and W2 count: W5@3 and A@3 repeat puzzle 3, and W2@2 is an earlier puzzle. That
        // gives 1 won, 1 lost, row 2 with 1 and a streak of 1.
        QTest::newRow("a daily puzzle played again counts once")
            << "L@3 W5@3 W2 A@3 W2@2" << QList {1, 1, 0, 1, 1} << "2:1" << 2 << 50;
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
        // The stored values are turned back into figures, which must equal the ones written.
        QCOMPARE(readBack(asHash(storedValues(statistics))), statistics);
    }

    void storedNamesAndOrder()
    {
        // Serie and BesteSerie are both 2, because each run of wins (W1@11 W1, W9 W3, W3 W3) is 2
        // long. The daily puzzle 11 gives a daily streak of 1.
        const StoredValues values = storedValues(statisticsAfter(QStringLiteral("W1@11 W1 L W9 W3 A W3 W3")));
        QStringList lines;
        for (const auto& [name, value] : values)
            lines << name + u'=' + value;
        QCOMPARE(lines.join(u' '),
                 QStringLiteral("Gewonnen=6 Verloren=1 Abgebrochen=1 Serie=2 BesteSerie=2 Zeile1=2 "
                                "Zeile2=0 Zeile3=3 Zeile4=0 Zeile5=0 Zeile6=0 Zeile7=0 Zeile8=0 "
                                "Zeile9=1 Tagesserie=1 BesteTagesserie=1 LetztesTagesraetsel=11"));
    }

    void dailyStreaks_data()
    {
        QTest::addColumn<QString>("games");
        QTest::addColumn<QList<int>>("daily"); // streak, best streak, last puzzle counted

        QTest::newRow("no daily puzzle yet") << "W1 W2" << QList {0, 0, 0};
        QTest::newRow("days in a row") << "W1@7 W9@8 W3@9" << QList {3, 3, 9};
        QTest::newRow("other games do not break it") << "W1@7 L A W3@8" << QList {2, 2, 8};
        QTest::newRow("a loss ends it") << "W1@7 W1@8 L@9" << QList {0, 2, 9};
        QTest::newRow("abandoning ends it") << "W1@7 A@8" << QList {0, 1, 8};
        // Puzzle 10 does not follow 8, so the streak starts again at 1 while the best stays 2.
        QTest::newRow("a missed day starts it anew") << "W1@7 W1@8 W1@10" << QList {1, 2, 10};
        QTest::newRow("a win after a loss starts it") << "L@7 W1@8 W2@9" << QList {2, 2, 9};
        QTest::newRow("a day again changes nothing") << "W1@7 W1@8 L@8 W2@8" << QList {2, 2, 8};
        // Puzzles 7 and 3 come before the last counted puzzle, 8, so neither is counted.
        QTest::newRow("an earlier day changes nothing") << "W1@7 W1@8 L@7 W1@3" << QList {2, 2, 8};
        QTest::newRow("the first daily puzzle") << "W1@1 W1@2" << QList {2, 2, 2};
    }

    void dailyStreaks()
    {
        QFETCH(QString, games);
        QFETCH(QList<int>, daily);
        const Statistics statistics = statisticsAfter(games);
        QCOMPARE((QList {statistics.dailyStreak, statistics.bestDailyStreak, statistics.lastDailyPuzzle}), daily);
        QCOMPARE(readBack(asHash(storedValues(statistics))), statistics);
    }

    // The streak shown on a day: it stands until the day after the last puzzle counted has gone by without a win.
    void dailyStreakOnADay_data()
    {
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("shown");
        QTest::newRow("the day counted") << 8 << 2;
        QTest::newRow("the day after, not yet played") << 9 << 2;
        // After puzzles 7 and 8, day 10 means day 9 went by unplayed, so the streak shows 0.
        QTest::newRow("a day missed") << 10 << 0;
        // A day before the last counted puzzle keeps the streak as shown.
        QTest::newRow("a clock set back") << 3 << 2;
    }

    void dailyStreakOnADay()
    {
        QFETCH(int, today);
        QFETCH(int, shown);
        QCOMPARE(dailyStreakOn(statisticsAfter(QStringLiteral("W1@7 W1@8")), today), shown);
    }

    // A count past the largest would be stored as a number that reads back as 0.
    void countsStopAtTheLargest()
    {
        Statistics full;
        // Every figure starts at the cap, so any count that went up would pass it.
        full.won = full.lost = full.abandoned = full.streak = full.bestStreak = LargestCount;
        full.winsByRow.fill(LargestCount);
        full.dailyStreak = full.bestDailyStreak = LargestCount;
        // One below the cap, so puzzle LargestCount is the next day and would raise the daily
        // streak.
        full.lastDailyPuzzle = LargestCount - 1;
        Statistics after = afterGame(full, GameEnd::Won, 4);
        // A win changes nothing here: won, streak, best streak and row 4 are all already at the
        // cap.
        QCOMPARE(after, full);
        after = afterGame(full, GameEnd::Won, 4, LargestCount);
        // The next daily puzzle would take the streak to LargestCount + 1; it stays at the cap,
        // while the last puzzle counted still moves on.
        QCOMPARE((QList {after.dailyStreak, after.lastDailyPuzzle}), (QList {LargestCount, LargestCount}));
        after = afterGame(afterGame(full, GameEnd::Lost, 0), GameEnd::Abandoned, 0);
        // Lost and abandoned stay at the cap, but the streak still drops to 0.
        QCOMPARE((QList {after.lost, after.abandoned, after.streak}), (QList {LargestCount, LargestCount, 0}));
        QCOMPARE(readBack(asHash(storedValues(full))), full);
        // LargestCount won of 3 × LargestCount played is 33 %.
        QCOMPARE(winRate(full), 33);
    }

    void hostileStoredValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text"); // a null text leaves the value out
        QTest::addColumn<int>("count");

        // A null text removes the key instead of storing it.
        QTest::newRow("missing") << "Gewonnen" << QString() << 0;
        QTest::newRow("empty") << "Verloren" << QStringLiteral("") << 0;
        QTest::newRow("negative") << "Abgebrochen" << QStringLiteral("-3") << 0;
        QTest::newRow("letters") << "Serie" << QStringLiteral("abc") << 0;
        QTest::newRow("number then letters") << "BesteSerie" << QStringLiteral("5abc") << 0;
        QTest::newRow("fraction") << "Zeile1" << QStringLiteral("5.0") << 0;
        QTest::newRow("hexadecimal") << "Zeile2" << QStringLiteral("0x10") << 0;
        // 1000001 is one past LargestCount, which is 1000000 as the row for "the largest" shows.
        QTest::newRow("one past the largest") << "Zeile3" << QStringLiteral("1000001") << 0;
        QTest::newRow("beyond an int") << "Zeile4" << QStringLiteral("99999999999999999999") << 0;
        QTest::newRow("typed value") << "Zeile9" << QStringLiteral("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << 0;
        QTest::newRow("the largest") << "Gewonnen" << QStringLiteral("1000000") << LargestCount;
        // Leading zeros are read as the plain decimal 7.
        QTest::newRow("leading zeros") << "Zeile5" << QStringLiteral("007") << 7;
        QTest::newRow("daily streak in letters") << "Tagesserie" << QStringLiteral("drei") << 0;
        QTest::newRow("best daily streak missing") << "BesteTagesserie" << QString() << 0;
        QTest::newRow("last daily puzzle negative") << "LetztesTagesraetsel" << QStringLiteral("-349") << 0;
        QTest::newRow("last daily puzzle past the largest") << "LetztesTagesraetsel" << QStringLiteral("1000001") << 0;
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
        base.dailyStreak = 31;
        base.bestDailyStreak = 32;
        base.lastDailyPuzzle = 33;
        QHash<QString, QString> stored = asHash(storedValues(base));
        // A name missing from the stored values would let a case pass without testing anything.
        QVERIFY(stored.contains(name));
        if (text.isNull())
            stored.remove(name);
        else
            stored.insert(name, text);

        QHash<QString, QString> expected = asHash(storedValues(base));
        // Only the tampered name is expected to change; every other value must read back as it
        // was.
        expected.insert(name, QString::number(count));
        // Writing the figures out again compares them as text, in the same form as expected.
        QCOMPARE(asHash(storedValues(readBack(stored))), expected);
    }
};

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
