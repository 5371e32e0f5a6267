#pragma once

class Dialogs;
class RandomSource;
class SoundPlayer;

// What the windows need from outside: the program passes the real services, tests pass doubles.
struct GameServices {
    Dialogs& dialogs;
    SoundPlayer& sound;
    RandomSource& random;
};

// Creates the five windows in start-up order (board, about, help, hint, high scores) and sets the
// program-wide references to them. They live as long as this object; only the board is shown.
class GameWindows {
public:
    explicit GameWindows(const GameServices& services);
    ~GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;
};
