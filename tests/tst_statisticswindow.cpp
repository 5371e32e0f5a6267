#include "Controls.h"
#include "Forms.h"
#include "Statistics.h"
#include "StatisticsStore.h"
#include "Statistik.h"

#include "GameEnds.h"
#include "ScriptedDialogs.h"
#include "SpecialFiles.h"
#include "TemporaryStore.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// A list and a choice in the store's other keys, written by hand, with a comment Qt would drop.
const QByteArray OtherKeys = "; von Hand\n[High]\n1=Anna}3\n2=Ben}5\n\n[Optionen]\nFarbsymbole=1\n";

// Records games as the board will, one call per game.
void record(const QString& games)
{
    for (const auto& [end, row] : gameEnds(games))
        recordGame(end, row);
}

// The [Statistik] section as QSettings reads it, "name=value" in the order storedValues() lists them.
QStringList storedSection(const TemporaryStore& store)
{
    QSettings settings(store.fileName(), QSettings::NativeFormat);
    settings.beginGroup(QStringLiteral("Statistik"));
    QStringList lines;
    for (const auto& [name, value] : storedValues(Statistics {}))
        lines << name + u'=' + settings.value(name, QStringLiteral("<none>")).toString();
    return lines;
}

QStringList sectionOf(const Statistics& statistics)
{
    QStringList lines;
    for (const auto& [name, value] : storedValues(statistics))
        lines << name + u'=' + value;
    return lines;
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

} // namespace

class TestStatisticsWindow : public QObject {
    Q_OBJECT

    std::optional<TemporaryStore> store_;
    QStringList journal_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<TStatistik> window_;

    // The figures as shown, each checked to be the label's accessible name too.
    QStringList figures() const
    {
        QStringList texts;
        for (const char* name :
             {"Gespielt", "Gewonnen", "Verloren", "Abgebrochen", "Siegquote", "Serie", "BesteSerie"}) {
            auto& label = component<TLabel>(*window_, QString::fromLatin1(name));
            texts << (accessibleName(&label) == label.text() ? label.text() : QStringLiteral("<named otherwise>"));
        }
        return texts;
    }

    // What a screen reader hears of the chart's bars, left to right.
    QStringList bars() const
    {
        QAccessibleInterface* chart =
            QAccessible::queryAccessibleInterface(&component<QWidget>(*window_, QStringLiteral("Chart")));
        QStringList names;
        for (int index = 0; chart && index < chart->childCount(); ++index) {
            QAccessibleInterface* bar = chart->child(index);
            names << bar->text(QAccessible::Name)
                    + (bar->role() == QAccessible::StaticText ? QString() : QStringLiteral(" <role>"));
        }
        return names;
    }

    void clickReset() { component<TButton>(*window_, QStringLiteral("ResetButton")).click(); }

private slots:
    void init()
    {
        store_.emplace();
        journal_.clear();
        dialogs_ = std::make_unique<ScriptedDialogs>(journal_);
        window_ = std::make_unique<TStatistik>(*dialogs_);
    }

    void cleanup()
    {
        window_.reset();
        dialogs_.reset();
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
        QCOMPARE(storedSection(*store_), sectionOf(expected));
    }

    // A value the store cannot give as text spoils that figure alone, and the next game writes it anew.
    void valueOfAnotherTypeCountsFromZero()
    {
        store_->write("[Statistik]\nGewonnen=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nVerloren=4\nSerie=@ByteArray(3)\n"
                      "Zeile2=2\n");
        Statistics stored = readStatistics();
        QCOMPARE((QList {stored.won, stored.lost, stored.streak, stored.winsByRow[1]}), (QList {0, 4, 0, 2}));
        recordGame(GameEnd::Won, 2);
        stored = readStatistics();
        QCOMPARE((QList {stored.won, stored.lost, stored.streak, stored.winsByRow[1]}), (QList {1, 4, 1, 3}));
    }

    void storeOutOfReachNeverStopsTheGame_data()
    {
        QTest::addColumn<QString>("store");
        QTest::newRow("link to a pipe") << "pipe";
        QTest::newRow("over the size limit") << "large";
        QTest::newRow("locked by a stuck game") << "held";
    }

