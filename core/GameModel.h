#pragma once

#include "GameNumbers.h"
#include "Rules.h"

#include <QObject>

#include <algorithm>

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
    int rowCounter() const { return stage_ == Stage::Closed ? GameOverRow : row_; }
    // The counter as the last check or hint moved it, which the board keeps showing after the game is closed.
    int shownRow() const { return row_; }
    Outcome outcome() const { return outcome_; }
    // Whether the check button may still judge a row: neither won nor lost.
    bool isRunning() const { return outcome_ == Outcome::Running; }
    // Won, but the list refused the entry: the game is over, yet the counter keeps the value the check gave it, as
    // it did when the entry was the last step of the check.
    bool entryFailed() const { return stage_ == Stage::EntryFailed; }
    // The row a win came in.
    int winningRow() const { return winningRow_; }

    // Positions run from 1 to 4, rows from 1 to 9.
    const Code& code() const { return code_; }
    Colour code(int position) const { return code_[position - 1]; }
    const Code& guess(int row) const { return guesses_[row - 1]; }
    Colour guess(int row, int position) const { return guesses_[row - 1][position - 1]; }
    // Verdict::None until the row is checked.
    Verdict verdict(int row, int position) const { return verdicts_[row - 1][position - 1]; }
    // A row skipped for a hint is never checked.
    bool isChecked(int row) const { return checked_[row - 1]; }
    // The code position whose colour the row was spent on, 0 for a row not spent on a hint.
    int hintedPosition(int row) const { return hinted_[row - 1]; }
    // The circles above the board, where the player notes a guess and the game shows its code at the end.
    Colour note(int position) const { return notes_[position - 1]; }
    // What a hint revealed of a position, None before; it stays for the whole run, through new games.
    Colour revealed(int position) const { return revealed_[position - 1]; }
    // The palette colour the player paints with; it carries over from game to game.
    Colour selectedColour() const { return paletteColour(selected_); }
    int selectedPaletteIndex() const { return selected_; }

    // The number of the game, whose code it makes; the daily puzzle's number, 0 for any other game.
    int gameNumber() const { return number_; }
    // How many games this model has started, so that a late answer can tell whether its game is still the one played.
    int gamesStarted() const { return gamesStarted_; }
    int dailyPuzzle() const { return puzzle_; }
    bool hintBought() const
    {
        return std::ranges::any_of(hinted_, [](int position) { return position != 0; });
    }
    // In strict mode every row must be one that can still be the code. A game keeps the mode it had at its first
    // checked row; a change after that waits for the next game.
    bool isStrict() const { return strict_; }
    void setStrict(bool strict);
    // Whether the player had the coach's help while the game ran: the shared result says so.
    bool wasCoached() const { return coached_; }
    void noteCoachShown();
    // A game has a result to share once it is decided.
    bool hasResultToShare() const { return !isRunning(); }
    // What a decided game shares without telling its code.
    SharedResult result() const;

    // Clears the board and starts a game drawn at random; a game left running with a checked row counts as abandoned
    // first.
    void newGame();
    // The same for the game of this number, or for a daily puzzle and its game.
    void newGame(int number, int puzzle = 0);
    // Counts a game left running with a checked row as abandoned, as when the board closes.
    void abandon();
    // Whether a circle of this row may be painted now: never once the game is decided, whatever became of its entry.
    bool isActiveRow(int row) const { return isRunning() && row >= 1 && row <= RowCount && row == rowCounter(); }
    // Chooses the palette colour by its number, 1 red to 5 fuchsia; other numbers are refused.
    void select(int paletteIndex);
    // Paints a guess circle of the active row; other rows are refused.
    void paint(int row, int position, Colour colour);
    // The circles above the board take any colour at any time.
    void setNote(int position, Colour colour);
    // Judges the active row and moves on to the next, deciding the game when the row wins or was the last. A game
    // that is not running is left as it is.
    Outcome checkRow();
    // Shows the code in the notes of a decided game.
    void revealCode();
    // Ends a decided game: the counter stands at GameOverRow until the next new game.
    void close();
    // A decided, won game whose entry into the list failed stays so until the next new game.
    void failEntry();

    // A hint is for sale only while the active row is the seventh or eighth of a game still running: a won game whose
    // entry failed keeps its counter, but has nothing left to sell.
    bool hintForSale() const { return isRunning() && rowCounter() >= FirstHintRow && rowCounter() <= LastHintRow; }
    // Sells the code at a position for the active row, which is skipped: it is never checked and can no longer be
    // painted. Returns false, changing nothing, when no hint is for sale.
    bool buyHint(int position);

signals:
    void newGameStarted();
    void rowCounterChanged();
    void selectionChanged();
    void guessChanged(int row, int position);
    void rowJudged(int row);
    void noteChanged(int position);
    void positionRevealed(int position);
    // Each game is decided or abandoned once at most; each says its daily puzzle's number, 0 for any other game, as
    // the game may be gone by the time a queued listener hears it.
    void decided(GameModel::Outcome outcome, int row, int dailyPuzzle);
    void abandoned(int dailyPuzzle);

private:
    enum class Stage { Playing, Decided, EntryFailed, Closed };

    static bool isPosition(int position) { return position >= 1 && position <= CodeLength; }
    void moveOn();

    RandomSource& random_;
    Code code_ {};
    std::array<Code, RowCount> guesses_ {};
    std::array<Verdicts, RowCount> verdicts_ {};
    std::array<bool, RowCount> checked_ {};
    std::array<int, RowCount> hinted_ {};
    Code notes_ {};
    Code revealed_ {};
    int selected_ = 1;
    int number_ = 0;
    int gamesStarted_ = 0;
    int puzzle_ = 0;
    bool strict_ = false;
    bool strictWanted_ = false;
    bool coached_ = false;
    int row_ = 0;
    Stage stage_ = Stage::Playing;
    Outcome outcome_ = Outcome::Running;
    int winningRow_ = 0;
    int rowsChecked_ = 0;
};
