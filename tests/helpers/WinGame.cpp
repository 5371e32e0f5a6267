#include "Game.h"

#include <cstdio>

// Wins one game the way a player would, through the real windows, on the high-score list of whoever runs it; the
// Windows build's checks run it in a throwaway wine prefix and read the entry back from the registry.
//   win_game <row> <name>   every row before <row> is wrong, row <row> finds the code, the entry takes <name>
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int row = arguments.value(1).toInt();
    if (arguments.size() != 3 || row < 1 || row > 9)
        return 2;
    Game game(Game::Store::Players);
    game.start({1, 2, 3, 4});
    game.dialogs.promptReplies = {arguments[2]};
    game.playUntilRow(row);
    game.paintRow(row, {"red", "blue", "Yellow", "Green"});
    game.check();
    game.settle();
    std::fputs(qPrintable(game.journal.join(u'\n') + u'\n'), stdout);
    return game.journal.filter(QStringLiteral("error")).isEmpty() && game.counter() == 100 ? 0 : 1;
}