    // Nothing throws, nothing hangs beyond the store's own two-second wait, and what was stored stays.
    void storeOutOfReachNeverStopsTheGame()
    {
        QFETCH(QString, store);
        QProcess holder;
        if (store == u"pipe") {
            QVERIFY(QDir().mkpath(QFileInfo(store_->fileName()).absolutePath()));
            QVERIFY(makeSpecialFile(SpecialFile::LinkToPipe, store_->fileName()));
        } else if (store == u"large") {
            store_->write("[Statistik]\nGewonnen=5\n" + QByteArray(1024 * 1024, ';'));
        } else {
            store_->write("[Statistik]\nGewonnen=5\n");
            holder.start(QStringLiteral(OTHER_GAME), {QStringLiteral("hold"), QStringLiteral("8000"), QString()});
            QVERIFY(holder.waitForReadyRead());
        }
        // Reading the pipe would hold up the test itself.
        const QByteArray before = store == u"pipe" ? QByteArray() : store_->text();
        constexpr std::chrono::milliseconds bound {8000};
        const PipeWatchdog watchdog(store_->fileName(), bound);
        QElapsedTimer clock;
        clock.start();

        recordGame(GameEnd::Won, 4);
        resetStatistics();
        window_->show();

        QCOMPARE_LT(clock.elapsed(), bound.count());
        if (store == u"held") {
            holder.kill();
            holder.waitForFinished();
            QCOMPARE(figures().at(1), QStringLiteral("Gewonnen: 5"));
        } else {
            QCOMPARE(figures().at(1), QStringLiteral("Gewonnen: 0"));
        }
        if (store == u"pipe")
            QCOMPARE(fileTypeAt(store_->fileName()), mode_t {S_IFIFO});
        else
            QCOMPARE(store_->text(), before);
        QVERIFY(journal_.isEmpty());
    }

    // Each game reads the figures under the lock and writes them back before letting the next in; read
    // before the lock, or written without it, games ending at once would count over each other.
    void twoGamesAtOnceLoseNoCount()
    {
        constexpr int games = 15;
        QProcess first;
        QProcess second;
        first.start(QStringLiteral(OTHER_GAME),
                    {QStringLiteral("record"), QString::number(games), QStringLiteral("2")});
        second.start(QStringLiteral(OTHER_GAME),
                     {QStringLiteral("record"), QString::number(games), QStringLiteral("6")});
        for (int game = 0; game < games; ++game)
            recordGame(GameEnd::Lost, 0);
        for (QProcess* other : {&first, &second}) {
            // The store's wait for its lock keeps events flowing, so the other game's end may have been seen already.
            QVERIFY(other->state() == QProcess::NotRunning || other->waitForFinished());
            QCOMPARE(other->exitCode(), 0);
        }
        const Statistics stored = readStatistics();
        QCOMPARE((QList {stored.won, stored.lost, stored.winsByRow[1], stored.winsByRow[5]}),
                 (QList {2 * games, games, games, games}));
    }

    void showsFiguresAndBars()
    {
        record(QStringLiteral("W5 W5 W5 W3 L L A W1 A L W5 W4"));
        window_->show();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Statistik"));
        QCOMPARE(
            figures(),
            (QStringList {QStringLiteral("Gespielt: 12"), QStringLiteral("Gewonnen: 7"), QStringLiteral("Verloren: 3"),
                          QStringLiteral("Abgebrochen: 2"), QStringLiteral("Siegquote: 58 %"),
                          QStringLiteral("Serie: 2"), QStringLiteral("Beste Serie: 4")}));
        QCOMPARE(bars(),
                 (QStringList {QStringLiteral("Zeile 1: 1 gewonnen"), QStringLiteral("Zeile 2: 0 gewonnen"),
                               QStringLiteral("Zeile 3: 1 gewonnen"), QStringLiteral("Zeile 4: 1 gewonnen"),
                               QStringLiteral("Zeile 5: 4 gewonnen"), QStringLiteral("Zeile 6: 0 gewonnen"),
                               QStringLiteral("Zeile 7: 0 gewonnen"), QStringLiteral("Zeile 8: 0 gewonnen"),
                               QStringLiteral("Zeile 9: 0 gewonnen")}));

        // Closed and shown again, it shows the games ended meanwhile.
        component<TBitBtn>(*window_, QStringLiteral("OkButton")).click();
        QVERIFY(!window_->isVisible());
        record(QStringLiteral("W2"));
        window_->show();
        QCOMPARE(figures().mid(0, 2), (QStringList {QStringLiteral("Gespielt: 13"), QStringLiteral("Gewonnen: 8")}));
        QCOMPARE(bars().at(1), QStringLiteral("Zeile 2: 1 gewonnen"));
        QVERIFY(journal_.isEmpty());
    }

