#include "GameError.h"
#include "GameFlow.h"
#include "GameModel.h"
#include "HighScoreList.h"
#if !defined(Q_OS_WIN)
#include "FileLock.h"
#endif

#include "FixedClock.h"
#include "Journal.h"
#include "RecordingSoundPlayer.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"
#include "TemporaryStore.h"
#include "Writes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

using Answer = Dialogs::Answer;

using namespace Journal;

// The game flow with the player's side played by doubles, and no window at all.
struct Flow {
    TemporaryStore store;
    FixedClock clock;
    QStringList journal;
    ScriptedDialogs dialogs {journal};
    RecordingSoundPlayer sound {journal};
    ScriptedRandom random;
    GameModel game {random};
    WriteQueue writes;
    HighScoreList highScores {writes};
    GameFlow flow {game, dialogs, sound, highScores, clock};

    // The first game's code, palette numbers 1 to 5.
    explicit Flow(const QList<int>& code = {1, 2, 3, 4})
    {
        queue(code);
        flow.startUp();
    }

    void queue(const QList<int>& code) { random.queueCode(code); }

    // Moves, separated by spaces: "1234" paints the active row with those palette numbers, "ok" checks it, "hN"
    // buys the hint for position N, "new" starts a game whose code is red, blue, yellow, lime.
    void play(const QString& moves)
    {
        for (const QString& move : moves.split(u' ', Qt::SkipEmptyParts)) {
            if (move == u"ok") {
                flow.checkRow();
            } else if (move == u"new") {
                queue({1, 2, 3, 4});
                flow.newGame();
            } else if (move.startsWith(u'h')) {
                flow.buyHint(move.mid(1).toInt());
            } else {
                const int row = game.rowCounter();
                for (int position = 1; position <= CodeLength; ++position) {
                    flow.chooseColour(move.at(position - 1).digitValue());
                    flow.paint(row, position);
                }
            }
        }
    }

    // Runs the event loop until an entry into the list has gone in, or failed.
    void settle() { QVERIFY(allWritten(writes)); }
};

QStringList clicks()
{
    return QStringList(CodeLength, Click);
}

// Wrong rows up to, not including, the given one: each painted, asked, judged and gone on from.
QStringList wrongRowsUntil(int row)
{
    QStringList journal;
    for (int r = 1; r < row; ++r)
        journal << clicks() << checkQuestion(r) << GoOn;
    return journal;
}

QString wrongMovesUntil(int row)
{
    return QStringLiteral("5555 ok ").repeated(row - 1);
}

} // namespace

class TestFlow : public QObject {
    Q_OBJECT
private slots:
    // The dialogs and sounds of whole games, in their order, with no window in the way.
    void games_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("storedList");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<int>("counter");

