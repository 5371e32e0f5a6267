/*
 * Turns game numbers, typed text and calendar days into games, and a decided game's result into
 * text to share. codeOfGame and gameOfDailyPuzzle both scramble their input with splitMix64 under
 * different fixed salts and reduce the result by a modulo, so the same input gives the same output
 * everywhere. dailyPuzzleOf counts days from the first daily puzzle. gameOfDailyPuzzle then maps
 * that count onto the range newGame accepts.
 */
#include "GameNumbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint64_t GameSalt = 0x54757066'6F6C696EULL;
constexpr std::uint64_t DailySalt = 0x54616765'73726174ULL;
// Five colours at each of four positions: 5 × 5 × 5 × 5 = 625.
constexpr int CodeCount = 625;

// SplitMix64's output function: every bit of the input reaches every bit of the result.
std::uint64_t splitMix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

const QDate FirstDailyPuzzle(2026, 1, 1);

} // namespace

Code codeOfGame(int number)
{
    // The modulo leaves 0 to 624, whose base-5 digits fill the positions lowest first: index 7
    // gives 7 % 5 + 1 = 3, yellow, then 1 % 5 + 1 = 2, blue, then red and red.
    int index = int(splitMix64(std::uint64_t(number) ^ GameSalt) % CodeCount);
    Code code;
    for (Colour& colour : code) {
        colour = paletteColour(index % PaletteSize + 1);
        index /= PaletteSize;
    }
    return code;
}

std::optional<int> parseGameNumber(const QString& text)
{
    const QString digits = text.trimmed();
    // Six digits at most keep toInt within range, and any sign, inner space or other non-digit is
    // refused before parsing.
    if (digits.isEmpty() || digits.size() > 6 || !std::ranges::all_of(digits, [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    // isDigit() takes other scripts' digits too; only 0 to 9 make a game number.
    bool ok = false;
    const int number = digits.toInt(&ok);
    // Besides a failed conversion, "0" or "000" passes the digit checks but falls below
    // FirstGameNumber.
    if (!ok || number < FirstGameNumber || number > LastGameNumber)
        return std::nullopt;
    return number;
}

int dailyPuzzleOf(const QDate& day)
{
    // A day before the first puzzle gives a negative count, clamped to 0, so puzzle 1; the day
    // after the first gives 1 + 1 = 2.
    return int(std::max<qint64>(FirstDailyPuzzle.daysTo(day), 0)) + 1;
}

int gameOfDailyPuzzle(int puzzle)
{
    // The modulo gives 0 to LastGameNumber − 1, shifted up by FirstGameNumber into the range
    // newGame accepts.
    return int(splitMix64(std::uint64_t(puzzle) ^ DailySalt) % LastGameNumber) + FirstGameNumber;
}

QString shareText(const SharedResult& result)
{
    // A nonzero puzzle names the daily puzzle; otherwise the game number is named.
    QString text = result.puzzle
        ? QCoreApplication::translate("SharedResult", "Tupfolino Tagesrätsel %1").arg(result.puzzle)
        : QCoreApplication::translate("SharedResult", "Tupfolino Spiel %1").arg(result.game);
    // A winningRow of 0 shows as X, so a lost game reads X over RowCount.
    text += QStringLiteral(" – %1/%2")
                .arg(result.winningRow ? QString::number(result.winningRow) : QStringLiteral("X"))
                .arg(RowCount);
    if (result.strict)
        text += u'*';
    if (result.hintBought)
        text += QCoreApplication::translate("SharedResult", " – mit Hinweis");
    if (result.coached)
        text += QCoreApplication::translate("SharedResult", " – mit Denkhilfe");
    for (const Verdicts& verdicts : result.checkedRows) {
        text += u'\n';
        // Squares are grouped by verdict, not by position: a row with two lime, one yellow and one
        // wrong colour gives 🟩🟩🟨🟥. Verdict::None is counted by none of the three.
        for (const auto& [verdict, square] : {std::pair {Verdict::RightPlace, QStringLiteral("🟩")},
                                              std::pair {Verdict::WrongPlace, QStringLiteral("🟨")},
                                              std::pair {Verdict::WrongColour, QStringLiteral("🟥")}})
            text += square.repeated(std::ranges::count(verdicts, verdict));
    }
    return text;
}
