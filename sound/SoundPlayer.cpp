#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

QString SoundFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/tupfolino/sounds"_s) + u'/';
}
