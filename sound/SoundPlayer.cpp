#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString SoundFolder()
{
    const QString binaries = QCoreApplication::applicationDirPath();
    // The application's folder comes with its links resolved, so the build tree's must be too.
    const bool inBuildTree = binaries == QFileInfo(QStringLiteral(TUPFOLINO_BUILT_BINARIES)).canonicalFilePath();
    const QString folder = inBuildTree ? QStringLiteral(TUPFOLINO_BUILT_SOUNDS)
                                       : QDir(binaries).filePath(QStringLiteral(TUPFOLINO_INSTALLED_SOUNDS));
    return QDir::cleanPath(folder) + u'/';
}
