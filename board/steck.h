#pragma once

#include "board/Rules.h"
#include "toolkit/Controls.h"

#include <QMainWindow>

#include <memory>

class Dialogs;
class QTimer;
class RandomSource;
class SoundPlayer;
class TRegistry;

// Serves the high-score entry after a win; created when the board is first shown.
extern std::unique_ptr<TRegistry> ScoreRegistry;

// The game board. A game's whole state lives in its controls: the fill colours of the circles
// and boxes, the row counter in the tag of `az`, the win marker in the window's own tag, and
// the secret code in `Solution`.
class TTupfolino : public QMainWindow {
    Q_OBJECT
public:
    TTupfolino(Dialogs& dialogs, SoundPlayer& sound, RandomSource& random);
    ~TTupfolino() override;

    int tag() const { return tag_; }
    int rowCounter() const;
    TColor solution(int position) const { return Solution[position - 1]; }
    // Moves the active row on by one: a checked row and a row bought with a hint alike.
    void advanceRow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createBoard(QWidget& client);
    void createMenu();
    template <class Handler>
    void handle(Handler&& handler);

    TColor SelectedColor() const;
    void setRowCounter(int counter);
    Row rowColors(int first) const;
    void showSolution();

    void FormShow();
    void Timer1Timer();
    void nsClick();
    void Beenden1Click();
    void Hinweis1Click();
    void Highscors1Click();
    void Hilfe2Click();
    void Info1Click();
    void p9MouseUp(TShape* sender);
    void L1MouseUp(TShape* sender);
    void BitBtn1Click();

    Dialogs& dialogs_;
    SoundPlayer& sound_;
    RandomSource& random_;
    int tag_ = 0;
    Row Solution {};

    TLabel* az;
    TSpeedButton* red;
    TSpeedButton* blue;
    TSpeedButton* Yellow;
    TSpeedButton* Green;
    TSpeedButton* Fuchsia;
    TBitBtn* BitBtn1;
    QTimer* Timer1;
};
