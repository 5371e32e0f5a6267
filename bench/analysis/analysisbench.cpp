// Times each question the coach asks of the analysis, on the positions where it has the most codes to go through,
// and prints the median of many calls in milliseconds. The coach asks them all for the row a player is painting,
// so each must stay far below a frame's time: 10 ms is the limit.

#include "CodeAnalysis.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Calls = 101;
constexpr double LimitMs = 10.0;

// Whatever a timed call returns goes here, so that the compiler cannot leave the call out.
volatile long long sink = 0;

template <typename Call>
double millisecondsOf(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    sink = sink + static_cast<long long>(call());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <typename Call>
double medianMs(Call call)
{
    std::vector<double> times;
    for (int i = 0; i < Calls; ++i)
        times.push_back(millisecondsOf(call));
    std::ranges::nth_element(times, times.begin() + Calls / 2);
    return times[Calls / 2];
}

bool report(const char* what, double ms)
{
    std::printf("  %-28s %9.4f ms%s\n", what, ms, ms <= LimitMs ? "" : "  over the limit");
    return ms <= LimitMs;
}

struct Position {
    std::string name;
    Clues clues;
};

constexpr Colour R = Colour::Red;

} // namespace

int main()
{
    std::printf("Medians of %d calls; the limit is %.0f ms a call.\n\n", Calls, LimitMs);
    bool withinLimit = true;

    // The first question builds the table of scores that every later one looks up.
    withinLimit &= report("first call, table built", millisecondsOf([] { return bestWorstCase(possibleCodes({})); }));

    // Red ×4 with nothing right leaves the most codes any one row can leave; the same row on every row of the board
    // before the last leaves the most work for the rules.
    const CheckedRow noRed {1, {R, R, R, R}, {0, 0}};
    Clues sameRowEightTimes;
    for (int row = 1; row <= 8; ++row) {
        sameRowEightTimes.rows.push_back(noRed);
        sameRowEightTimes.rows.back().row = row;
    }
    const std::vector<Position> positions {
        {"empty board", {}},
        {"after one row (red ×4, 0+0)", {{noRed}, {}}},
        {"after eight such rows", sameRowEightTimes},
    };
    for (const Position& position : positions) {
        const std::vector<Code> possible = possibleCodes(position.clues);
        const Code guess = allCodes()[CodeCount / 2];
        std::printf("\n%s: %zu codes possible\n", position.name.c_str(), possible.size());
        withinLimit &= report("possibleCodes", medianMs([&] { return possibleCodes(position.clues).size(); }));
        withinLimit &=
            report("contradiction", medianMs([&] { return contradiction(guess, position.clues).has_value(); }));
        withinLimit &= report("worstCase", medianMs([&] { return worstCase(guess, possible); }));
        withinLimit &= report("bestWorstCase", medianMs([&] { return bestWorstCase(possible); }));
        withinLimit &= report("bestGuess", medianMs([&] { return bestGuess(possible)[0]; }));
    }
    return withinLimit ? 0 : 1;
}
