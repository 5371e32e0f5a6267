#pragma once

#include "Clock.h"

// A calendar that shows the day a test sets.
class FixedClock : public Clock {
public:
    QDate day {2026, 12, 15};

    QDate today() const override { return day; }
};
