// The least a Qt Widgets program can do to show a window like the game's about window: the
// yardstick the game's start-up is measured against.
#include <QApplication>
#include <QDialog>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QDialog info;
    info.setWindowTitle(QStringLiteral("Info"));
    info.setFixedSize(298, 211);
    return info.exec();
}
