#pragma once

#include "Colors.h"
#include "Rules.h"

#include <QObject>

class RandomSource;

// A game as the player plays it: the hidden code, each row's guess and verdicts, the active row, the notes above the
// board, the positions bought with hints, and whether the game runs, was won or was lost. The rules decide here and
// say what changed; the board draws what it hears and forwards the player's input, and the hint window buys positions.
// Nothing of a game is kept in a widget.
class GameModel : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Running, Won, Lost };

    explicit GameModel(RandomSource& random, QObject* parent = nullptr);

    // The active row from 1 to 9, the only one that may be painted and the next to be checked; 10 right after the
    // ninth row's check; GameOverRow once the game has been closed.
    int rowCounter() const { return closed_ ? GameOverRow : row_; }
    // The counter as the last check or hint moved it, which the board keeps showing after the game is closed.
    int shownRow() const { return row_; }
    Outcome outcome() const { return outcome_; }
    // Whether the check button may still judge a row: neither won nor lost.
    bool isRunning() const { return outcome_ == Outcome::Running && !closed_; }
    // The row a win came in.
    int winningRow() const { return winningRow_; }

    // Positions run from 1 to 4, rows from 1 to 9.
    TColor code(int position) const { return code_[position - 1]; }
    TColor guess(int row, int position) const { return guesses_[row - 1][position - 1]; }
    // White until the row is checked.
    TColor verdict(int row, int position) const { return verdicts_[row - 1][position - 1]; }
    // The circles above the board, where the player notes a guess and the game shows its code at the end.
    TColor note(int position) const { return notes_[position - 1]; }
    // What a hint revealed of a position, white before; it stays for the whole run, through new games.
    TColor revealed(int position) const { return revealed_[position - 1]; }

    // Clears the board and draws a new code; a game left running with a checked row counts as abandoned first.
    void newGame();
    // Counts a game left running with a checked row as abandoned, as when the board closes.
    void abandon();
    // Whether a circle of this row may be painted now.
    bool isActiveRow(int row) const { return row == rowCounter(); }
    // Paints a guess circle of the active row; other rows are refused.
    void paint(int row, int position, TColor color);
    void setNote(int position, TColor color);
    // Judges the active row and moves on to the next, deciding the game when the row wins or was the last.
    Outcome checkRow();
    // Shows the code in the notes.
    void revealCode();
    // Ends a decided game: the counter stands at GameOverRow until the next new game.
    void close();

    // A hint is for sale only while the active row is the seventh or eighth; it costs that row.
    bool hintForSale() const { return rowCounter() >= FirstHintRow && rowCounter() <= LastHintRow; }
    // Reveals the code at a position; the player pays with skipRow().
    void revealPosition(int position);
    // Moves on a row without checking the active one, which can then no longer be painted.
    void skipRow();

signals:
    void newGameStarted();
    void rowCounterChanged();
    void guessChanged(int row, int position);
    void rowJudged(int row);
    void noteChanged(int position);
    void positionRevealed(int position);
    // Each game is decided or abandoned once at most.
    void decided(GameModel::Outcome outcome, int row);
    void abandoned();

private:
    void moveOn();

    RandomSource& random_;
    Row code_ {};
    std::array<Row, RowCount> guesses_ {};
    std::array<Row, RowCount> verdicts_ {};
    Row notes_ {};
    Row revealed_ {};
    int row_ = 0;
    bool closed_ = false;
    Outcome outcome_ = Outcome::Running;
    int winningRow_ = 0;
    int rowsChecked_ = 0;
};
