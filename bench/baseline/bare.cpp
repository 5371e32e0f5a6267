// The least a Qt Widgets program can do to show a window like the game's about window: a dialog of
// its size and title with one line of text, the yardstick the game's start-up is measured against.
// The text makes Qt load a font, as any window that says something must; without it the yardstick
// would skip fontconfig altogether.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QDialog info;
    info.setWindowTitle(QStringLiteral("Info"));
    info.setFixedSize(298, 211);
    QLabel name(QStringLiteral("Tupfolino"), &info);
    name.move(88, 16);
    return info.exec();
}
