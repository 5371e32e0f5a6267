#include "GameError.h"
#include "GameFlow.h"
#include "GameModel.h"
#include "HighScoreList.h"

#include "RecordingSoundPlayer.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"
#include "TemporaryStore.h"

#include <QTest>

namespace {

using Answer = Dialogs::Answer;

const QString Click = QStringLiteral("sound sync: 2.wav");
const QString GoOn = QStringLiteral("message: OK. Es geht Weiter...");
const QString Ready = QStringLiteral("message: OK. Ich bin bereit. Du bist dran!");
const QString Won = QStringLiteral("message: Was??? Du hast tatsächlich gegen mmiicchh gewonnen!!!");
const QString Lost = QStringLiteral("message: Entschuligung (Sorry), du hast (was mir sseehhrr leit tut) verloren.");
const QString EntryQuestion =
    QStringLiteral("confirmation: Wollen Sie wirklich in die Highscoreliste eingetragen werden?");
const QString NamePrompt = QStringLiteral("prompt: Tupfolino | Bitte geben Sie ihren Namen ein. | inkognito");
const QString CopyQuestion = QStringLiteral(
    "confirmation: Sollen die oberen Kreise im Hauptfenster auch eingefärbt werden (es geht auch manuel)?");

QString checkQuestion(int row)
{
    return QStringLiteral("question:  Soll ich wirklich die Zeile %1 überprüfen? Du könnstest ja einen Fehler "
                          "haben(Was du vermutlich auch hast).")
        .arg(row);
}

// The game flow with the player's side played by doubles, and no window at all.
struct Flow {
    TemporaryStore store;
    QStringList journal;
    ScriptedDialogs dialogs {journal};
    RecordingSoundPlayer sound {journal};
    ScriptedRandom random;
    GameModel game {random};
    HighScoreList highScores;
    GameFlow flow {game, dialogs, sound, highScores};

    // The first game's code, palette numbers 1 to 5.
    explicit Flow(const QList<int>& code = {1, 2, 3, 4})
    {
        queue(code);
        flow.startUp();
    }

    void queue(const QList<int>& code)
    {
        for (int index : code)
            random.numbers << index - 1;
    }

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
            << wrongRowsUntil(3) + clicks()
                + QStringList {checkQuestion(3), QStringLiteral("sound async: 1.wav"), Won, EntryQuestion, NamePrompt}
            << GameOverRow;
        QTest::newRow("won, entry declined")
            << QStringLiteral("1234 ok") << QList<Answer> {Answer::Yes, Answer::No} << QStringList() << QString()
            << clicks() + QStringList {checkQuestion(1), QStringLiteral("sound async: 1.wav"), Won, EntryQuestion}
            << GameOverRow;
        QTest::newRow("lost") << wrongMovesUntil(10) << QList<Answer>() << QStringList() << QString()
                              << wrongRowsUntil(9) + clicks()
                + QStringList {checkQuestion(9), Lost, QStringLiteral("sound sync: 3.wav")}
                              << GameOverRow;
        QTest::newRow("check declined") << QStringLiteral("1234 ok") << QList<Answer> {Answer::No} << QStringList()
                                        << QString() << clicks() + QStringList {checkQuestion(1)} << 1;
        QTest::newRow("hint bought at seven, copied")
            << wrongMovesUntil(7) + QStringLiteral("h2") << QList<Answer>() << QStringList() << QString()
            << wrongRowsUntil(7) + QStringList {CopyQuestion} << 8;
        QTest::newRow("hint refused at six")
            << wrongMovesUntil(6) + QStringLiteral("h2") << QList<Answer>() << QStringList() << QString()
            << wrongRowsUntil(6)
                + QStringList {QStringLiteral("message: Die aktive Zeile liegt nicht im richtigen Bereich")}
            << 6;
        // The stored score is no number: the entry fails before it asks or writes, and the game stays won.
        QTest::newRow("won, entry failed")
            << QStringLiteral("1234 ok") << QList<Answer>() << QStringList {QStringLiteral("Anna}x")}
            << QStringLiteral("'x' ist kein gültiger Integerwert")
            << clicks() + QStringList {checkQuestion(1), QStringLiteral("sound async: 1.wav"), Won, EntryQuestion} << 2;
        QTest::newRow("new game mid-game") << QStringLiteral("5555 ok new") << QList<Answer>() << QStringList()
                                           << QString() << clicks() + QStringList {checkQuestion(1), GoOn, Ready} << 1;
        QTest::newRow("a check after the end")
            << QStringLiteral("1234 ok ok") << QList<Answer> {Answer::Yes, Answer::No} << QStringList() << QString()
            << clicks()
                + QStringList {checkQuestion(1), QStringLiteral("sound async: 1.wav"), Won, EntryQuestion,
                               QStringLiteral("message: Das Spiel ist vorbei. Wähle \"Neues Spiel\" im Menü "
                                              "\"Spiel\".")}
            << GameOverRow;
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
        QCOMPARE(failure, error);
        QCOMPARE(flow.journal, journal);
        QCOMPARE(flow.game.rowCounter(), counter);
        QCOMPARE(flow.game.entryFailed(), !error.isEmpty());
    }

    void firstGameIsSilentEveryLaterOneAnnounced()
    {
        Flow flow;
        flow.journal.clear();
        flow.play(QStringLiteral("new new"));
        QCOMPARE(flow.journal, (QStringList {Ready, Ready}));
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
        QCOMPARE(flow.game.guess(2, 4), clBlue);
        QCOMPARE(flow.game.guess(1, 2), clFuchsia);
    }
};

QTEST_GUILESS_MAIN(TestFlow)
#include "tst_flow.moc"
