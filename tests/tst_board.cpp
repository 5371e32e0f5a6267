#include "Game.h"

#include "Hilfe.h"
#include "Info.h"
#include "Language.h"
#include "PaintColours.h"
#include "SoundPlayer.h"

#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Every language the game speaks or is to speak, by its code, its name in itself and, for fonts that cannot draw that,
// its name in English.
struct LanguageNames {
    QString language;
    QString own;
    QString english;
};
const LanguageNames Languages[] = {
    {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("German")},
    {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("English")},
    {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("Spanish")},
    {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("French")},
    {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)"), QStringLiteral("Portuguese (Brazil)")},
    {QStringLiteral("ru"), QStringLiteral("Русский"), QStringLiteral("Russian")},
    {QStringLiteral("zh_CN"), QStringLiteral("简体中文"), QStringLiteral("Chinese (Simplified)")},
};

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
        QCOMPARE(game.code(), (Code {Colour::Fuchsia, Colour::Lime, Colour::Yellow, Colour::Blue}));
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
        QTimer& timer = game.app().Timer1();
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
        QCOMPARE(game.tag(), 0);
        QCOMPARE(game.code(), (Code {Colour::Blue, Colour::Blue, Colour::Fuchsia, Colour::Red}));
        QCOMPARE(game.random.randomizeCalls, 3);
    }

    // Whoever changes the game, the board draws it: every circle, box, solution circle and the row caption.
    void boardShowsWhatTheGameHolds()
    {
        Game game;
        game.start({1, 2, 3, 4});
        GameModel& model = game.app().game();
        const QList<Colour> guess {Colour::Blue, Colour::Red, Colour::Yellow, Colour::Fuchsia};
        for (int position = 1; position <= CodeLength; ++position)
            model.paint(1, position, guess[position - 1]);
        model.checkRow();
        model.setNote(2, Colour::Lime);

        for (int row = 1; row <= RowCount; ++row) {
            for (int position = 1; position <= CodeLength; ++position) {
                const int n = circleAt(row, position);
                QCOMPARE(game.color(QStringLiteral("p%1").arg(n)), paintColour(model.guess(row, position)));
                QCOMPARE(game.color(QStringLiteral("Shape%1").arg(n)), paintColour(model.verdict(row, position)));
            }
        }
        for (int position = 1; position <= CodeLength; ++position)
            QCOMPARE(game.color(QStringLiteral("L%1").arg(position)), paintColour(model.note(position)));
        QCOMPARE(game.boxes(1), (Game::Paints {clYellow, clYellow, clLime, clRed}));
        QCOMPARE(game.caption(), QStringLiteral("Aktuelle Zeile: 2"));
    }

    void everyColourTurnsUpInEveryPosition()
    {
        Game game;
        game.start();
        QSet<Colour> seen[CodeLength];
        for (int round = 0; round < 200; ++round) {
            game.menu("ns");
            for (int k = 1; k <= CodeLength; ++k)
                seen[k - 1] << game.app().game().code(k);
        }
        for (const auto& colors : seen)
            QCOMPARE(colors, (QSet<Colour> {Colour::Red, Colour::Blue, Colour::Yellow, Colour::Lime, Colour::Fuchsia}));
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
        QCOMPARE(menus,
                 (QStringList {
                     QStringLiteral("Spiel: Neues Spiel,Spiel Nummer …,Tagesrätsel,Ergebnis kopieren,-,Beenden"),
                     QStringLiteral("Extras: Hinweis,Highscors,Farbsymbole,Statistik,Denkhilfe,Strenger Modus,Sprache"),
                     QStringLiteral("?: Hilfe,Info")}));
        // Each language in its own words, so that a player who cannot read the current one still finds theirs, in
        // the order of the files' names. Where the fonts lack Chinese, as wine's may, Chinese goes by its English name.
        QStringList languages;
        // The languages are named as their menu opens.
        QMenu* languageMenu = game.action(QStringLiteral("Sprache1")).menu();
        languageMenu->popup(QPoint());
        languageMenu->close();
        for (QAction* item : languageMenu->actions())
            languages << item->text();
        QStringList names {QStringLiteral("Wie das System")};
        for (const LanguageNames& language : Languages) {
            if (shippedLanguages().contains(language.language))
                names << (fontsDraw(language.own) ? language.own : language.english);
        }
        QCOMPARE(languages, names);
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
    // Every command comes from the one table: each has a name of its own and a text in every language the game speaks.
    void everyCommandHasANameAndATextInEveryLanguage()
    {
        Game game;
        game.start();
        const QList<QAction*> commands = game.app().commands().findChildren<QAction*>(Qt::FindDirectChildrenOnly);
        QVERIFY(commands.size() >= 13);
        QSet<QString> names;
        for (const QAction* command : commands)
            names << command->objectName();
        QCOMPARE(names.size(), commands.size());
        QVERIFY(!names.contains(QString()));
        for (const QString& language : shippedLanguages()) {
            game.menu(qPrintable(QStringLiteral("Sprache_") + language));
            for (const QAction* command : commands)
                QVERIFY2(!command->text().isEmpty(), qPrintable(language + u' ' + command->objectName()));
        }
    }

    void resultToShareOnceDecided()
    {
        Game game;
        game.start({1, 2, 3, 4});
        QAction& share = game.action(QStringLiteral("ErgebnisKopieren1"));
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
        QVERIFY(!game.symbolsShown());
        game.menu("Farbsymbole1");
        QVERIFY(game.symbolsShown());
        game.settle();
        QCOMPARE(game.store().list(), QStringList {QStringLiteral("Anna}5")});

        game.create().Tupfolino().show();
        QVERIFY(game.symbolsShown());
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
        game.action(item).trigger();
        game.settle();
        QVERIFY(game.action(item).isChecked());
        QCOMPARE(game.journal, QStringList {error});
    }
#endif
};

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
