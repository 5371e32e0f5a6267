#pragma once

// The program's windows as the commands reach them. Their owner opens them, so no command and no window knows
// another window's class.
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
    // Closes the board, which ends the program.
    virtual void quit() = 0;
};
