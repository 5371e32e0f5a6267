#include "Game.h"

#include "Hilfe.h"
#include "Info.h"
#include "SoundPlayer.h"

#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Calls back on every event of one type that reaches an object, and lets the event through.
class EventWatch : public QObject {
public:
    EventWatch(QObject& watched, QEvent::Type type, std::function<void()> seen)
        : type_(type)
        , seen_(std::move(seen))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            seen_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

} // namespace

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void startUpPlaysLoopDrawsCodeThenShowsAboutBeforeBoard()
    {
        Game game;
        game.queueCode({5, 4, 3, 2});
        GameApplication& app = game.create();
        QString captionWhileAboutOpen;
        bool boardOnScreenWhileAboutOpen = true;
        game.dialogs.onShowModal = [&](QDialog&) {
            captionWhileAboutOpen = game.caption();
            boardOnScreenWhileAboutOpen = game.board().windowHandle() && game.board().windowHandle()->isVisible();
        };
        game.board().show();

        QCOMPARE(game.journal,
                 (QStringList {QStringLiteral("sound loop: ") + SoundFolder() + QStringLiteral("Start.wav"),
                               QStringLiteral("modal: Infof")}));
        QCOMPARE(captionWhileAboutOpen, QStringLiteral("Aktuelle Zeile: 1"));
        QVERIFY(!boardOnScreenWhileAboutOpen);
        QCOMPARE(game.code(), (Row {clFuchsia, clLime, clYellow, clBlue}));
        QVERIFY(!app.Infof().isVisible() && !app.Hilf().isVisible() && !app.opt().isVisible()
                && !app.Form1().isVisible());
    }

    // The program puts the about window on screen before it builds the board, the costliest window, behind it;
    // the board's start-up then runs as always and finds the about window already showing.
    void programStartShowsAboutWindowBeforeBuildingBoard()
    {
        Game game;
        GameApplication& app = game.create();
        std::optional<bool> boardBuiltAtFirstPaint;
        const EventWatch firstPaint(app.Infof(), QEvent::Paint, [&] {
            if (!boardBuiltAtFirstPaint)
                boardBuiltAtFirstPaint = std::ranges::any_of(QApplication::topLevelWidgets(), [](QWidget* window) {
                    return qobject_cast<TTupfolino*>(window) != nullptr;
                });
        });
        bool aboutOnScreenWhenShownModally = false;
        game.dialogs.onShowModal = [&](QDialog& window) { aboutOnScreenWhenShownModally = window.isVisible(); };
        app.start();

        QTRY_COMPARE(game.journal,
                     (QStringList {QStringLiteral("sound loop: ") + SoundFolder() + QStringLiteral("Start.wav"),
                                   QStringLiteral("modal: Infof")}));
        QCOMPARE(boardBuiltAtFirstPaint, false);
        QVERIFY(aboutOnScreenWhenShownModally);
        QCOMPARE(app.Infof().windowModality(), Qt::ApplicationModal);
        QVERIFY(game.board().isVisible());
        QCOMPARE(game.caption(), QStringLiteral("Aktuelle Zeile: 1"));
    }

    void timerEndsStartSoundOnce()
    {
        Game game;
        game.start();
        auto& timer = game.find<QTimer>(QStringLiteral("Timer1"));
        QCOMPARE(timer.interval(), 4000);
        QVERIFY(timer.isActive());
        timer.setInterval(5);
        // A loaded machine may take its time to fire even a short timer; once it has, it must not fire again.
        QTRY_COMPARE(game.journal, QStringList {QStringLiteral("sound sync: ")});
        QTest::qWait(50);
        QCOMPARE(game.journal, QStringList {QStringLiteral("sound sync: ")});
        QVERIFY(!timer.isActive());
    }

    void newGameClearsBoardAndOnlyLaterGamesAnnounceThemselves()
    {
        Game game;
        game.start();
        game.paintRow(1, {"blue", "blue", "Fuchsia", "red"});
        game.check();
        game.click(QStringLiteral("L2"));
        QVERIFY(game.color(QStringLiteral("Shape1")) != clWhite);
        game.journal.clear();

        for (int round = 0; round < 2; ++round) {
            game.queueCode({2, 2, 5, 1});
            game.menu("ns");
            QCOMPARE(game.journal, QStringList {QStringLiteral("message: OK. Ich bin bereit. Du bist dran!")});
            game.journal.clear();
        }
        for (int n = 1; n <= 36; ++n) {
            QCOMPARE(game.color(QStringLiteral("p%1").arg(n)), clWhite);
            QCOMPARE(game.color(QStringLiteral("Shape%1").arg(n)), clWhite);
        }
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(game.color(QStringLiteral("L%1").arg(k)), clWhite);
        QCOMPARE(game.counter(), 1);
        QCOMPARE(game.caption(), QStringLiteral("Aktuelle Zeile: 1"));
        QCOMPARE(game.board().tag(), 0);
        QCOMPARE(game.code(), (Row {clBlue, clBlue, clFuchsia, clRed}));
        QCOMPARE(game.random.randomizeCalls, 3);
    }

    // Whoever changes the game, the board draws it: every circle, box, solution circle and the row caption.
    void boardShowsWhatTheGameHolds()
    {
        Game game;
        game.start({1, 2, 3, 4});
        GameModel& model = game.app().game();
        const QList<TColor> guess {clBlue, clRed, clYellow, clFuchsia};
        for (int position = 1; position <= CodeLength; ++position)
            model.paint(1, position, guess[position - 1]);
        model.checkRow();
        model.setNote(2, clLime);

        for (int row = 1; row <= RowCount; ++row) {
            for (int position = 1; position <= CodeLength; ++position) {
                const int n = firstCircleOfRow(row) + position - 1;
                QCOMPARE(game.color(QStringLiteral("p%1").arg(n)), model.guess(row, position));
                QCOMPARE(game.color(QStringLiteral("Shape%1").arg(n)), model.verdict(row, position));
            }
        }
        for (int position = 1; position <= CodeLength; ++position)
            QCOMPARE(game.color(QStringLiteral("L%1").arg(position)), model.note(position));
        QCOMPARE(game.boxes(1), (Row {clYellow, clYellow, clLime, clRed}));
        QCOMPARE(game.caption(), QStringLiteral("Aktuelle Zeile: 2"));
    }

    void everyColourTurnsUpInEveryPosition()
    {
        Game game;
        game.start();
        QSet<TColor> seen[CodeLength];
        for (int round = 0; round < 200; ++round) {
            game.menu("ns");
            for (int k = 1; k <= CodeLength; ++k)
                seen[k - 1] << game.board().solution(k);
        }
        for (const auto& colors : seen)
            QCOMPARE(colors, (QSet<TColor> {clRed, clBlue, clYellow, clLime, clFuchsia}));
    }

    void selectedColorFollowsThePalette_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<TColor>("color");
        QTest::newRow("red") << "red" << clRed;
        QTest::newRow("blue") << "blue" << clBlue;
        QTest::newRow("Yellow") << "Yellow" << clYellow;
        QTest::newRow("Green") << "Green" << clLime;
        QTest::newRow("Fuchsia") << "Fuchsia" << clFuchsia;
    }

    void selectedColorFollowsThePalette()
    {
        QFETCH(QString, button);
        QFETCH(TColor, color);
        Game game;
        game.start();
        QVERIFY(game.find<TSpeedButton>(QStringLiteral("red")).down());
        game.select(button.toLatin1().constData());
        game.click(QStringLiteral("L1"));
        QCOMPARE(game.color(QStringLiteral("L1")), color);
        int down = 0;
        for (const char* name : {"red", "blue", "Yellow", "Green", "Fuchsia"})
            down += game.find<TSpeedButton>(QLatin1String(name)).down();
        QCOMPARE(down, 1);
    }

    void paletteKeepsItsButtonDownAndIgnoresOtherButtons()
    {
        Game game;
        game.start();
        game.select("blue");
        game.select("blue");
        QTest::mouseClick(&game.find<TSpeedButton>(QStringLiteral("Fuchsia")), Qt::RightButton);
        QVERIFY(game.find<TSpeedButton>(QStringLiteral("blue")).down());
        QVERIFY(!game.find<TSpeedButton>(QStringLiteral("Fuchsia")).down());
    }

    void layoutPlacesTheBoard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("first circle") << "P1" << QRect(64, 40, 25, 25);
        QTest::newRow("last circle") << "p36" << QRect(160, 296, 25, 25);
        QTest::newRow("box 1 in column 2") << "Shape1" << QRect(223, 42, 18, 17);
        QTest::newRow("box 2 in column 1") << "Shape2" << QRect(199, 42, 18, 17);
        QTest::newRow("odd box of row 4") << "Shape14" << QRect(248, 138, 18, 17);
        QTest::newRow("solution circle") << "L3" << QRect(144, 8, 25, 25);
        QTest::newRow("row numbers") << "Label1" << QRect(32, 43, 16, 313);
        QTest::newRow("lime legend") << "Shape37" << QRect(216, 1, 9, 9);
        QTest::newRow("palette") << "Fuchsia" << QRect(192, 328, 23, 22);
        QTest::newRow("check button") << "BitBtn1" << QRect(232, 328, 75, 25);
    }

    void layoutPlacesTheBoard()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Game game;
        game.start();
        QCOMPARE(game.find<QWidget>(name).geometry(), geometry);
    }

    void windowHasItsCaptionsMenusAndTips()
    {
        Game game;
        game.start();
        TTupfolino& board = game.board();
        QCOMPARE(board.windowTitle(), QStringLiteral("Tupfolino"));
        QCOMPARE(board.centralWidget()->size(), QSize(378, 358));
        QVERIFY(!board.windowIcon().isNull());
        QStringList menus;
        for (QAction* menu : board.menuBar()->actions()) {
            QStringList items;
            for (QAction* item : menu->menu()->actions())
                items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            // An access key's marker is no part of what the menu bar shows.
            menus << QString(menu->text()).remove(u'&') + QStringLiteral(": ") + items.join(u',');
        }
        QCOMPARE(
            menus,
            (QStringList {QStringLiteral("Spiel: Neues Spiel,Spiel Nummer …,Tagesrätsel,Ergebnis kopieren,-,Beenden"),
                          QStringLiteral("Extras: Hinweis,Highscors,Farbsymbole,Statistik,Sprache"),
                          QStringLiteral("?: Hilfe,Info")}));
        // Each language in its own words, so that a player who cannot read the current one still finds theirs.
        QStringList languages;
        for (QAction* item : game.find<QAction>(QStringLiteral("Sprache1")).menu()->actions())
            languages << item->text();
        QCOMPARE(
            languages,
            (QStringList {QStringLiteral("Wie das System"), QStringLiteral("Deutsch"), QStringLiteral("English")}));
        QCOMPARE(game.find<TLabel>(QStringLiteral("Label2")).text(),
                 QStringLiteral("= richtiger Platz, richtige Farbe"));
        QCOMPARE(game.find<TSpeedButton>(QStringLiteral("Green")).text(), QStringLiteral("G"));
        QCOMPARE(game.find(QStringLiteral("p20")).toolTip(),
                 QStringLiteral("Wenn man sie ankliegt verben sie sich in der eingestelten Farbe. Aber nur in der "
                                "aktiven Zeile. Name: Kreise"));
        QCOMPARE(
            game.find(QStringLiteral("L4")).toolTip(),
            QStringLiteral("Wenn man verliert (oder gewinnt ) wird hier die Lösung angezeigt. Name Lösungsfelder"));
        QCOMPARE(game.find(QStringLiteral("p7")).objectName(), QStringLiteral("P7"));
    }

    void menuOpensTheOtherWindows()
    {
        Game game;
        game.start();
        game.menu("Hilfe2");
        game.menu("Info1");
        QCOMPARE(game.journal, (QStringList {QStringLiteral("modal: Hilf"), QStringLiteral("modal: Infof")}));
        game.menu("Hinweis1");
        game.menu("Highscors1");
        QVERIFY(game.hint().isVisible());
        QVERIFY(game.highScores().isVisible());
        QCOMPARE(game.hint().windowTitle(), QStringLiteral("Hinweis"));
        QVERIFY(game.board().isVisible());
        game.menu("Beenden1");
        QVERIFY(!game.board().isVisible());
    }

    void onlyClosingTheBoardEndsTheGame_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("ends");
        QTest::newRow("board") << "Tupfolino" << true;
        QTest::newRow("hint window") << "opt" << false;
        QTest::newRow("high-score window") << "Form1" << false;
    }

    // The hint and high-score windows are top-level windows too, yet only the board may end the program.
    void onlyClosingTheBoardEndsTheGame()
    {
        QFETCH(QString, window);
        QFETCH(bool, ends);
        Game game;
        game.start();
        game.menu("Hinweis1");
        game.menu("Highscors1");
        const QList<QWidget*> windows {&game.board(), &game.hint(), &game.highScores()};
        QWidget* closing = *std::ranges::find(windows, window, &QObject::objectName);
        // The program's own event loop tells which way it went: quitting returns 0, the time-out 1.
        QTimer::singleShot(0, closing, &QWidget::close);
        QTimer timeOut;
        timeOut.setSingleShot(true);
        connect(&timeOut, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        timeOut.start(2000);
        QCOMPARE(QCoreApplication::exec() == 0, ends);
        QVERIFY(!closing->isVisible());
        QCOMPARE(game.board().isVisible(), !ends);
    }

    // A result is there to share once the game is decided, and not while a game runs.
    void resultToShareOnceDecided()
    {
        Game game;
        game.start({1, 2, 3, 4});
        QAction& share = game.find<QAction>(QStringLiteral("ErgebnisKopieren1"));
        QVERIFY(!share.isEnabled());
        game.paintRow(1, {"red", "blue", "Yellow", "Green"});
        game.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No};
        game.check();
        QVERIFY(share.isEnabled());
        game.menu("ns");
        QVERIFY(!share.isEnabled());
    }

    // The choice is the player's, so the next run starts with it; the list itself is left alone.
    void symbolChoiceIsRemembered()
    {
        Game game;
        game.store().writeList({QStringLiteral("Anna}5")});
        game.start();
        QVERIFY(!game.board().symbolsShown());
        game.menu("Farbsymbole1");
        QVERIFY(game.board().symbolsShown());
        game.settle();
        QCOMPARE(game.store().list(), QStringList {QStringLiteral("Anna}5")});

        game.create().Tupfolino().show();
        QVERIFY(game.board().symbolsShown());
        QVERIFY(game.journal.filter(QStringLiteral("error")).isEmpty());
    }

#if !defined(Q_OS_WIN)
    // The registry has no folder that could be put out of reach this way.
    void choiceThatCannotBeStoredHoldsForTheRun_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("error");
        QTest::newRow("Farbsymbole") << QStringLiteral("Farbsymbole1")
                                     << QStringLiteral("error: Konnte Daten für 'Farbsymbole' nicht setzen.");
        // Said once the game speaks the language chosen; a quote sorts below the full stop, which is left off.
        QTest::newRow("Sprache") << QStringLiteral("Sprache_en")
                                 << QStringLiteral("error: Could not set data for 'Sprache'");
    }

    // A choice the store does not take holds for the run, and the player is told, once, that it is not kept.
    void choiceThatCannotBeStoredHoldsForTheRun()
    {
        QFETCH(QString, item);
        QFETCH(QString, error);
        Game game;
        game.start();
        // The config folder would have to be made inside a regular file.
        const QString blocker = game.store().filePath(QStringLiteral("blocker"));
        QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
        TemporaryStore::useFolder(blocker + QStringLiteral("/config"));
        game.find<QAction>(item).trigger();
        game.settle();
        QVERIFY(game.find<QAction>(item).isChecked());
        QCOMPARE(game.journal, QStringList {error});
    }
#endif
};

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
