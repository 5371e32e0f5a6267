#pragma once

#include "GameNumbers.h"
#include "Random.h"

#include <QList>

#include <algorithm>
#include <random>

// Deals the numbers a test queued, then goes on from a fixed seed, so every run draws alike.
class ScriptedRandom : public RandomSource {
public:
    QList<int> numbers;
    int randomizeCalls = 0;

    // The number of the first game whose code is the given palette numbers, 1 red to 5 fuchsia.
    static int gameWithCode(const QList<int>& code)
    {
        Code wanted;
        std::ranges::transform(code, wanted.begin(), paletteColour);
        int number = FirstGameNumber;
        while (codeOfGame(number) != wanted)
            ++number;
        return number;
    }

    // The next game drawn at random gets this code.
    void queueCode(const QList<int>& code) { numbers << gameWithCode(code) - FirstGameNumber; }

    void randomize() override { ++randomizeCalls; }

    int random(int range) override
    {
        if (!numbers.isEmpty())
            return numbers.takeFirst();
        return std::uniform_int_distribution<int>(0, range - 1)(engine_);
    }

private:
    std::mt19937 engine_ {20261215};
};
