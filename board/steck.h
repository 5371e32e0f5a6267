#pragma once

#include "Rules.h"

#include <QMainWindow>

#include <array>

class Dialogs;
class GameFlow;
class GameModel;
class Preferences;
class QActionGroup;
class QMenu;
class QTimer;
class TBitBtn;
class TLabel;
class TShape;
class TSpeedButton;
class WindowOpener;

// The game board. It builds its controls, turns the player's clicks, keys and drops into the game flow's intents,
// and draws the game circle by circle and box by box as the game says they change.
class TTupfolino : public QMainWindow {
    Q_OBJECT
public:
    TTupfolino(GameModel& game, GameFlow& flow, Preferences& preferences, Dialogs& dialogs, WindowOpener& windows);
    ~TTupfolino() override;

    // The win marker as the game's design knows it: WinMarker after a win, 0 otherwise.
    int tag() const;
    bool symbolsShown() const;
    int rowCounter() const;
    Colour solution(int position) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Drag and drop: palette buttons and painted circles of the active row are dragged onto guess circles.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createBoard(QWidget& client);
    void createMenu();
    QMenu* createLanguageMenu(QMenu& extras);
    void createKeys();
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
    void showLanguage(const QString& language);

    // The window's first showing: start sound, first game, about window.
    void FormShow();
    // Four seconds after start-up: ends the looping start sound.
    void Timer1Timer();
    // "Neues Spiel", and the first game at start-up: clears the board and draws a code.
    void nsClick();
    // "Spiel Nummer …": starts the game of the number the player names.
    void SpielNummer1Click();
    // "Tagesrätsel": starts today's puzzle.
    void Tagesraetsel1Click();
    // "Ergebnis kopieren": puts a decided game's result on the clipboard.
    void ErgebnisKopieren1Click();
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
    // "Statistik": shows the figures of all games.
    void Statistik1Click();
    // An item of "Sprache": the language to speak, or the system's; remembered.
    void SpracheClick(QAction* sender);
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
    WindowOpener& windows_;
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
    QAction* Farbsymbole1;
    QAction* ErgebnisKopieren1;
    QActionGroup* Sprache;
    QTimer* Timer1;
};
