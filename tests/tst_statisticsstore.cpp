#include "Statistics.h"
#include "StatisticsStore.h"
#include "WriteQueue.h"

#include "GameEnds.h"
#include "TemporaryStore.h"
#include "Writes.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <csignal>

namespace {

// A list and a choice in the store's other keys, written by hand, with a comment Qt would drop.
const QByteArray OtherKeys = "; von Hand\n[High]\n1=Anna}3\n2=Ben}5\n\n[Optionen]\nFarbsymbole=1\n";

// A second game that holds the store's lock for that long, from when this returns.
void holdLock(QProcess& holder, int milliseconds)
{
    holder.start(QStringLiteral(OTHER_GAME), {QStringLiteral("hold"), QString::number(milliseconds), QString()});
    QVERIFY(holder.waitForReadyRead());
}

} // namespace

class TestStatisticsStore : public QObject {
    Q_OBJECT

    std::optional<TemporaryStore> store_;
    std::optional<WriteQueue> writes_;
    std::optional<StatisticsStore> statistics_;

    Statistics readStatistics() const { return statistics_->read().figures; }

    // Records games as the board will, one call per game, and lets the store write them.
    void record(const QString& games)
    {
        for (const auto& [end, row, dailyPuzzle] : gameEnds(games))
            statistics_->record(end, row, dailyPuzzle);
        settle();
    }

    void settle() { QVERIFY(allWritten(*writes_)); }

private slots:
    void init()
    {
        store_.emplace();
        writes_.emplace();
        statistics_.emplace(*writes_);
    }

    void cleanup()
    {
        statistics_.reset();
        writes_.reset();
        store_.reset();
    }

    // The other keys are the player's list and choices: a rewrite that touched them could lose an entry.
    void recordingWritesOnlyItsOwnSection()
    {
        store_->write(OtherKeys);
        const QString games = QStringLiteral("W3 L W3 W7 A W2");
        record(games);
        const QByteArray text = store_->text();
        QVERIFY2(text.startsWith(OtherKeys), text.constData());
        const QByteArray added = text.sliced(OtherKeys.size());
        QVERIFY2(added.startsWith("\n[Statistik]\n") && added.count('[') == 1, added.constData());
        QCOMPARE(store_->list(), (QStringList {QStringLiteral("Anna}3"), QStringLiteral("Ben}5")}));

        const Statistics expected = statisticsAfter(games);
        QCOMPARE(readStatistics(), expected);
        QCOMPARE(storedSection(store_->fileName()), sectionOf(expected));
    }

    // A value the store cannot give as text spoils that figure alone, and the next game writes it anew.
    void valueOfAnotherTypeCountsFromZero()
    {
        store_->write("[Statistik]\nGewonnen=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nVerloren=4\nSerie=@ByteArray(3)\n"
                      "Zeile2=2\n");
        Statistics stored = readStatistics();
        QCOMPARE((QList {stored.won, stored.lost, stored.streak, stored.winsByRow[1]}), (QList {0, 4, 0, 2}));
        record(QStringLiteral("W2"));
        stored = readStatistics();
        QCOMPARE((QList {stored.won, stored.lost, stored.streak, stored.winsByRow[1]}), (QList {1, 4, 1, 3}));
    }

    // Each game reads the figures under the lock and writes them back before letting the next in; read
    // before the lock, or written without it, games ending at once would count over each other. Games that end
    // games in tight loops take turns: one that has just written lets a waiting one in, so none is kept out for
    // the whole wait, and a count kept out all the same goes in with the next.
    void twoGamesAtOnceLoseNoCount()
    {
        constexpr int games = 40;
        QProcess first;
        QProcess second;
        first.start(QStringLiteral(OTHER_GAME),
                    {QStringLiteral("record"), QString::number(games), QStringLiteral("2")});
        second.start(QStringLiteral(OTHER_GAME),
                     {QStringLiteral("record"), QString::number(games), QStringLiteral("6")});
        for (int game = 0; game < games; ++game)
            record(QStringLiteral("L"));
        for (QProcess* other : {&first, &second}) {
            // The store's wait for its lock keeps events flowing, so the other game's end may have been seen already.
            QVERIFY(other->state() == QProcess::NotRunning || other->waitForFinished());
            QCOMPARE(other->exitCode(), 0);
        }
        const Statistics stored = readStatistics();
        QCOMPARE((QList {stored.won, stored.lost, stored.winsByRow[1], stored.winsByRow[5]}),
                 (QList {2 * games, games, games, games}));
    }

    void countKeptOutGoesIn_data()
    {
        QTest::addColumn<int>("signal"); // sent to a running game; 0 for this one, which runs on
        QTest::newRow("tried again while the game runs") << 0;
        QTest::newRow("SIGTERM") << int {SIGTERM};
        QTest::newRow("SIGINT") << int {SIGINT};
    }

    // A game holding the lock longer than the store waits keeps a count out of the store, never out of the record: the
    // count waits in memory, and goes in within seconds of the lock going free, with nothing held up meanwhile and
    // nothing else to be done, or when the game is told to end.
    void countKeptOutGoesIn()
    {
        QFETCH(int, signal);
        const Statistics before {.won = 5, .streak = 5, .bestStreak = 5};
        store_->write("[Statistik]\n" + sectionOf(before).join(u'\n').toUtf8() + '\n');
        const Statistics expected = afterGame(before, GameEnd::Won, 2);
        QProcess holder;
        if (signal) {
            holdLock(holder, 8000);
            // A game of its own, so that the signal ends that one; it wins in row 2, then runs as the game runs.
            QProcess game;
            game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            game.start(QStringLiteral(PENDING_GAME));
            QVERIFY(game.waitForReadyRead(10000));
            QCOMPARE(game.readAllStandardOutput(), QByteArray("won\n"));
            QCOMPARE(::kill(static_cast<pid_t>(game.processId()), signal), 0);
            // The game waits for the lock as long as any write does; the holder lets go within that.
            QTest::qWait(300);
            holder.kill();
            QVERIFY(game.state() == QProcess::NotRunning || game.waitForFinished(5000));
            QCOMPARE(game.exitStatus(), QProcess::NormalExit);
            QCOMPARE(game.exitCode(), 0);
            QCOMPARE(storedSection(store_->fileName()), sectionOf(expected));
            return;
        }
        holdLock(holder, 3000);
        QSignalSpy changed(&*statistics_, &StatisticsStore::changed);
        QElapsedTimer clock;
        clock.start();
        statistics_->record(GameEnd::Won, 2);
        QCOMPARE_LT(clock.elapsed(), 200);
        QVERIFY(changed.wait(5000));
        QCOMPARE(statistics_->read().access, StatisticsStore::Access::Unsaved);
        QCOMPARE(storedSection(store_->fileName()), sectionOf(before));

        QVERIFY(holder.waitForFinished());
        QTRY_COMPARE_WITH_TIMEOUT(storedSection(store_->fileName()), sectionOf(expected), 5000);
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(statistics_->read().access, StatisticsStore::Access::Kept);
    }
};

QTEST_GUILESS_MAIN(TestStatisticsStore)
#include "tst_statisticsstore.moc"
