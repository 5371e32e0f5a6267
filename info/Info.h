#pragma once

#include <QDialog>

// The about window: the game's name, its makers and a way to reach them. It ends the start-up
// sequence and comes back from the menu; it never touches the game.
class TInfof : public QDialog {
    Q_OBJECT
public:
    explicit TInfof(QWidget* parent = nullptr);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // "OK": closes the window.
    void OKButtonClick();
};
