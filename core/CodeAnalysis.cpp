#include "CodeAnalysis.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

// A score as one small number, so that the scores of a row can be counted in an array.
constexpr int ScoreSlots = (CodeLength + 1) * (CodeLength + 1);

constexpr int slotOf(Score score)
{
    return score.rightPlace * (CodeLength + 1) + score.wrongPlace;
}

constexpr std::array<Code, CodeCount> AllCodes = [] {
    std::array<Code, CodeCount> codes {};
    for (int index = 0; index < CodeCount; ++index) {
        int rest = index;
        for (int k = CodeLength - 1; k >= 0; --k) {
            codes[index][k] = paletteColour(rest % PaletteSize + 1);
            rest /= PaletteSize;
        }
    }
    return codes;
}();

// Where a full code stands in AllCodes.
int indexOf(const Code& code)
{
    int index = 0;
    for (Colour colour : code)
        index = index * PaletteSize + paletteIndex(colour) - 1;
    return index;
}

std::vector<int> indicesOf(const std::vector<Code>& codes)
{
    std::vector<int> indices;
    indices.reserve(codes.size());
    std::ranges::transform(codes, std::back_inserter(indices), indexOf);
    return indices;
}

// How many circles of each colour a code holds, by palette number; unpainted ones stand at 0, which no score reads.
using ColourCounts = std::array<int, PaletteSize + 1>;

ColourCounts coloursOf(const Code& code)
{
    ColourCounts counts {};
    for (Colour colour : code)
        ++counts[paletteIndex(colour)];
    return counts;
}

// A colour both codes hold counts as often as the one with fewer of it holds it; of these circles, those in their
// right place are lime and the others yellow, which is the usual count.
Score scoreOf(const Code& guess, const ColourCounts& guessColours, const Code& secret,
              const ColourCounts& secretColours)
{
    int rightPlace = 0;
    for (int k = 0; k < CodeLength; ++k)
        rightPlace += guess[k] == secret[k] ? 1 : 0;
    int common = 0;
    for (int colour = 1; colour <= PaletteSize; ++colour)
        common += std::min(guessColours[colour], secretColours[colour]);
    return {rightPlace, common - rightPlace};
}

// The score slot of every code played against every code, a row of CodeCount per guess: the best row is found by
// playing each of the codes against every code left, and looking a score up beats counting it afresh.
const std::vector<std::uint8_t>& scoreTable()
{
    static const std::vector<std::uint8_t> table = [] {
        std::array<ColourCounts, CodeCount> colours;
        std::ranges::transform(AllCodes, colours.begin(), coloursOf);
        std::vector<std::uint8_t> slots(static_cast<std::size_t>(CodeCount) * CodeCount);
        auto slot = slots.begin();
        for (int guess = 0; guess < CodeCount; ++guess) {
            for (int secret = 0; secret < CodeCount; ++secret)
                *slot++ = static_cast<std::uint8_t>(
                    slotOf(scoreOf(AllCodes[guess], colours[guess], AllCodes[secret], colours[secret])));
        }
        return slots;
    }();
    return table;
}

int worstCaseOf(int guess, const std::vector<int>& secrets)
{
    const std::uint8_t* scores = scoreTable().data() + static_cast<std::ptrdiff_t>(guess) * CodeCount;
    std::array<int, ScoreSlots> left {};
    for (int secret : secrets)
        ++left[scores[secret]];
    return *std::ranges::max_element(left);
}

bool missesRevealed(const Code& code, const Clues& clues, int k)
{
    return clues.revealed[k] != Colour::None && code[k] != clues.revealed[k];
}

} // namespace

Score scoreOf(const Code& guess, const Code& secret)
{
    return scoreOf(guess, coloursOf(guess), secret, coloursOf(secret));
}

const std::array<Code, CodeCount>& allCodes()
{
    return AllCodes;
}

std::vector<Code> possibleCodes(const Clues& clues)
{
    // Each clue narrows what the ones before it left, which is soon a few dozen codes.
    std::vector<Code> codes(AllCodes.begin(), AllCodes.end());
    for (int k = 0; k < CodeLength; ++k)
        std::erase_if(codes, [&clues, k](const Code& code) { return missesRevealed(code, clues, k); });
    for (const CheckedRow& row : clues.rows)
        std::erase_if(codes, [&row](const Code& code) { return scoreOf(row.guess, code) != row.score; });
    return codes;
}

std::optional<Contradiction> contradiction(const Code& guess, const Clues& clues)
{
    std::optional<RowContradiction> first;
    for (const CheckedRow& row : clues.rows) {
        const Score wouldHaveScored = scoreOf(row.guess, guess);
        if (wouldHaveScored != row.score && (!first || row.row < first->row))
            first = RowContradiction {row.row, wouldHaveScored, row.score};
    }
    if (first)
        return *first;
    for (int k = 0; k < CodeLength; ++k) {
        if (missesRevealed(guess, clues, k))
            return HintContradiction {k + 1, clues.revealed[k]};
    }
    return std::nullopt;
}

int worstCase(const Code& guess, const std::vector<Code>& possible)
{
    return worstCaseOf(indexOf(guess), indicesOf(possible));
}

int bestWorstCase(const std::vector<Code>& possible)
{
    return worstCase(bestGuess(possible), possible);
}

Code bestGuess(const std::vector<Code>& possible)
{
    const std::vector<int> secrets = indicesOf(possible);
    std::vector<bool> isPossible(CodeCount);
    for (int secret : secrets)
        isPossible[secret] = true;
    // Pairs sort by the worst case first; false, a possible code, sorts before true.
    int best = 0;
    std::pair bestKey {CodeCount + 1, true};
    for (int guess = 0; guess < CodeCount; ++guess) {
        const std::pair key {worstCaseOf(guess, secrets), !isPossible[guess]};
        if (key < bestKey) {
            best = guess;
            bestKey = key;
        }
    }
    return AllCodes[best];
}
