#pragma once

#include "Colour.h"

#include <QCoreApplication>

class Clock;
class Dialogs;
class GameModel;
class HighScoreList;
class SoundPlayer;

// The game as the player meets it: each of the player's intents goes to the game, and around it the flow plays the
// questions, messages, sounds and high-score steps in their fixed order. The windows only turn clicks, keys and drops
// into these calls and draw what the game says has changed. Each call runs inside a window's handler, whose guard
// shows an error that escapes it.
class GameFlow {
    Q_DECLARE_TR_FUNCTIONS(GameFlow)

public:
    GameFlow(GameModel& game, Dialogs& dialogs, SoundPlayer& sound, HighScoreList& highScores, const Clock& clock);

    // The game of this number is the first one the board starts, instead of one drawn at random.
    void setFirstGame(int number) { firstGameNumber_ = number; }
    // The board's first showing: the looping start sound and the first game, which starts without a word.
    void startUp();
    // Four seconds after start-up: the start sound ends.
    void endStartSound();
    // "Neues Spiel": every game after the first announces itself.
    void newGame();
    // "Spiel Nummer …": asks for a game's number, offering the current one, and starts that game as a new game.
    void chooseGame();
    // "Tagesrätsel": today's puzzle, the same for everyone on the same calendar day.
    void dailyPuzzle();
    // "Ergebnis kopieren": puts what a decided game shares, without its code, on the clipboard.
    void copyResult();
    // The board goes away: a game left running with a checked row counts as abandoned.
    void leave();

    // Palette colours are numbered 1 red to 5 fuchsia.
    void chooseColour(int paletteIndex);
    // Paints a guess circle with the chosen colour, after the click sound; another row than the active one is
    // refused with a message.
    void paint(int row, int position);
    // Gives a circle of the active row the colour of another circle of that row; nothing happens elsewhere.
    void copyGuess(int row, int fromPosition, int toPosition);
    // Paints a circle above the board with the chosen colour, at any time.
    void note(int position);
    // The check button: asks, judges the active row, and announces the game's end with its sounds, the code and the
    // offer of an entry into the high-score list. In strict mode a row that cannot be the code is refused unasked.
    void checkRow();
    // Buys the colour of a code position for the active row, while row 7 or 8 is active.
    void buyHint(int position);

private:
    void start(int number, int puzzle);
    void announceNewGame();
    void paintWithSound(int row, int position, Colour colour);
    // Offers the player a place in the high-score list after a win in row `score`.
    void enterHighScore(int score);

    GameModel& game_;
    Dialogs& dialogs_;
    SoundPlayer& sound_;
    HighScoreList& highScores_;
    const Clock& clock_;
    // The first game, drawn at start-up, starts without a word.
    bool firstGame_ = true;
    int firstGameNumber_ = 0;
};
