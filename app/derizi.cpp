#include "Clock.h"
#include "GameApplication.h"
#include "PlatformSoundPlayer.h"
#include "QtDialogs.h"
#include "Random.h"
#include "StartupCheck.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto exitStatus = answerBeforeStart(argc, argv))
        return *exitStatus;
    const auto application = startApplication(argc, argv);
    // The title every message and plain question carries as its caption.
    QApplication::setApplicationName(QStringLiteral("Tupfolino"));
    // The name of the menu entry, by which a desktop tells the game's windows apart (Wayland's app id).
    QApplication::setDesktopFileName(QStringLiteral("de.quorvant.Tupfolino"));

    QtDialogs dialogs;
    PlatformSoundPlayer sound;
    ClockRandom random;
    SystemClock clock;
    GameApplication game({dialogs, sound, random, clock});
    game.start(firstGameNumber(QApplication::arguments()));
    return QApplication::exec();
}