    void escapeCloses()
    {
        window_->show();
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }

    void openingWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no store yet") << QByteArray();
        QTest::newRow("other keys only") << OtherKeys;
        QTest::newRow("hand-edited figures") << QByteArray("[Statistik]\nGewonnen = 3\nVerloren=x\n");
    }

    void openingWritesNothing()
    {
        QFETCH(QByteArray, text);
        if (!text.isEmpty())
            store_->write(text);
        window_->show();
        QCOMPARE(QFileInfo::exists(store_->fileName()), !text.isEmpty());
        QCOMPARE(store_->text(), text);
    }

    void resetAsksFirst_data()
    {
        QTest::addColumn<Dialogs::Answer>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Ja") << Dialogs::Answer::Yes << true;
        QTest::newRow("Nein") << Dialogs::Answer::No << false;
        QTest::newRow("closed") << Dialogs::Answer::Closed << false;
    }

    void resetAsksFirst()
    {
        QFETCH(Dialogs::Answer, answer);
        QFETCH(bool, cleared);
        store_->write(OtherKeys);
        record(QStringLiteral("W4 W4 L W9"));
        const QByteArray before = store_->text();
        window_->show();
        const QStringList shown = figures();
        const QStringList shownBars = bars();

        dialogs_->answers = {answer};
        clickReset();
        QCOMPARE(journal_, QStringList {QStringLiteral("confirmation: Statistik wirklich löschen?")});
        QVERIFY(window_->isVisible());
        if (cleared) {
            QCOMPARE(storedSection(*store_), sectionOf(Statistics {}));
            QVERIFY(store_->text().startsWith(OtherKeys));
            QCOMPARE(figures(),
                     (QStringList {QStringLiteral("Gespielt: 0"), QStringLiteral("Gewonnen: 0"),
                                   QStringLiteral("Verloren: 0"), QStringLiteral("Abgebrochen: 0"),
                                   QStringLiteral("Siegquote: 0 %"), QStringLiteral("Serie: 0"),
                                   QStringLiteral("Beste Serie: 0")}));
            QCOMPARE(bars().at(3), QStringLiteral("Zeile 4: 0 gewonnen"));
        } else {
            QCOMPARE(store_->text(), before);
            QCOMPARE(figures(), shown);
            QCOMPARE(bars(), shownBars);
        }
    }

    // The longest figures the store can hold must still fit their column and the window.
    void largestFiguresFit()
    {
        QByteArray text = "[Statistik]\n";
        for (const auto& [name, value] : storedValues(Statistics {}))
            text += name.toLatin1() + '=' + QByteArray::number(LargestCount) + '\n';
        store_->write(text);
        window_->show();
        const QRect client = window_->rect();
        QWidgetList right;
        for (const char* name : {"Siegquote", "Serie", "BesteSerie"})
            right << &component<TLabel>(*window_, QString::fromLatin1(name));
        for (auto* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
            if (auto* label = qobject_cast<TLabel*>(child); label && label->x() < right.first()->x()) {
                QCOMPARE_LT(label->geometry().right(), right.first()->x());
                for (auto* beside : right)
                    QVERIFY(!label->geometry().intersects(beside->geometry()));
            }
        }
        for (auto* button : window_->findChildren<QPushButton*>())
            QCOMPARE_LE(button->sizeHint().width(), button->width());
    }
};

QTEST_MAIN(TestStatisticsWindow)
#include "tst_statisticswindow.moc"