        QTest::newRow("won in the third row, entered")
            << wrongMovesUntil(3) + QStringLiteral("1234 ok") << QList<Answer>() << QStringList() << QString()
            << wrongRowsUntil(3) + clicks() + QStringList {checkQuestion(3), WinSound, Won, EntryQuestion, NamePrompt}
            << GameOverRow;
        QTest::newRow("won, entry declined")
            << QStringLiteral("1234 ok") << QList<Answer> {Answer::Yes, Answer::No} << QStringList() << QString()
            << clicks() + QStringList {checkQuestion(1), WinSound, Won, EntryQuestion} << GameOverRow;
        QTest::newRow("lost") << wrongMovesUntil(10) << QList<Answer>() << QStringList() << QString()
                              << wrongRowsUntil(9) + clicks() + QStringList {checkQuestion(9), Lost, LossSound}
                              << GameOverRow;
        QTest::newRow("check declined") << QStringLiteral("1234 ok") << QList<Answer> {Answer::No} << QStringList()
                                        << QString() << clicks() + QStringList {checkQuestion(1)} << 1;
        QTest::newRow("hint bought at seven, copied")
            << wrongMovesUntil(7) + QStringLiteral("h2") << QList<Answer>() << QStringList() << QString()
            << wrongRowsUntil(7) + QStringList {CopyQuestion} << 8;
        QTest::newRow("hint refused at six")
            << wrongMovesUntil(6) + QStringLiteral("h2") << QList<Answer>() << QStringList() << QString()
            << wrongRowsUntil(6) + QStringList {OutOfRange} << 6;
        // The stored score is no number: the entry fails before it asks or writes, and the game stays won.
        QTest::newRow("won, entry failed")
            << QStringLiteral("1234 ok") << QList<Answer>() << QStringList {QStringLiteral("Anna}x")}
            << QStringLiteral("'x' ist kein gültiger Integerwert")
            << clicks() + QStringList {checkQuestion(1), WinSound, Won, EntryQuestion} << 2;
        QTest::newRow("new game mid-game") << QStringLiteral("5555 ok new") << QList<Answer>() << QStringList()
                                           << QString() << clicks() + QStringList {checkQuestion(1), GoOn, Ready} << 1;
        QTest::newRow("a check after the end")
            << QStringLiteral("1234 ok ok") << QList<Answer> {Answer::Yes, Answer::No} << QStringList() << QString()
            << clicks() + QStringList {checkQuestion(1), WinSound, Won, EntryQuestion, GameOver} << GameOverRow;
        QTest::newRow("won in the last row, entry declined")
            << wrongMovesUntil(9) + QStringLiteral("1234 ok")
            << QList<Answer>(9, Answer::Yes) + QList<Answer> {Answer::No} << QStringList() << QString()
            << wrongRowsUntil(9) + clicks() + QStringList {checkQuestion(9), WinSound, Won, EntryQuestion}
            << GameOverRow;
        QTest::newRow("a check after a loss")
            << wrongMovesUntil(10) + QStringLiteral("ok") << QList<Answer>() << QStringList() << QString()
            << wrongRowsUntil(9) + clicks() + QStringList {checkQuestion(9), Lost, LossSound, GameOver} << GameOverRow;
    }

    void games()
    {
        QFETCH(QString, moves);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, storedList);
        QFETCH(QString, error);
        QFETCH(QStringList, journal);
        QFETCH(int, counter);

        Flow flow;
        if (!storedList.isEmpty())
            flow.store.writeList(storedList);
        QCOMPARE(flow.journal,
                 (QStringList {QStringLiteral("sound loop: ") + SoundFolder() + QStringLiteral("Start.wav")}));
        flow.journal.clear();
        flow.dialogs.answers = answers;
        QString failure;
        try {
            flow.play(moves);
        } catch (const GameError& escaped) {
            failure = escaped.text();
        }
        flow.settle();
        QCOMPARE(failure, error);
        QCOMPARE(flow.journal, journal);
        QCOMPARE(flow.game.rowCounter(), counter);
        QCOMPARE(flow.game.entryFailed(), !error.isEmpty());
    }

    // A won game whose entry failed keeps the counter its check gave it, in the hint rows here; yet nothing may be
    // sold, painted or checked once the game is decided, or the shared result would claim a hint the win never had.
    void nothingHappensOnceTheGameIsDecided_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QStringList>("journal");
        QTest::newRow("a hint") << QStringLiteral("h2") << QStringList {OutOfRange};
        QTest::newRow("a paint") << QStringLiteral("1111") << QStringList(CodeLength, refusal(7));
        QTest::newRow("a check") << QStringLiteral("ok") << QStringList {GameOver};
    }

    void nothingHappensOnceTheGameIsDecided()
    {
        QFETCH(QString, move);
        QFETCH(QStringList, journal);
        Flow flow;
        flow.store.writeList({QStringLiteral("Anna}x")});
        QVERIFY_THROWS_EXCEPTION(GameError, flow.play(wrongMovesUntil(6) + QStringLiteral("1234 ok")));
        QVERIFY(flow.game.entryFailed());
        QCOMPARE(flow.game.rowCounter(), 7);
        const QString shared = shareText(flow.game.result());
        flow.journal.clear();
        flow.play(move);
        QCOMPARE(flow.journal, journal);
        QCOMPARE(flow.game.rowCounter(), 7);
        QVERIFY(!flow.game.hintBought());
        QCOMPARE(flow.game.guess(7), Code {});
        QCOMPARE(shareText(flow.game.result()), shared);
        QVERIFY(!shared.contains(QStringLiteral("Hinweis")));
    }

    // Strict mode refuses, unasked and unjudged, exactly the rows that cannot be the code; a switch once a row is
    // checked waits for the next game.
    void strictMode_data()
    {
        QTest::addColumn<bool>("strictAtStart");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("strictThen");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<int>("counter");
        // The code is red, blue, yellow, lime; after fuchsia four times, no row with fuchsia can be it.
        const QString refused = QStringLiteral("message: Im strengen Modus muss jede Reihe der Code sein können. Diese "
                                               "Reihe kann nicht der Code sein: Zeile 1 hätte dann 1 × grün und 0 × "
                                               "gelb bekommen, nicht 0 × grün und 0 × gelb.");
        QTest::newRow("a row that cannot be the code")
            << true << QStringLiteral("5555 ok") << true << QStringLiteral("1115 ok") << (clicks() << refused) << 2;
        QTest::newRow("a row that can") << true << QStringLiteral("5555 ok") << true << QStringLiteral("1111 ok")
                                        << (clicks() << checkQuestion(2) << GoOn) << 3;
        QTest::newRow("a row not full") << true << QStringLiteral("5555 ok") << true << QStringLiteral("ok")
                                        << QStringList {QStringLiteral(
                                               "message: Im strengen Modus muss jede Reihe der Code sein können. Diese "
                                               "Reihe ist noch nicht voll.")}
                                        << 2;
        QTest::newRow("switched on after a checked row")
            << false << QStringLiteral("5555 ok") << true << QStringLiteral("1115 ok")
            << (clicks() << checkQuestion(2) << GoOn) << 3;
        QTest::newRow("switched off after a checked row")
            << true << QStringLiteral("5555 ok") << false << QStringLiteral("1115 ok") << (clicks() << refused) << 2;
        QTest::newRow("switched on before the first check")
            << false << QString() << true << QStringLiteral("5555 ok 1115 ok")
            << (clicks() << checkQuestion(1) << GoOn << clicks() << refused) << 2;
    }

    void strictMode()
    {
        QFETCH(bool, strictAtStart);
        QFETCH(QString, before);
        QFETCH(bool, strictThen);
        QFETCH(QString, moves);
        QFETCH(QStringList, journal);
        QFETCH(int, counter);
        Flow flow;
        flow.game.setStrict(strictAtStart);
        flow.queue({1, 2, 3, 4});
        flow.flow.newGame();
        flow.play(before);
        flow.game.setStrict(strictThen);
        flow.journal.clear();
        flow.play(moves);
        QCOMPARE(flow.journal, journal);
        QCOMPARE(flow.game.rowCounter(), counter);
        // The next game plays as chosen last.
        flow.play(QStringLiteral("new"));
        QCOMPARE(flow.game.isStrict(), strictThen);
    }

