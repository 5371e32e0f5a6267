#include "CodeAnalysis.h"
#include "Rules.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <map>

Q_DECLARE_METATYPE(Clues)
Q_DECLARE_METATYPE(Code)

namespace {

constexpr Colour N = Colour::None, R = Colour::Red, B = Colour::Blue, Y = Colour::Yellow, L = Colour::Lime,
                 F = Colour::Fuchsia;

bool holds(const std::vector<Code>& codes, const Code& code)
{
    return std::ranges::find(codes, code) != codes.end();
}

QString nameOf(const Code& code)
{
    QString name;
    for (Colour colour : code)
        name += QString::number(paletteIndex(colour));
    return name;
}

QString describe(const std::optional<Contradiction>& why)
{
    if (!why)
        return QStringLiteral("can be the code");
    if (const auto* row = std::get_if<RowContradiction>(&*why)) {
        return QStringLiteral("row %1 would have scored %2+%3, not %4+%5")
            .arg(row->row)
            .arg(row->wouldHaveScored.rightPlace)
            .arg(row->wouldHaveScored.wrongPlace)
            .arg(row->scored.rightPlace)
            .arg(row->scored.wrongPlace);
    }
    const auto& hint = std::get<HintContradiction>(*why);
    return QStringLiteral("position %1 is colour %2").arg(hint.position).arg(paletteIndex(hint.revealed));
}

// Red, red, yellow, yellow without a box right, then blue four times with three in place.
const Clues FirstRow {{{1, {R, R, Y, Y}, {0, 0}}}, {}};
const Clues TwoRows {{{1, {R, R, Y, Y}, {0, 0}}, {2, {B, B, B, B}, {3, 0}}}, {}};

Clues withRevealed(Clues clues, const Code& revealed)
{
    clues.revealed = revealed;
    return clues;
}

int bruteForceWorstCase(const Code& guess, const std::vector<Code>& possible)
{
    std::map<std::pair<int, int>, int> left;
    int worst = 0;
    for (const Code& code : possible) {
        const Score score = scoreOf(guess, code);
        worst = std::max(worst, ++left[{score.rightPlace, score.wrongPlace}]);
    }
    return worst;
}

// The row in which a player who always plays next(the codes still possible) finds the secret; RowCount + 1 if never.
template <typename Next>
int rowFound(const Code& secret, Next next)
{
    Clues clues;
    for (int row = 1; row <= RowCount; ++row) {
        const Code guess = next(possibleCodes(clues));
        const Score score = scoreOf(guess, secret);
        if (score.rightPlace == CodeLength)
            return row;
        clues.rows.push_back({row, guess, score});
    }
    return RowCount + 1;
}

} // namespace

class TestAnalysis : public QObject {
    Q_OBJECT
private slots:
    // The coach must judge rows exactly as the board does, unpainted circles included, or it would call a row
    // impossible that the board could still have scored so.
    void scoreOfCountsAsTheBoardJudges()
    {
        constexpr int Choices = PaletteSize + 1;
        for (int index = 0; index < Choices * Choices * Choices * Choices; ++index) {
            Code guess;
            for (int k = 0, rest = index; k < CodeLength; ++k, rest /= Choices)
                guess[k] = static_cast<Colour>(rest % Choices);
            for (const Code& secret : allCodes()) {
                const Verdicts verdict = judgeRow(guess, secret);
                const Score score = scoreOf(guess, secret);
                if (score.rightPlace != std::ranges::count(verdict, Verdict::RightPlace)
                    || score.wrongPlace != std::ranges::count(verdict, Verdict::WrongPlace))
                    QFAIL(qPrintable(nameOf(guess) + QStringLiteral(" against ") + nameOf(secret)));
            }
        }
    }

    void allCodesAreEveryCodeOnce()
    {
        QSet<QString> names;
        for (const Code& code : allCodes()) {
            QVERIFY(std::ranges::find(code, Colour::None) == code.end());
            names << nameOf(code);
        }
        QCOMPARE(names.size(), CodeCount);
        QCOMPARE(allCodes().front(), (Code {R, R, R, R}));
        QCOMPARE(allCodes()[1], (Code {R, R, R, B}));
        QCOMPARE(allCodes().back(), (Code {F, F, F, F}));
    }

    void possibleCodes_data()
    {
        QTest::addColumn<Clues>("clues");
        QTest::addColumn<int>("count");
        QTest::newRow("empty board") << Clues {} << CodeCount;
        // Blue, lime and fuchsia are left for every position.
        QTest::newRow("no red, no yellow") << FirstRow << 81;
        // Three blues and one lime or fuchsia in any of four places.
        QTest::newRow("then three blues") << TwoRows << 8;
        QTest::newRow("then a hint off the blues") << withRevealed(TwoRows, {N, N, N, F}) << 1;
        QTest::newRow("then a hint on a blue") << withRevealed(TwoRows, {N, B, N, N}) << 6;
        QTest::newRow("a hint alone") << withRevealed({}, {N, N, F, N}) << 125;
        QTest::newRow("two hints alone") << withRevealed({}, {R, N, N, L}) << 25;
        QTest::newRow("a hint against the rows") << withRevealed(TwoRows, {Y, N, N, N}) << 0;
        QTest::newRow("rows against each other")
            << Clues {{{1, {R, R, R, R}, {0, 0}}, {2, {R, R, R, R}, {1, 0}}}, {}} << 0;
        // A skipped row leaves a gap in the numbers, which changes nothing.
        QTest::newRow("a row skipped") << Clues {{{1, {R, R, Y, Y}, {0, 0}}, {8, {B, B, B, B}, {3, 0}}}, {}} << 8;
        // Red in place at position 1, so any of 125 codes behind it.
        QTest::newRow("unpainted circles, one in place") << Clues {{{1, {R, N, N, N}, {1, 0}}}, {}} << 125;
        // No red at position 1 (4 colours), and at least one red among the other three (125 - 64).
        QTest::newRow("unpainted circles, one elsewhere") << Clues {{{1, {R, N, N, N}, {0, 1}}}, {}} << 4 * 61;
    }

