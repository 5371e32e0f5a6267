/*
 * Checks GameModel's rules directly, with a ScriptedRandom supplying each code and no widget
 * involved. Played queues a code, starts a game and can paint-and-check whole rows. stateOf turns
 * everything the model exposes into strings: the counters, outcome, selection, every row's guesses
 * and verdicts, the notes and the revealed colours. That snapshot lets
 * forbiddenOperationsChangeNothing show that a refused call left nothing different. The
 * data-driven tests replay rows of palette numbers, so a code must always be queued before newGame
 * draws it.
 */
#include "GameModel.h"

#include "ScriptedRandom.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

// Registered so these types can serve as QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(GameModel::Outcome)
Q_DECLARE_METATYPE(std::function<void(GameModel&)>)

namespace {

using Outcome = GameModel::Outcome;

// A game whose code is the given palette numbers, 1 red to 5 fuchsia.
struct Played {
    ScriptedRandom random;
    GameModel game {random};

    explicit Played(const QList<int>& code)
    {
        // Queued before newGame so the new game takes this code; hints() relies on the same order
        // when it queues 5,5,5,5 and then reads fuchsia back.
        random.queueCode(code);
        game.newGame();
    }

    // Paints whatever row the counter marks as active, converting palette numbers 1 to 5 through
    // paletteColour, then checks it and returns the model's outcome.
    Outcome check(const QList<int>& guess)
    {
        const int row = game.rowCounter();
        for (int position = 1; position <= CodeLength; ++position)
            game.paint(row, position, paletteColour(guess[position - 1]));
        return game.checkRow();
    }
};

// Reads positions 1 to 4 of one row in order, so the result compares directly with a Verdicts
// literal.
Verdicts verdictsOf(const GameModel& game, int row)
{
    return {game.verdict(row, 1), game.verdict(row, 2), game.verdict(row, 3), game.verdict(row, 4)};
}

// Everything the model says about itself, to see that an operation changed none of it.
QStringList stateOf(const GameModel& game)
{
    // Colours and verdicts are written as their integer values, so any change shows up as a
    // differing string.
    QStringList state {QStringLiteral("counter %1, shown %2, outcome %3, entry failed %4, selected %5")
                           .arg(game.rowCounter())
                           .arg(game.shownRow())
                           .arg(int(game.outcome()))
                           .arg(game.entryFailed())
                           .arg(game.selectedPaletteIndex())};
    // Takes an accessor by position and joins its four values with spaces, for example "1 2 3 4".
    const auto colours = [](auto colourAt) {
        QStringList row;
        for (int position = 1; position <= CodeLength; ++position)
            row << QString::number(int(colourAt(position)));
        return row.join(u' ');
    };
    // One line per board row, guesses and verdicts separated by " | ", so a changed cell points to
    // its row in a failed comparison.
    for (int row = 1; row <= RowCount; ++row) {
        state << colours([&](int position) { return game.guess(row, position); }) + QStringLiteral(" | ")
                + colours([&](int position) { return game.verdict(row, position); });
    }
    state << colours([&](int position) { return game.note(position); })
          << colours([&](int position) { return game.revealed(position); });
    return state;
}

using Operation = std::function<void(GameModel&)>;

} // namespace

class TestGameModel : public QObject {
    Q_OBJECT
private slots:
    void play_data()
    {
        QTest::addColumn<QList<QList<int>>>("guesses");
        QTest::addColumn<Verdicts>("lastVerdicts");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("counter");

        const QList<int> fuchsia {5, 5, 5, 5};
        // A win in row 1 still moves the counter on to 2; only close() moves it to GameOverRow.
        QTest::newRow("won at once") << QList<QList<int>> {{1, 2, 3, 4}}
                                     << Verdicts {Verdict::RightPlace, Verdict::RightPlace, Verdict::RightPlace,
                                                  Verdict::RightPlace}
                                     << Outcome::Won << 2;
        QTest::newRow("all in the wrong place")
            << QList<QList<int>> {{2, 1, 4, 3}}
            << Verdicts {Verdict::WrongPlace, Verdict::WrongPlace, Verdict::WrongPlace, Verdict::WrongPlace}
            << Outcome::Running << 2;
        QTest::newRow("one right, the rest wrong")
            << QList<QList<int>> {{1, 5, 5, 5}}
            << Verdicts {Verdict::RightPlace, Verdict::WrongColour, Verdict::WrongColour, Verdict::WrongColour}
            << Outcome::Running << 2;
        // Eight fuchsia rows followed by the code: the win comes in row 9 and the counter reads
        // 10.
        QTest::newRow("won in the ninth row")
            << QList<QList<int>>(8, fuchsia) + QList<QList<int>> {{1, 2, 3, 4}}
            << Verdicts {Verdict::RightPlace, Verdict::RightPlace, Verdict::RightPlace, Verdict::RightPlace}
            << Outcome::Won << 10;
        // Nine wrong rows lose the game, with the counter left at 10 just as after a win in row 9.
        QTest::newRow("lost after the ninth row")
            << QList<QList<int>>(9, fuchsia)
            << Verdicts {Verdict::WrongColour, Verdict::WrongColour, Verdict::WrongColour, Verdict::WrongColour}
            << Outcome::Lost << 10;
    }

