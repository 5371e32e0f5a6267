#pragma once

#include "Random.h"

#include <QList>

#include <random>

// Deals the numbers a test queued, then goes on from a fixed seed, so every run draws alike.
class ScriptedRandom : public RandomSource {
public:
    QList<int> numbers;
    int randomizeCalls = 0;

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