    void possibleCodes()
    {
        QFETCH(Clues, clues);
        QFETCH(int, count);
        const std::vector<Code> possible = ::possibleCodes(clues);
        QCOMPARE(int(possible.size()), count);
        QVERIFY(std::ranges::is_sorted(possible));
        // The set and the reason a row is refused are worked out apart; a code is in the one exactly when the other
        // has nothing against it.
        for (const Code& code : allCodes())
            QVERIFY2(holds(possible, code) == !::contradiction(code, clues), qPrintable(nameOf(code)));
    }

    void contradiction_data()
    {
        QTest::addColumn<Clues>("clues");
        QTest::addColumn<Code>("guess");
        QTest::addColumn<QString>("why");
        QTest::newRow("fits") << FirstRow << Code {B, B, B, B} << QStringLiteral("can be the code");
        QTest::newRow("a red in place") << FirstRow << Code {R, B, B, B}
                                        << QStringLiteral("row 1 would have scored 1+0, not 0+0");
        QTest::newRow("only the later row")
            << TwoRows << Code {L, L, L, L} << QStringLiteral("row 2 would have scored 0+0, not 3+0");
        // Listed out of order and both broken: the player is told of the earlier row.
        QTest::newRow("the lowest-numbered row")
            << Clues {{{4, {B, B, B, B}, {3, 0}}, {1, {R, R, Y, Y}, {0, 0}}}, {}} << Code {Y, R, R, R}
            << QStringLiteral("row 1 would have scored 1+2, not 0+0");
        QTest::newRow("fits the rows, not the hint")
            << withRevealed(TwoRows, {N, N, N, F}) << Code {B, B, B, L} << QStringLiteral("position 4 is colour 5");
        QTest::newRow("a row before a hint") << withRevealed(TwoRows, {B, N, N, N}) << Code {L, L, L, L}
                                             << QStringLiteral("row 2 would have scored 0+0, not 3+0");
        QTest::newRow("the first hint missed")
            << withRevealed({}, {N, B, N, F}) << Code {R, R, R, R} << QStringLiteral("position 2 is colour 2");
        QTest::newRow("fits rows and hint")
            << withRevealed(TwoRows, {N, N, N, F}) << Code {B, B, B, F} << QStringLiteral("can be the code");
    }

    void contradiction()
    {
        QFETCH(Clues, clues);
        QFETCH(Code, guess);
        QFETCH(QString, why);
        QCOMPARE(describe(::contradiction(guess, clues)), why);
    }

    void worstCases_data()
    {
        QTest::addColumn<Clues>("clues");
        QTest::newRow("empty board") << Clues {};
        QTest::newRow("no red, no yellow") << FirstRow;
        QTest::newRow("then three blues") << TwoRows;
        QTest::newRow("a hint") << withRevealed(FirstRow, {N, L, N, N});
        // Any row leaves one code at worst, but only that code can win at once.
        QTest::newRow("one code left") << withRevealed(TwoRows, {N, N, N, F});
        QTest::newRow("nothing possible") << withRevealed(TwoRows, {Y, N, N, N});
    }

    // Every guess against a plain count, and the best row by the rule its documentation gives: the smallest worst
    // case, then a code that can still be the one, then the first in order.
    void worstCases()
    {
        QFETCH(Clues, clues);
        const std::vector<Code> possible = ::possibleCodes(clues);
        int best = CodeCount + 1;
        std::vector<Code> bestCodes;
        for (const Code& guess : allCodes()) {
            const int worst = bruteForceWorstCase(guess, possible);
            QCOMPARE(::worstCase(guess, possible), worst);
            if (worst < best)
                bestCodes.clear();
            best = std::min(best, worst);
            if (worst == best)
                bestCodes.push_back(guess);
        }
        QCOMPARE(bestWorstCase(possible), best);
        const auto firstPossible =
            std::ranges::find_if(bestCodes, [&possible](const Code& code) { return holds(possible, code); });
        QCOMPARE(bestGuess(possible), firstPossible != bestCodes.end() ? *firstPossible : bestCodes.front());
    }

    void bestRowsFindEveryCodeWithinFiveRows()
    {
        // The best row depends on the codes left alone, and many games leave the same ones.
        std::map<std::vector<Code>, Code> bestFor;
        for (const Code& secret : allCodes()) {
            const int row = rowFound(secret, [&bestFor](const std::vector<Code>& possible) {
                const auto [chosen, isNew] = bestFor.try_emplace(possible);
                if (isNew)
                    chosen->second = bestGuess(possible);
                return chosen->second;
            });
            QVERIFY2(row <= 5, qPrintable(nameOf(secret)));
        }
    }

    // A player who never plays a row that the board has already ruled out still finds every code in time.
    void possibleRowsFindEveryCodeWithinNineRows()
    {
        for (const Code& secret : allCodes()) {
            const int row = rowFound(secret, [](const std::vector<Code>& possible) { return possible.front(); });
            QVERIFY2(row <= RowCount, qPrintable(nameOf(secret)));
        }
    }
};

QTEST_APPLESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
