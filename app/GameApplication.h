#pragma once

#include "GameCommands.h"
#include "GameFlow.h"
#include "GameModel.h"
#include "HighScoreList.h"
#include "OptionsStore.h"
#include "Preferences.h"
#include "StatisticsStore.h"
#include "WindowOpener.h"
#include "WriteQueue.h"

#include <QTimer>

#include <memory>

class Clock;
class CoachWindow;
class Dialogs;
class RandomSource;
class SoundPlayer;
class TForm1;
class THilf;
class TInfof;
class TStatistik;
class Topt;
class TTupfolino;
class Translation;

// What the windows need from outside: the program passes the real services, tests pass doubles.
struct GameServices {
    Dialogs& dialogs;
    SoundPlayer& sound;
    RandomSource& random;
    const Clock& clock;
};

// What the program read before its application existed, handed on so that neither the store nor the translation is
// read twice: the player's choices as readOptions() found them, and the translation they make.
struct ReadBeforeStart {
    const Preferences& stored;
    std::unique_ptr<Translation> translation;
};

// The game and the program's windows. The stores' write queue, the game, the high-score list, the player's preferences
// and their store, the game flow and the statistics' store are made first and go last; the windows (board, about, help,
// hint, high scores, then statistics) are held under their names for as long as this object lives and destroyed in
// reverse order. Each is built when first needed, so that the player's first window is not kept waiting for windows
// nobody sees yet. The board and the hint window hand the player's intents to the flow and draw what the game says has
// changed; the board opens the other windows through this object, so no window knows another's class. This object keeps
// the preferences, shows the error of a choice the store does not take, speaks the player's language from the first
// window on, counts every game's end, and writes what the stores still hold at the program's end.
class GameApplication : public WindowOpener {
public:
    // Reads the player's choices and loads their translation, unless `read` holds them.
    explicit GameApplication(const GameServices& services, ReadBeforeStart* read = nullptr);
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // The program's start-up: the about window goes on screen at once, the board is built behind it and shown,
    // and its start-up (start sound, first game, the about window as a modal window) runs as always. The first game
    // is the one of this number, or one drawn at random for 0.
    void start(int gameNumber = 0);
    // The program's event loop, until the last window closes or SIGTERM or SIGINT comes, then finish(). Returns the
    // exit status.
    int run();
    // The program's end, after its event loop: what the stores still hold goes in, within the store's wait for its
    // lock. Nothing is written when this object goes.
    void finish();

    void showAbout() override;
    void showHelp() override;
    void showHint() override;
    void showHighScores() override;
    void showStatistics() override;
    void quit() override;

    GameModel& game() { return game_; }
    const WriteQueue& writes() const { return writes_; }
    GameFlow& flow() { return flow_; }
    GameCommands& commands() { return commands_; }

    TTupfolino& Tupfolino();
    TInfof& Infof();
    THilf& Hilf();
    Topt& opt();
    TForm1& Form1();
    TStatistik& Statistik();
    CoachWindow& coach();
    // Ends the start sound four seconds after the board was built.
    QTimer& Timer1() { return startSoundTimer_; }

private:
    // The chosen language, or the system's; every window built or open hears of the change.
    void speak();
    // The board's first showing: the start sound, the first game and the about window, modal.
    void FormShow();
    // Four seconds after the board was built: the looping start sound ends.
    void Timer1Timer();
    // The board went: a game left running with a checked row counts as abandoned, and the program ends.
    void boardClosed();
    // The coach beside the board, shown or closed as the player chose.
    void showCoach(bool shown);

    GameServices services_;
    // Every write of the stores, from the event loop.
    WriteQueue writes_;
    GameModel game_;
    HighScoreList highScores_;
    Preferences preferences_;
    // Reads the player's choices at once and keeps each change.
    OptionsStore options_;
    GameFlow flow_;
    GameCommands commands_;
    QTimer startSoundTimer_;
    // Counts each game the model decides or abandons.
    StatisticsStore statisticsStore_;
    std::unique_ptr<Translation> translation_;
    bool translationInstalled_ = false;
    std::unique_ptr<TTupfolino> board_;
    std::unique_ptr<TInfof> about_;
    std::unique_ptr<THilf> help_;
    std::unique_ptr<Topt> hint_;
    std::unique_ptr<TForm1> highScoresWindow_;
    std::unique_ptr<TStatistik> statistics_;
    std::unique_ptr<CoachWindow> coach_;
};
