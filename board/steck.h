#pragma once

#include "BoardView.h"
#include "Rules.h"

#include <QMainWindow>

#include <memory>

class Dialogs;
class QTimer;
class RandomSource;
class SoundPlayer;
class TBitBtn;
class TLabel;
class TRegistry;
class TShape;
class TSpeedButton;
class WindowOpener;

// The game board. A game's whole state lives in its controls: the fill colours of the circles
// and boxes, the row counter in the tag of `az`, the win marker in the window's own tag, and
// the secret code in `Solution`.
class TTupfolino : public QMainWindow, public BoardView {
    Q_OBJECT
public:
    TTupfolino(Dialogs& dialogs, SoundPlayer& sound, RandomSource& random, WindowOpener& windows);
    ~TTupfolino() override;

    int tag() const { return tag_; }
    bool symbolsShown() const;
    int rowCounter() const override;
    TColor solution(int position) const override { return Solution[position - 1]; }
    void paintSolutionCircle(int position, TColor color) override;
    void advanceRow() override;

signals:
    // The player switched the colour symbols on or off; the other windows follow.
    void symbolsShownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createBoard(QWidget& client);
    void createMenu();
    void createKeys();
    template <class Handler>
    void handle(Handler&& handler);

    // Palette buttons by their number, 1 red to 5 fuchsia.
    TSpeedButton* paletteButton(int index) const;
    TColor SelectedColor() const;
    void setRowCounter(int counter);
    Row rowColors(int first) const;
    void showSolution();

    // Keyboard play: a cursor on one guess circle, shown from the first key the player uses.
    void useKeyboard();
    void placeCursor(int circle);
    void moveCursor(int step);
    void cursorToActiveRow();
    void paintByKey(TSpeedButton* paletteButton);
    void showSymbols(bool shown);

    // The window's first showing: start sound, store access, first game, about window.
    void FormShow();
    // Four seconds after start-up: ends the looping start sound.
    void Timer1Timer();
    // "Neues Spiel", and the first game at start-up: clears the board and draws a code.
    void nsClick();
    // "Beenden": closes the board, which ends the program.
    void Beenden1Click();
    // "Hinweis": shows the hint window.
    void Hinweis1Click();
    // "Highscors": shows the high-score list.
    void Highscors1Click();
    // "Hilfe": shows the rules.
    void Hilfe2Click();
    // "Info": shows the about window.
    void Info1Click();
    // "Farbsymbole": switches the colour symbols on or off and remembers the choice.
    void Farbsymbole1Click();
    // A guess circle released, by any mouse button: paints it if its row is the active one.
    void p9MouseUp(TShape* sender);
    // A solution circle released: paints it, whatever the row.
    void L1MouseUp(TShape* sender);
    // The check button: judges the active row and announces a win or a loss.
    void BitBtn1Click();

    Dialogs& dialogs_;
    SoundPlayer& sound_;
    RandomSource& random_;
    WindowOpener& windows_;
    int tag_ = 0;
    Row Solution {};
    // Serves every high-score entry of the run; made when the board is first shown.
    std::unique_ptr<TRegistry> ScoreRegistry;
    int cursor_ = 1;
    bool keyboardUsed_ = false;

    TLabel* az;
    TSpeedButton* red;
    TSpeedButton* blue;
    TSpeedButton* Yellow;
    TSpeedButton* Green;
    TSpeedButton* Fuchsia;
    TBitBtn* BitBtn1;
    QAction* Farbsymbole1;
    QTimer* Timer1;
};
