#include "Clock.h"
#include "GameApplication.h"
#include "GameStyle.h"
#include "Language.h"
#include "OptionsStore.h"
#include "PlatformSoundPlayer.h"
#include "Preferences.h"
#include "QtDialogs.h"
#include "Random.h"
#include "StartupCheck.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // What the game says before its first window is said in the player's language too.
    Preferences stored;
    readOptions(stored);
    ReadBeforeStart read {
        stored, std::make_unique<Translation>(gameLanguage(stored.value(Preferences::Key::Language).toString()))};
    if (const auto exitStatus = answerBeforeStart(argc, argv, *read.translation))
        return *exitStatus;
    const auto application = startApplication(argc, argv, *read.translation);
    // Over the style the player's desktop or command line picks, as Qt's own choice would be.
    QApplication::setStyle(new GameStyle);
    // The title every message and plain question carries as its caption.
    QApplication::setApplicationName(QStringLiteral("Tupfolino"));
    // The name of the menu entry, by which a desktop tells the game's windows apart (Wayland's app id).
    QApplication::setDesktopFileName(QStringLiteral("de.quorvant.Tupfolino"));

    QtDialogs dialogs;
    PlatformSoundPlayer sound;
    ClockRandom random;
    SystemClock clock;
    GameApplication game({dialogs, sound, random, clock}, &read);
    game.start(firstGameNumber(QApplication::arguments()));
    return game.run();
}