#if !defined(Q_OS_WIN)
    // An entry waits for the lock while the game goes on. When it hears how it went, a game begun meanwhile is not
    // the one it closes or marks as failed: that game's own entry decides for it.
    void entryOfAnEarlierGame()
    {
        Flow flow;
        QVERIFY(QDir().mkpath(QFileInfo(flow.store.fileName()).absolutePath()));
        std::optional<FileLock> otherGame(std::in_place, flow.store.fileName() + QStringLiteral(".update.lock"));
        QCOMPARE(otherGame->state(), FileLock::State::Locked);
        flow.dialogs.promptReplies = {QStringLiteral("Anna"), QStringLiteral("Ben")};
        flow.journal.clear();
        flow.play(QStringLiteral("1234 ok new 1234 ok"));
        const QString refused = QStringLiteral("error: Konnte Daten für '1' nicht setzen.");
        QTRY_VERIFY_WITH_TIMEOUT(flow.journal.contains(refused), 5000);
        otherGame.reset();
        flow.settle();
        const QStringList win = clicks() + QStringList {checkQuestion(1), WinSound, Won, EntryQuestion, NamePrompt};
        QCOMPARE(flow.journal, win + QStringList {Ready} + win + QStringList {refused});
        QCOMPARE(flow.game.rowCounter(), GameOverRow);
        QVERIFY(!flow.game.entryFailed());
        QCOMPARE(flow.store.list(), QStringList {QStringLiteral("Ben}1")});
    }
