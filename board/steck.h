#pragma once

#include "Rules.h"

#include <QMainWindow>

#include <array>

class Dialogs;
class GameCommands;
class GameFlow;
class GameModel;
class Preferences;
class TBitBtn;
class TLabel;
class TShape;
class TSpeedButton;

// The game board, a view: it builds its controls at their places, puts the game's commands into its menus and keys,
// turns the player's clicks, keys and drops into the game flow's intents, and draws the game circle by circle and box
// by box as the game says they change.
class TTupfolino : public QMainWindow {
    Q_OBJECT
public:
    TTupfolino(GameModel& game, GameFlow& flow, GameCommands& commands, Preferences& preferences, Dialogs& dialogs);
    ~TTupfolino() override;

signals:
    // The program showed the window, as it does at start-up; a window the player restores from the taskbar is not
    // shown by the program.
    void shownByProgram();
    // Closing the board ends the program.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Drag and drop: palette buttons and painted circles of the active row are dragged onto guess circles.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createBoard(QWidget& client);
    void createMenu(GameCommands& commands);
    void createKeys(GameCommands& commands);
    template <class Handler>
    void handle(Handler&& handler);

    // Palette buttons by their number, 1 red to 5 fuchsia.
    std::array<TSpeedButton*, PaletteSize> paletteButtons() const;
    TSpeedButton* paletteButton(int index) const;
    void connectGame();
    void showRow();

    // Keyboard play: a cursor on one guess circle, shown from the first key the player uses.
    void useKeyboard();
    void placeCursor(int circle);
    void moveCursor(int step);
    void cursorToActiveRow();
    // Paints the cursor's circle, after choosing the palette colour numbered `paletteIndex` unless it is 0.
    void paintByKey(int paletteIndex);

    void startDrag(QWidget& source);
    void dropColour(TShape& target, const QByteArray& dragged);
    void showSymbols(bool shown);

    // A guess circle released, by any mouse button: paints it if its row is the active one.
    void p9MouseUp(TShape* sender);
    // A solution circle released: paints it, whatever the row.
    void L1MouseUp(TShape* sender);
    // The check button: judges the active row and announces a win or a loss.
    void BitBtn1Click();

    GameModel& game_;
    GameFlow& flow_;
    Preferences& preferences_;
    Dialogs& dialogs_;
    int cursor_ = 1;
    bool keyboardUsed_ = false;
    // Where the left button went down on a palette button or a guess circle, for a drag that may follow.
    QPoint pressedAt_;

    // Found once, when the board is built: circles and boxes by their number, the solution circles by position.
    std::array<TShape*, RowCount * CodeLength> circles_ {};
    std::array<TShape*, RowCount * CodeLength> boxes_ {};
    std::array<TShape*, CodeLength> solutionCircles_ {};

    TLabel* az;
    TSpeedButton* red;
    TSpeedButton* blue;
    TSpeedButton* Yellow;
    TSpeedButton* Green;
    TSpeedButton* Fuchsia;
    TBitBtn* BitBtn1;
};
