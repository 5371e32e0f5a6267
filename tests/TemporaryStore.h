#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A high-score store of its own for one test, in a temporary config folder, so that no test reads
// or writes the player's real list.
class TemporaryStore {
public:
    TemporaryStore()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }

    QString filePath(const QString& relative) const { return folder_.filePath(relative); }
    QString fileName() const { return filePath(QStringLiteral("Quorvant/Tupfolino.conf")); }

    // Writes the file as a player editing it by hand would.
    void write(const QByteArray& text) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(fileName()).absolutePath()));
        QFile file(fileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray text() const
    {
        QFile file(fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
};
