#pragma once

#include "GameModel.h"
#include "HighScoreList.h"
#include "StatisticsStore.h"
#include "WindowOpener.h"

#include <memory>

class Dialogs;
class RandomSource;
class SoundPlayer;
class TForm1;
class THilf;
class TInfof;
class TStatistik;
class Topt;
class TTupfolino;

// What the windows need from outside: the program passes the real services, tests pass doubles.
struct GameServices {
    Dialogs& dialogs;
    SoundPlayer& sound;
    RandomSource& random;
};

// The game and the program's windows. The game, the high-score list and the statistics' store are made first
// and go last; the windows (board, about, help, hint, high scores, then statistics) are held under their names for
// as long as this object lives and destroyed in reverse order. Each is built when first needed, so that the player's
// first window is not kept waiting for windows nobody sees yet. The board and the hint window change the game and draw
// what it says has changed; the board opens the other windows through this object, so no window knows
// another's class.
class GameApplication : public WindowOpener {
public:
    explicit GameApplication(const GameServices& services);
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // The program's start-up: the about window goes on screen at once, the board is built behind it and shown,
    // and its start-up (start sound, first game, the about window as a modal window) runs as always.
    void start();

    void showAbout() override;
    void showHelp() override;
    void showHint() override;
    void showHighScores() override;
    void showStatistics() override;

    GameModel& game() { return game_; }

    TTupfolino& Tupfolino();
    TInfof& Infof();
    THilf& Hilf();
    Topt& opt();
    TForm1& Form1();
    TStatistik& Statistik();

private:
    GameServices services_;
    GameModel game_;
    HighScoreList highScores_;
    // Counts each game the model decides or abandons; what it could not write yet goes in when it goes.
    StatisticsStore statisticsStore_;
    std::unique_ptr<TTupfolino> board_;
    std::unique_ptr<TInfof> about_;
    std::unique_ptr<THilf> help_;
    std::unique_ptr<Topt> hint_;
    std::unique_ptr<TForm1> highScoresWindow_;
    std::unique_ptr<TStatistik> statistics_;
};
