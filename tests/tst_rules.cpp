/*
 * Checks how judgeRow marks a guessed row against the secret code, and that every colour and
 * verdict has a distinct name and symbol. The table rows focus on repeated colours: each circle of
 * the code can be claimed once, exact places first, then wrong places from left to right.
 * One-letter constants stand for the colours and verdicts, so each row reads like a board.
 */
#include "Rules.h"
#include "Symbols.h"

#include <QSet>
#include <QTest>

#include <algorithm>

// Registers Code and Verdicts as metatypes so they can be used as test-data columns.
Q_DECLARE_METATYPE(Code)
Q_DECLARE_METATYPE(Verdicts)

namespace {

// W is Colour::None, the empty hole.
constexpr Colour R = Colour::Red, B = Colour::Blue, Y = Colour::Yellow, L = Colour::Lime, F = Colour::Fuchsia,
                 W = Colour::None;
// Verdicts: the right place, the wrong place, the wrong colour.
constexpr Verdict P = Verdict::RightPlace, M = Verdict::WrongPlace, X = Verdict::WrongColour;

} // namespace

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void judgeRow_data()
    {
        QTest::addColumn<Code>("code");
        QTest::addColumn<Code>("guess");
        QTest::addColumn<Verdicts>("verdict");
        QTest::newRow("all right") << Code {R, B, Y, L} << Code {R, B, Y, L} << Verdicts {P, P, P, P};
        QTest::newRow("all swapped") << Code {R, B, Y, L} << Code {B, R, L, Y} << Verdicts {M, M, M, M};
        QTest::newRow("one right, rest absent") << Code {R, B, Y, L} << Code {R, F, F, F} << Verdicts {P, X, X, X};
        QTest::newRow("nothing") << Code {R, B, Y, L} << Code {F, F, F, F} << Verdicts {X, X, X, X};
        // The empty holes are marked X, the B in place gets P, and the final R finds the code's
        // unclaimed R at the front, giving M.
        QTest::newRow("white never matches") << Code {R, B, Y, L} << Code {W, B, W, R} << Verdicts {X, P, X, M};
        QTest::newRow("pairs swapped") << Code {R, R, B, B} << Code {B, B, R, R} << Verdicts {M, M, M, M};
        // One red in the code can pay for only one of the guess's three reds.
        QTest::newRow("one colour repeated in guess")
            << Code {R, B, B, B} << Code {B, R, R, R} << Verdicts {M, M, X, X};
        // A circle already in place must not also claim the same colour elsewhere.
        QTest::newRow("exact match not counted twice")
            << Code {R, B, R, Y} << Code {R, R, F, F} << Verdicts {P, M, X, X};
        // The two exact reds claim both of the code's reds, so the third R in the guess is X.
        QTest::newRow("exact matches use up their colour")
            << Code {R, R, B, B} << Code {R, R, R, F} << Verdicts {P, P, X, X};
        // The exact F at the third place is settled first, so the guess's other Fs find no F left;
        // the leading R takes an unclaimed R of the code.
        QTest::newRow("yellow before later exact") << Code {B, R, F, R} << Code {R, F, F, F} << Verdicts {M, X, P, X};
    }

    void judgeRow()
    {
        QFETCH(Code, code);
        QFETCH(Code, guess);
        QFETCH(Verdicts, verdict);
        // The guess comes first and the code second; each verdict stands at the place of the guess
        // circle it judges.
        QCOMPARE(::judgeRow(guess, code), verdict);
    }

    // A player who cannot tell two colours apart must still tell their names and symbols apart.
    void everyColourAndVerdictHasANameAndSymbolOfItsOwn()
    {
        // Colour::None is left out here; its name is checked separately at the end.
        const QList<Colour> colours {R, B, Y, L, F};
        QSet<QString> names;
        QSet<Symbol> symbols;
        for (Colour colour : colours) {
            names << colourName(colour);
            symbols << colourSymbol(colour);
        }
        QCOMPARE(names.size(), colours.size());
        QCOMPARE(symbols.size(), colours.size());
        QVERIFY(!symbols.contains(Symbol::None));

        const QList<Verdict> verdicts {P, M, X};
        names.clear();
        symbols.clear();
        for (Verdict verdict : verdicts) {
            names << verdictName(verdict);
            symbols << verdictSymbol(verdict);
        }
        QCOMPARE(names.size(), verdicts.size());
        QCOMPARE(symbols.size(), verdicts.size());
        QVERIFY(!symbols.contains(Symbol::None));
        // Verdict::None and Colour::None share the same name, which lies outside the distinctness
        // checks above.
        QCOMPARE(verdictName(Verdict::None), QStringLiteral("leer"));
        QCOMPARE(colourName(W), QStringLiteral("leer"));
    }
};

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
