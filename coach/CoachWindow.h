#pragma once

#include <QWidget>

class GameModel;
class Preferences;
class QListWidget;

// The coach beside the board: what the rows checked so far tell, whether the active row can be the code, and a review
// once the game is decided, each a line of its own that a screen reader reads. Closing it is the same as switching
// the coach off.
class CoachWindow : public QWidget {
    Q_OBJECT
public:
    CoachWindow(GameModel& game, Preferences& preferences);

    // To the board's right, or to its left where the screen has no room on the right.
    void placeBeside(const QWidget& board);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showLines();

    GameModel& game_;
    Preferences& preferences_;
    QListWidget* lines_;
};
