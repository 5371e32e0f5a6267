#include "Controls.h"
#include "Forms.h"
#include "Statistics.h"
#include "StatisticsFormat.h"
#include "StatisticsStore.h"
#include "Statistik.h"
#include "WriteQueue.h"

#include "FixedClock.h"
#include "GameEnds.h"
#include "ScriptedDialogs.h"
#include "SpecialFiles.h"
#include "TemporaryStore.h"
#include "Writes.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QtMath>

#include <memory>
#include <optional>

namespace {

// A list and a choice in the store's other keys, written by hand, with a comment Qt would drop.
const QByteArray OtherKeys = "; von Hand\n[High]\n1=Anna}3\n2=Ben}5\n\n[Optionen]\nFarbsymbole=1\n";

const QString Unsaved = QStringLiteral("Die Statistik kann nicht gespeichert werden.");
const QString Unread = QStringLiteral("Die Statistik kann nicht gelesen werden.");
const QString WriteError = QStringLiteral("Konnte Daten für 'Gewonnen' nicht setzen");

// The smallest rectangle holding every dark pixel of the area, as text leaves them.
QRect inkIn(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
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
    FixedClock clock_;
    std::optional<WriteQueue> writes_;
    std::optional<StatisticsStore> statistics_;
    std::unique_ptr<TStatistik> window_;

    Statistics readStatistics() const { return statistics_->read().figures; }
    void recordGame(GameEnd end, int row, int dailyPuzzle = 0) { statistics_->record(end, row, dailyPuzzle); }

    // Records games as the board will, one call per game, and lets the store write them.
    void record(const QString& games)
    {
        for (const auto& [end, row, dailyPuzzle] : gameEnds(games))
            recordGame(end, row, dailyPuzzle);
        settle();
    }

    // Runs the event loop until the store has written, or failed to write, what it was asked to.
    void settle() { QVERIFY(allWritten(*writes_)); }

    // The end of the program, after its event loop, and the store going with it.
    void endProgram()
    {
        statistics_->writePending();
        writes_->writeAll();
        window_.reset();
        statistics_.reset();
    }

    // A second game that holds the store's lock for that long, from when this returns.
    static void holdLock(QProcess& holder, int milliseconds)
    {
        holder.start(QStringLiteral(OTHER_GAME), {QStringLiteral("hold"), QString::number(milliseconds), QString()});
        QVERIFY(holder.waitForReadyRead());
    }

    // The line under the counts, or "<none>" while it is hidden.
    QString storeState() const
    {
        const auto& line = component<TLabel>(*window_, QStringLiteral("StoreState"));
        return line.isVisible() ? line.text() : QStringLiteral("<none>");
    }

    // The figures as shown, each checked to be the label's accessible name too.
    QStringList figures() const
    {
        QStringList texts;
        for (const char* name : {"Gespielt", "Gewonnen", "Verloren", "Abgebrochen", "Siegquote", "Serie", "BesteSerie",
                                 "Tagesserie", "BesteTagesserie"}) {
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

    // The visible controls that stand partly outside the window or on one another, by name.
    QStringList crowded() const
    {
        QStringList names;
        const QWidgetList children = window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype index = 0; index < children.size(); ++index) {
            const QWidget* child = children[index];
            if (!child->isVisible())
                continue;
            if (!window_->rect().contains(child->geometry()))
                names << child->objectName();
            for (const QWidget* other : children.mid(index + 1)) {
                if (other->isVisible() && child->geometry().intersects(other->geometry()))
                    names << child->objectName() + u'/' + other->objectName();
            }
        }
        return names;
    }

private slots:
    void init()
    {
        store_.emplace();
        journal_.clear();
        dialogs_ = std::make_unique<ScriptedDialogs>(journal_);
        clock_.day = QDate(2026, 12, 15);
        writes_.emplace();
        statistics_.emplace(*writes_);
        window_ = std::make_unique<TStatistik>(*dialogs_, *statistics_, clock_);
    }

    void cleanup()
    {
        window_.reset();
        statistics_.reset();
        writes_.reset();
        dialogs_.reset();
        store_.reset();
    }

    void storeOutOfReachNeverStopsTheGame_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("line");
        QTest::newRow("link to a pipe") << "pipe" << Unread;
        QTest::newRow("over the size limit") << "large" << Unread;
        QTest::newRow("locked by a stuck game") << "held" << Unsaved;
    }

    // Nothing hangs beyond the store's own two-second wait and what was stored stays; the reset names what it could
    // not write, and the window says that the figures shown are not the games played.
    void storeOutOfReachNeverStopsTheGame()
    {
        QFETCH(QString, store);
        QFETCH(QString, line);
        QProcess holder;
        if (store == u"pipe") {
            QVERIFY(QDir().mkpath(QFileInfo(store_->fileName()).absolutePath()));
            QVERIFY(makeSpecialFile(SpecialFile::LinkToPipe, store_->fileName()));
        } else if (store == u"large") {
            store_->write("[Statistik]\nGewonnen=5\n" + QByteArray(1024 * 1024, ';'));
        } else {
            store_->write("[Statistik]\nGewonnen=5\n");
            holdLock(holder, 8000);
        }
        // Reading the pipe would hold up the test itself.
        const QByteArray before = store == u"pipe" ? QByteArray() : store_->text();
        constexpr std::chrono::milliseconds bound {8000};
        const PipeWatchdog watchdog(store_->fileName(), bound);
        QElapsedTimer clock;
        clock.start();

        recordGame(GameEnd::Won, 4);
        QString resetError;
        statistics_->clearFigures([&resetError](const GameError* failure) {
            if (failure)
                resetError = failure->text();
        });
        settle();
        window_->show();

        QCOMPARE_LT(clock.elapsed(), bound.count());
        QCOMPARE(resetError, WriteError);
        QCOMPARE(storeState(), line);
        QCOMPARE(crowded(), QStringList());
        QCOMPARE(window_->size(), QSize(300, 284));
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

    void countKeptOutGoesInLater_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("with the next game") << QStringLiteral("next game");
        QTest::newRow("when the program ends") << QStringLiteral("end");
        QTest::newRow("tried again while the window is open") << QStringLiteral("again");
    }

    // A game holding the lock longer than the store waits keeps a count out of the store, not out of the record:
    // the count waits in memory, and the window says so for as long as that is so.
    void countKeptOutGoesInLater()
    {
        QFETCH(QString, how);
        const Statistics before {.won = 5, .streak = 5, .bestStreak = 5};
        store_->write("[Statistik]\n" + sectionOf(before).join(u'\n').toUtf8() + '\n');
        QProcess holder;
        holdLock(holder, 3000);
        recordGame(GameEnd::Won, 3);
        settle();
        window_->show();
        QCOMPARE(figures().at(1), QStringLiteral("Gewonnen: 5"));
        QCOMPARE(storeState(), Unsaved);
        QVERIFY(holder.state() == QProcess::NotRunning || holder.waitForFinished());

        Statistics expected = afterGame(before, GameEnd::Won, 3);
        if (how == u"next game") {
            recordGame(GameEnd::Lost, 0);
            settle();
            expected = afterGame(expected, GameEnd::Lost, 0);
            window_->hide();
            window_->show();
            QCOMPARE(figures().at(2), QStringLiteral("Verloren: 1"));
            QCOMPARE(storeState(), QStringLiteral("<none>"));
        } else if (how == u"end") {
            endProgram();
        } else {
            // Nothing but the event loop: the open window shows the count once it is in, and the line goes.
            QTRY_COMPARE_WITH_TIMEOUT(storeState(), QStringLiteral("<none>"), 5000);
            QCOMPARE(figures().at(1), QStringLiteral("Gewonnen: 6"));
        }
        QCOMPARE(storedSection(store_->fileName()), sectionOf(expected));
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
                          QStringLiteral("Serie: 2"), QStringLiteral("Beste Serie: 4"), QStringLiteral("Tagesserie: 0"),
                          QStringLiteral("Beste Tagesserie: 0")}));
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

    void dailyStreaks_data()
    {
        QTest::addColumn<QString>("games");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("shown"); // played, won, daily streak, best daily streak

        // 2026-12-15 is daily puzzle 349.
        const QDate day349(2026, 12, 15);
        QTest::newRow("three days in a row")
            << "W4@347 W2@348 W6@349" << day349 << "Gespielt: 3|Gewonnen: 3|Tagesserie: 3|Beste Tagesserie: 3";
        QTest::newRow("a day played twice counts once")
            << "W4@348 L@349 W2@349 A@349" << day349 << "Gespielt: 2|Gewonnen: 1|Tagesserie: 0|Beste Tagesserie: 1";
        QTest::newRow("an earlier day never counts")
            << "W4@348 W5@349 W1@347" << day349 << "Gespielt: 2|Gewonnen: 2|Tagesserie: 2|Beste Tagesserie: 2";
        QTest::newRow("a missed day starts anew")
            << "W4@345 W5@346 W3@348" << day349 << "Gespielt: 3|Gewonnen: 3|Tagesserie: 1|Beste Tagesserie: 2";
        QTest::newRow("other games between leave it")
            << "W4@348 L W9 A W3@349" << day349 << "Gespielt: 5|Gewonnen: 3|Tagesserie: 2|Beste Tagesserie: 2";
        QTest::newRow("yesterday's win stands until today's ends")
            << "W1@347 W1@348" << day349 << "Gespielt: 2|Gewonnen: 2|Tagesserie: 2|Beste Tagesserie: 2";
        QTest::newRow("a day without a win has broken it")
            << "W1@347 W1@348" << QDate(2026, 12, 16) << "Gespielt: 2|Gewonnen: 2|Tagesserie: 0|Beste Tagesserie: 2";
        QTest::newRow("across the year's turn")
            << "W2@365 W3@366" << QDate(2027, 1, 1) << "Gespielt: 2|Gewonnen: 2|Tagesserie: 2|Beste Tagesserie: 2";
    }

    // Each day's puzzle counts the first time it ends, as any game does, and never again; the window shows the
    // streak as it stands on the clock's day, and what is stored reads back the same.
    void dailyStreaks()
    {
        QFETCH(QString, games);
        QFETCH(QDate, today);
        QFETCH(QString, shown);
        clock_.day = today;
        record(games);
        window_->show();
        const QStringList all = figures();
        QCOMPARE((QStringList {all[0], all[1], all[7], all[8]}).join(u'|'), shown);
        QCOMPARE(readStatistics(), statisticsAfter(games));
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
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Ja") << Dialogs::Answer::Yes << false << true;
        QTest::newRow("Nein") << Dialogs::Answer::No << false << false;
        QTest::newRow("closed") << Dialogs::Answer::Closed << false << false;
        QTest::newRow("Ja, another game holding the store") << Dialogs::Answer::Yes << true << false;
    }

    // A reset the store does not take shows the error, and the figures as they are still stored.
    void resetAsksFirst()
    {
        QFETCH(Dialogs::Answer, answer);
        QFETCH(bool, held);
        QFETCH(bool, cleared);
        store_->write(OtherKeys);
        record(QStringLiteral("W4 W4 L W9"));
        const QByteArray before = store_->text();
        window_->show();
        const QStringList shown = figures();
        const QStringList shownBars = bars();
        QProcess holder;
        if (held)
            holdLock(holder, 8000);

        dialogs_->answers = {answer};
        clickReset();
        settle();
        QStringList expectedJournal {QStringLiteral("confirmation: Statistik wirklich löschen?")};
        if (held)
            expectedJournal << QStringLiteral("error: ") + WriteError + u'.';
        QCOMPARE(journal_, expectedJournal);
        QCOMPARE(storeState(), held ? Unsaved : QStringLiteral("<none>"));
        holder.kill();
        holder.waitForFinished();
        QVERIFY(window_->isVisible());
        if (cleared) {
            QCOMPARE(storedSection(store_->fileName()), sectionOf(Statistics {}));
            QVERIFY(store_->text().startsWith(OtherKeys));
            QCOMPARE(figures(),
                     (QStringList {QStringLiteral("Gespielt: 0"), QStringLiteral("Gewonnen: 0"),
                                   QStringLiteral("Verloren: 0"), QStringLiteral("Abgebrochen: 0"),
                                   QStringLiteral("Siegquote: 0 %"), QStringLiteral("Serie: 0"),
                                   QStringLiteral("Beste Serie: 0"), QStringLiteral("Tagesserie: 0"),
                                   QStringLiteral("Beste Tagesserie: 0")}));
            QCOMPARE(bars().at(3), QStringLiteral("Zeile 4: 0 gewonnen"));
        } else {
            QCOMPARE(store_->text(), before);
            QCOMPARE(figures(), shown);
            QCOMPARE(bars(), shownBars);
        }
    }

    void countsFitTheirColumns_data()
    {
        QTest::addColumn<bool>("largest");
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            QTest::addRow("1000000 at %g", scale) << true << scale;
            QTest::addRow("9999 at %g", scale) << false << scale;
        }
    }

    // A column is 30 pixels wide, and the cap, 1000000, is wider in the form's font: it is written smaller and
    // stands whole in its column at every scale, clear of both edges. A count that fits, up to four digits, keeps
    // the font, and so stands as tall as the row's number under it.
    void countsFitTheirColumns()
    {
        QFETCH(bool, largest);
        QFETCH(qreal, scale);
        QByteArray text = "[Statistik]\n";
        for (int row = 1; row <= RowCount; ++row)
            text += "Zeile" + QByteArray::number(row) + '=' + QByteArray::number(largest ? LargestCount : 9999) + '\n';
        store_->write(text);
        window_->show();
        for (int row = 1; row <= RowCount; ++row) {
            QWidget& bar = component<QWidget>(*window_, QStringLiteral("Zeile%1").arg(row));
            QImage image(bar.size() * scale, QImage::Format_ARGB32);
            image.setDevicePixelRatio(scale);
            bar.render(&image);
            // Every bar is as high as the others here, so each count stands in the top line, above the bar's
            // outline, and the row's number in the bottom one, below the baseline.
            const int line = qFloor(13 * scale);
            const QRect count = inkIn(image, QRect(0, 0, image.width(), line));
            const QRect number = inkIn(image, QRect(0, image.height() - line, image.width(), line));
            QVERIFY2(!count.isEmpty(), qPrintable(bar.objectName()));
            QVERIFY2(count.left() > 0 && count.right() < image.width() - 1, qPrintable(bar.objectName()));
            if (!largest)
                QCOMPARE_LE(qAbs(count.height() - number.height()), 1);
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
        for (const char* name : {"Siegquote", "Serie", "BesteSerie", "Tagesserie", "BesteTagesserie"})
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