    // The rules with no widget at all: what the board once read back from its circles' colours.
    void play()
    {
        QFETCH(QList<QList<int>>, guesses);
        QFETCH(Verdicts, lastVerdicts);
        QFETCH(Outcome, outcome);
        QFETCH(int, counter);

        Played played({1, 2, 3, 4});
        QSignalSpy decided(&played.game, &GameModel::decided);
        for (const QList<int>& guess : guesses)
            played.check(guess);
        // Rows start at 1, so the last checked row's number equals the number of guesses.
        QCOMPARE(verdictsOf(played.game, int(guesses.size())), lastVerdicts);
        QCOMPARE(played.game.outcome(), outcome);
        QCOMPARE(played.game.rowCounter(), counter);
        // decided fires exactly once when a game ends and never while it runs.
        QCOMPARE(decided.size(), outcome == Outcome::Running ? 0 : 1);
        QCOMPARE(played.game.isRunning(), outcome == Outcome::Running);
        if (outcome == Outcome::Won)
            QCOMPARE(played.game.winningRow(), int(guesses.size()));

        // Closing a decided game sets the counter apart and keeps the row it reached for the caption.
        if (outcome != Outcome::Running) {
            played.game.close();
            QCOMPARE(played.game.rowCounter(), GameOverRow);
            QCOMPARE(played.game.shownRow(), counter);
        }
    }

    // The model refuses what the rules forbid by itself, whoever calls it: nothing changes, and a decided game is
    // never decided again (a tenth check after a loss once wrote past the last row and counted a second loss).
    void forbiddenOperationsChangeNothing_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("decidedBefore");

