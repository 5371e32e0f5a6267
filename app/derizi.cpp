#include "app/GameWindows.h"
#include "board/Forms.h"
#include "board/Random.h"
#include "board/steck.h"
#include "sound/SdlSoundPlayer.h"
#include "toolkit/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The title every message and plain question carries as its caption.
    QApplication::setApplicationName(QStringLiteral("Tupfolino"));
    // Only closing the board ends the game. The about window closes before the board is on screen,
    // which Qt would otherwise take for the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);

    QtDialogs dialogs;
    SdlSoundPlayer sound;
    ClockRandom random;
    GameWindows windows({dialogs, sound, random});
    Tupfolino->show();
    return QApplication::exec();
}
