/*
 * Checks the score list's text rules: how a stored entry of the form name}score splits into name
 * and score text, and where a new score ranks among stored entries, lower scores ranking higher.
 * Data functions feed rows to the two checks, and rank rows may expect a GameError text instead of
 * a rank.
 */
#include "GameError.h"
#include "ScoreList.h"

#include <QTest>

#include <optional>

class TestScoreList : public QObject {
    Q_OBJECT
private slots:
    void entryTextRules_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("name");

        QTest::newRow("name and score") << QStringLiteral("Anna}5") << QStringLiteral("5") << QStringLiteral("Anna");
        // The score is taken after the last separator, but the name ends at the first, so text
        // between them is in neither.
        QTest::newRow("separator in the name") << QStringLiteral("A}b}7") << QStringLiteral("7") << QStringLiteral("A");
        QTest::newRow("empty name") << QStringLiteral("}3") << QStringLiteral("3") << QString();
        // An empty score text comes both from a trailing separator and from no separator at all.
        QTest::newRow("separator last") << QStringLiteral("Anna}") << QString() << QStringLiteral("Anna");
        QTest::newRow("no separator") << QStringLiteral("Anna") << QString() << QStringLiteral("Anna");
        QTest::newRow("empty") << QString() << QString() << QString();
    }

    void entryTextRules()
    {
        // Only hand-edited values lack the separator; their score text is empty by our own choice.
        QFETCH(QString, entry);
        QFETCH(QString, score);
        QFETCH(QString, name);

        QCOMPARE(TextAfterLast(entry, u'}'), score);
        QCOMPARE(nameText(entry), name);
    }

    void rank_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("error");

        const QStringList full {QStringLiteral("A}2"), QStringLiteral("B}3"), QStringLiteral("C}3"),
                                QStringLiteral("D}4"), QStringLiteral("E}5"), QStringLiteral("F}6"),
                                QStringLiteral("G}6"), QStringLiteral("H}7"), QStringLiteral("I}8"),
                                QStringLiteral("J}9")};
        // 0 stands for no rank at all.
        QTest::newRow("empty list") << QStringList() << 4 << 1 << QString();
        // The list runs from 2 up to 9, so a 1 is below every entry and ranks first.
        QTest::newRow("best of all") << full << 1 << 1 << QString();
        // A score equal to stored ones goes after them: 3 is not below B}3 or C}3, so it lands
        // after C at rank 4.
        QTest::newRow("a tie goes below") << full << 3 << 4 << QString();
        QTest::newRow("below the last of a short list") << full.first(4) << 9 << 5 << QString();
        // The list holds ten entries and 9 only ties J}9, so no place is given; the empty optional
        // becomes 0 through value_or.
        QTest::newRow("full list, tie with the last") << full << 9 << 0 << QString();
        // Only the entries the new one is compared with are read as numbers.
        QTest::newRow("unreadable score below the rank")
            << QStringList {QStringLiteral("A}5"), QStringLiteral("B}x")} << 4 << 1 << QString();
        // A}x is the first entry compared, so reading it throws before B}5 is reached.
        QTest::newRow("unreadable score above the rank")
            << QStringList {QStringLiteral("A}x"), QStringLiteral("B}5")} << 4 << 0
            << QStringLiteral("'x' ist kein gültiger Integerwert");
        // Without a separator the score text is empty, so the error quotes an empty value.
        QTest::newRow("no separator") << QStringList {QStringLiteral("Anna")} << 4 << 0
                                      << QStringLiteral("'' ist kein gültiger Integerwert");
    }

    void rank()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, score);
        QFETCH(int, rank);
        QFETCH(QString, error);

        try {
            // A throw skips the null check below and compares the thrown text instead; a row that
            // expects an error but gets a rank fails at that check.
            QCOMPARE(rankOf(entries, score).value_or(0), rank);
            QVERIFY(error.isNull());
        } catch (const GameError& thrown) {
            QCOMPARE(thrown.text(), error);
        }
    }
};

QTEST_APPLESS_MAIN(TestScoreList)
#include "tst_scorelist.moc"