        // RowCount wrong rows fill the board, so this prefix always leaves a lost game.
        const QString lost = QStringLiteral("5555 ").repeated(RowCount);
        const auto check = [](GameModel& game) { game.checkRow(); };
        const auto hint = [](int position) { return [position](GameModel& game) { game.buyHint(position); }; };
        const auto paint = [](int row, int position) {
            return [row, position](GameModel& game) { game.paint(row, position, Colour::Blue); };
        };
        QTest::newRow("check after a win") << QStringLiteral("1234") << Operation(check) << 1;
        QTest::newRow("check after a loss") << lost << Operation(check) << 1;
        QTest::newRow("check after the game is closed") << lost + QStringLiteral("close") << Operation(check) << 1;
        QTest::newRow("check of a failed entry's game") << QStringLiteral("1234 failEntry") << Operation(check) << 1;
        // "unstarted" keeps newGame from being called, so the check meets a model with no game.
        QTest::newRow("check before the first game") << QStringLiteral("unstarted") << Operation(check) << 0;
        QTest::newRow("paint an earlier row") << QStringLiteral("5555") << Operation(paint(1, 1)) << 0;
        QTest::newRow("paint a later row") << QString() << Operation(paint(2, 1)) << 0;
        QTest::newRow("paint row 0") << QString() << Operation(paint(0, 1)) << 0;
        QTest::newRow("paint position 0") << QString() << Operation(paint(1, 0)) << 0;
        QTest::newRow("paint position 5") << QString() << Operation(paint(1, 5)) << 0;
        QTest::newRow("paint after the game is closed")
            << lost + QStringLiteral("close") << Operation(paint(9, 1)) << 1;
        // Eight wrong rows and a win in row 9 leave the counter at 10, one past the board.
        QTest::newRow("paint past the board after a failed entry")
            << QStringLiteral("5555 ").repeated(8) + QStringLiteral("1234 failEntry") << Operation(paint(10, 1)) << 1;
        // Five checks leave the counter at 6, one row before hints go on sale; eight checks put it
        // at 9, one row after.
        QTest::newRow("hint in row 6") << QStringLiteral("5555 ").repeated(5) << Operation(hint(1)) << 0;
        QTest::newRow("hint in row 9") << QStringLiteral("5555 ").repeated(8) << Operation(hint(1)) << 0;
        QTest::newRow("hint after the game is closed") << lost + QStringLiteral("close") << Operation(hint(1)) << 1;
        // Six checks put the counter in the first hint row, so only the position is out of range.
        QTest::newRow("hint for position 5") << QStringLiteral("5555 ").repeated(6) << Operation(hint(5)) << 0;
        QTest::newRow("close a running game") << QStringLiteral("5555") << Operation(&GameModel::close) << 0;
        QTest::newRow("show the code of a running game") << QString() << Operation(&GameModel::revealCode) << 0;
        QTest::newRow("a failed entry for a lost game") << lost << Operation(&GameModel::failEntry) << 1;
        QTest::newRow("a failed entry for a closed game")
            << QStringLiteral("1234 close") << Operation(&GameModel::failEntry) << 1;
        QTest::newRow("palette colour 0") << QString() << Operation([](GameModel& game) { game.select(0); }) << 0;
        QTest::newRow("palette colour 6") << QString() << Operation([](GameModel& game) { game.select(6); }) << 0;
        QTest::newRow("note position 5") << QString()
                                         << Operation([](GameModel& game) { game.setNote(5, Colour::Blue); }) << 0;
    }

    void forbiddenOperationsChangeNothing()
    {
        QFETCH(QString, moves);
        QFETCH(Operation, operation);
        QFETCH(int, decidedBefore);

        ScriptedRandom random;
        random.queueCode({1, 2, 3, 4});
        GameModel game(random);
        QSignalSpy decided(&game, &GameModel::decided);
        // Both here and in the loop, "unstarted" is a marker and is never played as a row.
        if (moves != u"unstarted")
            game.newGame();
        for (const QString& move : moves.split(u' ', Qt::SkipEmptyParts)) {
            if (move == u"close") {
                game.close();
            } else if (move == u"failEntry") {
                game.failEntry();
            } else if (move != u"unstarted") {
                for (int position = 1; position <= CodeLength; ++position)
                    game.paint(game.rowCounter(), position, paletteColour(move.at(position - 1).digitValue()));
                game.checkRow();
            }
        }
        // Confirms the setup itself decided the game as often as expected before the operation is
        // judged.
        QCOMPARE(decided.size(), decidedBefore);
        const QStringList before = stateOf(game);
        // Created only after setup, so it counts only changes made by the operation under test.
        QSignalSpy changed(&game, &GameModel::rowCounterChanged);
        operation(game);
        QCOMPARE(stateOf(game), before);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(decided.size(), decidedBefore);
    }

    void onlyTheActiveRowTakesPaint()
    {
        Played played({1, 2, 3, 4});
        QSignalSpy painted(&played.game, &GameModel::guessChanged);
        // A fresh game's active row is 1, so painting row 2 is ignored and the spy sees only the
        // row-1 paint.
        played.game.paint(2, 1, Colour::Red);
        QCOMPARE(played.game.guess(2, 1), Colour::None);
        played.game.paint(1, 3, Colour::Blue);
        QCOMPARE(played.game.guess(1, 3), Colour::Blue);
        QCOMPARE(painted.size(), 1);
    }

    // A hint costs the active row, and only the seventh and eighth rows can pay.
    void hints()
    {
        Played played({1, 2, 3, 4});
        QVERIFY(!played.game.hintForSale());
        // Checks rows 1 to FirstHintRow − 1, leaving the counter on the first row that can pay.
        for (int row = 1; row < FirstHintRow; ++row)
            played.check({5, 5, 5, 5});
        QVERIFY(played.game.hintForSale());
        // Code 1,2,3,4 makes position 3 yellow. Paying skips the row: the counter jumps to
        // LastHintRow, and the skipped row keeps empty verdicts.
        QVERIFY(played.game.buyHint(3));
        QCOMPARE(played.game.revealed(3), Colour::Yellow);
        QCOMPARE(played.game.rowCounter(), LastHintRow);
        QCOMPARE(verdictsOf(played.game, FirstHintRow),
                 (Verdicts {Verdict::None, Verdict::None, Verdict::None, Verdict::None}));
        // The second purchase uses the last paying row; afterwards no row can pay.
        QVERIFY(played.game.buyHint(3));
        QVERIFY(!played.game.hintForSale());

        // What a hint revealed outlives the game.
        played.random.queueCode({5, 5, 5, 5});
        played.game.newGame();
        QCOMPARE(played.game.revealed(3), Colour::Yellow);
        QCOMPARE(played.game.code(3), Colour::Fuchsia);
    }

    void abandonedOnlyWhenRunningWithACheckedRow_data()
    {
        QTest::addColumn<int>("checkedRows");
        QTest::addColumn<bool>("won");
        QTest::addColumn<bool>("abandoned");
        QTest::newRow("nothing checked") << 0 << false << false;
        QTest::newRow("a row checked") << 1 << false << true;
        QTest::newRow("decided by a win") << 1 << true << false;
    }

    void abandonedOnlyWhenRunningWithACheckedRow()
    {
        QFETCH(int, checkedRows);
        QFETCH(bool, won);
        QFETCH(bool, abandoned);
        Played played({1, 2, 3, 4});
        for (int row = 1; row <= checkedRows; ++row)
            played.check(won ? QList<int> {1, 2, 3, 4} : QList<int> {5, 5, 5, 5});
        // Attached after the checks, so it counts abandoned from both newGame and the explicit
        // abandon; each case allows at most one in total.
        QSignalSpy spy(&played.game, &GameModel::abandoned);
        played.game.newGame();
        played.game.abandon();
        QCOMPARE(spy.size(), abandoned ? 1 : 0);
    }
};

// No GUI application is needed here, unlike tests/tst_flow.cpp, which writes to the clipboard.
QTEST_GUILESS_MAIN(TestGameModel)
#include "tst_gamemodel.moc"
