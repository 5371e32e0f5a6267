#pragma once

#include "GameModel.h"
#include "HighScoreList.h"
#include "WindowOpener.h"

#include <memory>

class Dialogs;
class RandomSource;
class SoundPlayer;
class TForm1;
class TStatistik;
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

// The game and the program's five windows. The game is made first and goes last; the windows are
// created in start-up order, held under their names for as long as this object lives, and destroyed
// in reverse order; only the board is shown at first. The board and the hint window change the
// game, and draw what it says has changed; the board opens the other windows through this object,
// so no window knows another's class. The high-score list is one too, for the entry and the window.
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
    void showStatistics() override;

    GameModel& game() { return game_; }

private:
    Dialogs& dialogs_;
    GameModel game_;
    HighScoreList highScores_;

public:
    const std::unique_ptr<TTupfolino> Tupfolino;
    const std::unique_ptr<TInfof> Infof;
    const std::unique_ptr<THilf> Hilf;
    const std::unique_ptr<Topt> opt;
    const std::unique_ptr<TForm1> Form1;
    // Added after the game's own five windows.
    const std::unique_ptr<TStatistik> Statistik;
};
