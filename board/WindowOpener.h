#pragma once

// The windows the board opens from its menu and at start-up. Their owner opens them, so the board
// knows none of their classes.
class WindowOpener {
public:
    virtual ~WindowOpener() = default;

    // Modal: each returns when its window has been closed.
    virtual void showAbout() = 0;
    virtual void showHelp() = 0;
    // Not modal: each shows its window, or brings it to the front when it is open already.
    virtual void showHint() = 0;
    virtual void showHighScores() = 0;
    virtual void showStatistics() = 0;
};
