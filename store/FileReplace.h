#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <functional>

// The system calls a file replacement makes, each of which a full disk or a failing device may refuse. Tests stand in
// for them to fail any one of them.
struct FileCalls {
    std::function<int(QByteArray& pattern)> createTemporary; // fills in the pattern's trailing XXXXXX
    std::function<long(int fd, const char* data, unsigned long size)> write;
    std::function<int(int fd)> sync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
};

const FileCalls& systemFileCalls();

// Puts `contents` in the place of the file at path (of the file a link leads to, so that the link stays a link) in
// one rename, once every byte of a copy beside it is written, synced and closed; then syncs the folder, so the new
// name outlives a power cut. Returns false when any step fails: up to the rename the file is then byte for byte as it
// was and no copy is left; only a failed sync of the folder leaves the new contents in place, not known to be on disk.
bool replaceFile(const QString& path, QByteArrayView contents, const FileCalls& calls = systemFileCalls());

// The copies replaceFile() makes are named after the file, a dot and six letters or digits. Removes those beside path
// older than maxAge: a copy lives only while one replacement runs, so an old one was left by a game killed part-way.
void removeLeftoverCopies(const QString& path, std::chrono::seconds maxAge);
