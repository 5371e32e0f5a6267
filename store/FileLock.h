#pragma once

#include <QString>

// An exclusive lock on a file, held by the system for this process: a game that dies lets go at once, and whatever
// the file holds (nothing, or what an older game wrote) means nothing. One attempt, never waiting: the file is opened
// only as a regular file of its own (no link followed, no pipe or device waited for) and locked without blocking.
class FileLock {
public:
    enum class State {
        Locked,
        Held, // by another game just now
        Refused, // no lock can be had there: a folder, a pipe, a link, or a file that cannot be made
    };

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Refused;
};
