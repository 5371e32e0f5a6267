#include "GameApplication.h"
#include "QtDialogs.h"
#include "Random.h"
#include "SdlSoundPlayer.h"
#include "steck.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The title every message and plain question carries as its caption.
    QApplication::setApplicationName(QStringLiteral("Tupfolino"));

    QtDialogs dialogs;
    SdlSoundPlayer sound;
    ClockRandom random;
    GameApplication game({dialogs, sound, random});
    game.Tupfolino->show();
    return QApplication::exec();
}
