#include "Game.h"

#include <QTimer>

#include <cstdio>

// A game that wins in row 2 through the real windows, on the store of whoever runs it, declines the entry, says
// "won" and then runs as the game runs, until its last window closes or a signal ends it:
//   pending_game
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    Game game(Game::Store::Players);
    game.start({1, 2, 3, 4});
    game.playUntilRow(2);
    game.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No};
    game.paintRow(2, {"red", "blue", "Yellow", "Green"});
    game.check();
    // Said from the event loop, once the game hears the signals.
    QTimer::singleShot(0, [] {
        std::puts("won");
        std::fflush(stdout);
    });
    return game.app().run();
}
