#pragma once

#include "WindowOpener.h"

#include <memory>

class Dialogs;
class RandomSource;
class SoundPlayer;
class TForm1;
class THilf;
class TInfof;
class Topt;
class TTupfolino;

// What the windows need from outside: the program passes the real services, tests pass doubles.
struct GameServices {
    Dialogs& dialogs;
    SoundPlayer& sound;
    RandomSource& random;
};

// The program's five windows. They are created in start-up order, held under their names for as
// long as this object lives, and destroyed in reverse order; only the board is shown at first.
// The board opens the others through this object, and the hint window sees the board only
// through its narrow view, so no window knows another's class.
class GameApplication : public WindowOpener {
public:
    explicit GameApplication(const GameServices& services);
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    void showAbout() override;
    void showHelp() override;
    void showHint() override;
    void showHighScores() override;

private:
    Dialogs& dialogs_;

public:
    const std::unique_ptr<TTupfolino> Tupfolino;
    const std::unique_ptr<TInfof> Infof;
    const std::unique_ptr<THilf> Hilf;
    const std::unique_ptr<Topt> opt;
    const std::unique_ptr<TForm1> Form1;
};
