#pragma once

#include <chrono>
#include <random>

// Where a new game takes its random numbers from; tests put a known sequence in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds the generator afresh, as every new game does.
    virtual void randomize() = 0;
    // A number drawn uniformly from 0 to range - 1.
    virtual int random(int range) = 0;
};

class ClockRandom : public RandomSource {
public:
    void randomize() override
    {
        engine_.seed(std::mt19937::result_type(std::chrono::steady_clock::now().time_since_epoch().count()));
    }

    int random(int range) override { return std::uniform_int_distribution<int>(0, range - 1)(engine_); }

private:
    std::mt19937 engine_;
};
