#pragma once

#include <QDate>

// Where the game learns the calendar day, for the daily puzzle; tests set the day themselves.
class Clock {
public:
    virtual ~Clock() = default;
    // The player's local date.
    virtual QDate today() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};
