#pragma once

#include "SoundPlayer.h"

#include <QStringList>

// Writes every sound request into the journal it shares with the other doubles; plays nothing.
class RecordingSoundPlayer : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(QStringList& journal)
        : journal_(journal)
    {
    }

    void play(const QString& fileName, Mode mode) override
    {
        static const char* const modeNames[] = {"sync", "async", "loop"};
        journal_ << QStringLiteral("sound %1: %2").arg(QLatin1String(modeNames[int(mode)]), fileName);
    }

private:
    QStringList& journal_;
};
