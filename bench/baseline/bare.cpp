// The least a Qt Widgets program can do to show a window like the game's about window: a dialog of
// its size and title with one line of text, the yardstick the game's start-up is measured against.
// The text makes Qt load a font, as any window that says something must; without it the yardstick
// would skip fontconfig altogether. Built with PLAYS_SOUND, it also plays the WAV file named as its
// first argument once through ALSA's default device, from a thread of its own, as the game plays its
// start sound: the yardstick for what a window that sounds costs.
#include <QApplication>
#include <QDialog>
#include <QLabel>

#ifdef PLAYS_SOUND
#include "onesound.h"
#endif

int main(int argc, char* argv[])
{
#ifdef PLAYS_SOUND
    OneSound sound(argc > 1 ? argv[1] : "");
#endif
    QApplication application(argc, argv);
    QDialog info;
    info.setWindowTitle(QStringLiteral("Info"));
    info.setFixedSize(298, 211);
    QLabel name(QStringLiteral("Tupfolino"), &info);
    name.move(88, 16);
    return info.exec();
}