#endif

    void firstGameIsSilentEveryLaterOneAnnounced()
    {
        Flow flow;
        flow.journal.clear();
        flow.play(QStringLiteral("new new"));
        QCOMPARE(flow.journal, (QStringList {Ready, Ready}));
    }

    // The prompt offers the running game's number; only a game's number starts a game, and nothing else changes
    // anything.
    void chooseGame_data()
    {
        QTest::addColumn<std::optional<QString>>("reply");
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("says");
        const QString pleaseANumber = QStringLiteral("message: Bitte eine Zahl von 1 bis 999999 eingeben.");
        QTest::newRow("a number") << std::optional<QString>(QStringLiteral("48213")) << 48213 << Ready;
        QTest::newRow("spaces around it") << std::optional<QString>(QStringLiteral(" 17 ")) << 17 << Ready;
        QTest::newRow("the same game again") << std::optional<QString>() << 0 << QString();
        QTest::newRow("empty") << std::optional<QString>(QString()) << 0 << pleaseANumber;
        QTest::newRow("letters") << std::optional<QString>(QStringLiteral("zwölf")) << 0 << pleaseANumber;
        QTest::newRow("0") << std::optional<QString>(QStringLiteral("0")) << 0 << pleaseANumber;
        QTest::newRow("1000000") << std::optional<QString>(QStringLiteral("1000000")) << 0 << pleaseANumber;
    }

    void chooseGame()
    {
        QFETCH(std::optional<QString>, reply);
        QFETCH(int, game);
        QFETCH(QString, says);
        Flow flow;
        flow.play(QStringLiteral("5555 ok 1111"));
        const int running = flow.game.gameNumber();
        flow.journal.clear();
        flow.dialogs.promptReplies = {reply};
        QSignalSpy abandoned(&flow.game, &GameModel::abandoned);
        flow.flow.chooseGame();
        QStringList journal {QStringLiteral("prompt: Spiel Nummer | Welches Spiel? (1 bis 999999) | %1").arg(running)};
        if (!says.isEmpty())
            journal << says;
        QCOMPARE(flow.journal, journal);
        QCOMPARE(flow.game.gameNumber(), game ? game : running);
        QCOMPARE(flow.game.code(1), game ? codeOfGame(game)[0] : flow.game.code(1));
        // A new game by number leaves the running one as "Neues Spiel" does.
        QCOMPARE(abandoned.size(), game ? 1 : 0);
        QCOMPARE(flow.game.rowCounter(), game ? 1 : 2);
        QCOMPARE(flow.game.guess(2, 1), game ? Colour::None : Colour::Red);
    }

    // Two players on the same day get the same puzzle, whatever they played before.
    void dailyPuzzleIsTheDaysGame()
    {
        Flow first;
        Flow second({5, 5, 5, 5});
        second.play(QStringLiteral("new 1234 ok"));
        for (Flow* flow : {&first, &second}) {
            flow->journal.clear();
            flow->flow.dailyPuzzle();
            QCOMPARE(flow->journal, QStringList {Ready});
            QCOMPARE(flow->game.dailyPuzzle(), 349);
            QCOMPARE(flow->game.gameNumber(), gameOfDailyPuzzle(349));
        }
        first.clock.day = first.clock.day.addDays(1);
        first.flow.dailyPuzzle();
        QCOMPARE(first.game.dailyPuzzle(), 350);
    }

    // The result goes to the clipboard only once the game is decided, and tells no colour of the code.
    void copyResult()
    {
        Flow flow;
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        flow.journal.clear();
        flow.flow.copyResult();
        QCOMPARE(flow.journal, QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));

        flow.play(QStringLiteral("5555 ok 2143 ok 1234 ok"));
        flow.journal.clear();
        flow.flow.copyResult();
        QCOMPARE(flow.journal, QStringList {QStringLiteral("message: Ergebnis kopiert.")});
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Tupfolino Spiel %1 – 3/9\n🟥🟥🟥🟥\n🟨🟨🟨🟨\n🟩🟩🟩🟩")
                     .arg(flow.game.gameNumber()));
    }

    // A circle dragged onto another of the active row gives its colour with the click; elsewhere nothing happens.
    void copyGuess()
    {
        Flow flow;
        flow.play(QStringLiteral("5555 ok"));
        flow.flow.chooseColour(2);
        flow.flow.paint(2, 1);
        flow.journal.clear();
        flow.flow.copyGuess(2, 1, 4);
        flow.flow.copyGuess(1, 1, 2);
        QCOMPARE(flow.journal, QStringList {Click});
        QCOMPARE(flow.game.guess(2, 4), Colour::Blue);
        QCOMPARE(flow.game.guess(1, 2), Colour::Fuchsia);
    }
};

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
