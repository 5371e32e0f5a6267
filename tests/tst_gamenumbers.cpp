/*
 * Checks the game-number helpers: the fixed code of each game number, an even spread of codes over
 * all games, the daily puzzle number of a date and the game that puzzle plays, parsing of a typed
 * game number, and the text of a shared result. Each data-driven check pairs a _data slot, which
 * adds named rows, with a slot that fetches those columns by the same names and types. A mismatch
 * between the two makes QFETCH fail at run time.
 */
#include "GameNumbers.h"

#include <QTest>

#include <map>

// These declarations let QTest::addColumn and QFETCH carry std::optional<int> and SharedResult as
// column types.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(SharedResult)

class TestGameNumbers : public QObject {
    Q_OBJECT
private slots:
    // Friends compare games by number across machines and versions: these codes must never change.
    void codesOfGamesNeverChange_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Code>("code");
        QTest::newRow("1") << 1 << Code {Colour::Red, Colour::Fuchsia, Colour::Yellow, Colour::Lime};
        QTest::newRow("2") << 2 << Code {Colour::Lime, Colour::Red, Colour::Blue, Colour::Red};
        QTest::newRow("625") << 625 << Code {Colour::Fuchsia, Colour::Blue, Colour::Yellow, Colour::Yellow};
        QTest::newRow("48213") << 48213 << Code {Colour::Blue, Colour::Blue, Colour::Blue, Colour::Fuchsia};
        QTest::newRow("500000") << 500000 << Code {Colour::Red, Colour::Lime, Colour::Yellow, Colour::Fuchsia};
        QTest::newRow("999999") << 999999 << Code {Colour::Red, Colour::Lime, Colour::Blue, Colour::Yellow};
    }

    void codesOfGamesNeverChange()
    {
        // The names and types fetched here must match the columns added in
        // codesOfGamesNeverChange_data.
        QFETCH(int, number);
        QFETCH(Code, code);
        QCOMPARE(codeOfGame(number), code);
    }

    // Every one of the 625 codes is some game's, and none is much likelier than another.
    void codesAreSpreadEvenly()
    {
        // std::map needs an ordering on Code and counts how many game numbers fall on each code.
        std::map<Code, int> games;
        for (int number = FirstGameNumber; number <= LastGameNumber; ++number)
            ++games[codeOfGame(number)];
        QCOMPARE(games.size(), std::size_t(625));
        // This bound assumes numbering starts at 1. If LastGameNumber were 1000000, each code
        // would expect 1600 games and every count would have to lie strictly between 1440 and
        // 1760.
        const double expected = double(LastGameNumber) / 625;
        for (const auto& [code, count] : games)
            QVERIFY2(count > expected * 0.9 && count < expected * 1.1, qPrintable(QString::number(count)));
    }

    void dailyPuzzleOfADay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("puzzle");
        // Puzzles count days from the first one, leap days included. For 2028-02-29: 365 days in
        // 2026, 365 in 2027, then 31 for January and 29 for February, giving 790.
        QTest::newRow("the first") << QDate(2026, 1, 1) << 1;
        QTest::newRow("2026-12-15") << QDate(2026, 12, 15) << 349;
        QTest::newRow("the year's last day") << QDate(2026, 12, 31) << 365;
        QTest::newRow("the next year's first") << QDate(2027, 1, 1) << 366;
        QTest::newRow("a leap day") << QDate(2028, 2, 29) << 790;
        QTest::newRow("the day after it") << QDate(2028, 3, 1) << 791;
        // Days before the first puzzle, even a clock reset to 1970, still give puzzle 1 and never
        // zero or a negative number.
        QTest::newRow("the day before the first") << QDate(2025, 12, 31) << 1;
        QTest::newRow("a clock at 1970") << QDate(1970, 1, 1) << 1;
    }

    void dailyPuzzleOfADay()
    {
        QFETCH(QDate, day);
        QFETCH(int, puzzle);
        QCOMPARE(dailyPuzzleOf(day), puzzle);
    }

    // Everyone plays the same game on the same day, and the games of days in a row look unrelated.
    void gamesOfDailyPuzzlesNeverChange()
    {
        // Two fixed values pin the day-to-game mapping. The loop then checks 3000 puzzles for
        // range and requires each puzzle's game to differ from the next one's.
        QCOMPARE(gameOfDailyPuzzle(1), 146060);
        QCOMPARE(gameOfDailyPuzzle(349), 106708);
        for (int puzzle = 1; puzzle <= 3000; ++puzzle) {
            const int game = gameOfDailyPuzzle(puzzle);
            QVERIFY(game >= FirstGameNumber && game <= LastGameNumber);
            QVERIFY(game != gameOfDailyPuzzle(puzzle + 1));
        }
    }

    void parseGameNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("number");
        // Accepted input is plain ASCII digits with surrounding spaces trimmed, inside the game
        // range. Signs, inner spaces, fractions, zero, 1000000 and other scripts' digits all give
        // an empty optional.
        QTest::newRow("one") << QStringLiteral("1") << std::optional<int>(1);
        QTest::newRow("the last") << QStringLiteral("999999") << std::optional<int>(999999);
        QTest::newRow("spaces around") << QStringLiteral("  48213 ") << std::optional<int>(48213);
        QTest::newRow("leading zeros") << QStringLiteral("007") << std::optional<int>(7);
        QTest::newRow("empty") << QString() << std::optional<int>();
        QTest::newRow("only spaces") << QStringLiteral("   ") << std::optional<int>();
        QTest::newRow("letters") << QStringLiteral("abc") << std::optional<int>();
        QTest::newRow("digits and letters") << QStringLiteral("12a") << std::optional<int>();
        QTest::newRow("a space inside") << QStringLiteral("4 2") << std::optional<int>();
        QTest::newRow("zero") << QStringLiteral("0") << std::optional<int>();
        QTest::newRow("one past the last") << QStringLiteral("1000000") << std::optional<int>();
        QTest::newRow("signed") << QStringLiteral("+5") << std::optional<int>();
        QTest::newRow("negative") << QStringLiteral("-5") << std::optional<int>();
        QTest::newRow("another script's digits") << QStringLiteral("٤٢") << std::optional<int>();
        QTest::newRow("a fraction") << QStringLiteral("4.2") << std::optional<int>();
    }

    void parseGameNumber()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, number);
        // The leading :: reaches the free function, which the slot of the same name would
        // otherwise hide. The same applies to shareText.
        QCOMPARE(::parseGameNumber(text), number);
    }

    // Nothing in a shared result tells a colour of the code: only how many verdicts of each kind a row earned.
    void shareText_data()
    {
        QTest::addColumn<SharedResult>("result");
        QTest::addColumn<QString>("text");
        // Rows show counts, not positions. For example, twoRight {X, P, M, P} prints as two green
        // squares, then one yellow, then one red.
        constexpr Verdict P = Verdict::RightPlace, M = Verdict::WrongPlace, X = Verdict::WrongColour;
        const Verdicts twoRight {X, P, M, P};
        const Verdicts won {P, P, P, P};
        const Verdicts allWrong {X, X, X, X};
        // The fields run in this order: daily puzzle (0 means a plain numbered game), game number,
        // tries (0 prints X), hint, rows, then strict (adds *) and coach (adds "mit Denkhilfe").
        QTest::newRow("a won daily puzzle")
            << SharedResult {349, 4711, 3, false, {allWrong, twoRight, won}}
            << QStringLiteral(
                   "Tupfolino Tagesrätsel 349 – 3/9\n🟥🟥🟥🟥\n🟩🟩🟨🟥\n🟩🟩🟩🟩");
        QTest::newRow("a lost game") << SharedResult {0, 48213, 0, false, QList<Verdicts>(9, twoRight)}
                                     << QStringLiteral("Tupfolino Spiel 48213 – X/9")
                + QStringLiteral("\n🟩🟩🟨🟥").repeated(9);
        QTest::newRow("won with a hint")
            << SharedResult {0, 12, 9, true, {allWrong, won}}
            << QStringLiteral("Tupfolino Spiel 12 – 9/9 – mit Hinweis\n🟥🟥🟥🟥\n🟩🟩🟩🟩");
        QTest::newRow("strict, with a hint and the coach")
            << SharedResult {350, 4711, 3, true, {allWrong, twoRight, won}, true, true}
            << QStringLiteral("Tupfolino Tagesrätsel 350 – 3/9* – mit Hinweis – mit "
                              "Denkhilfe\n🟥🟥🟥🟥\n🟩🟩🟨🟥\n"
                              "🟩🟩🟩🟩");
        QTest::newRow("strict, lost") << SharedResult {0, 12, 0, false, {allWrong}, true, false}
                                      << QStringLiteral("Tupfolino Spiel 12 – X/9*\n🟥🟥🟥🟥");
        QTest::newRow("with the coach") << SharedResult {0, 12, 1, false, {won}, false, true}
                                        << QStringLiteral(
                                               "Tupfolino Spiel 12 – 1/9 – mit Denkhilfe\n🟩🟩🟩🟩");
    }

    void shareText()
    {
        QFETCH(SharedResult, result);
        QFETCH(QString, text);
        QCOMPARE(::shareText(result), text);
    }
};

// A GUI-less main is enough because nothing here needs a window. The moc include supplies the
// Q_OBJECT code of a class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestGameNumbers)
#include "tst_gamenumbers.moc"
