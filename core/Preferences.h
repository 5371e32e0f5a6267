#pragma once

#include <QObject>

// The player's choices that outlive a run, as values: the windows show them and change them here, and whoever keeps
// them hears of every change.
class Preferences : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Symbols on every colour, so that no two need telling apart by colour alone.
    bool symbolsShown() const { return symbolsShown_; }
    void setSymbolsShown(bool shown)
    {
        if (shown == symbolsShown_)
            return;
        symbolsShown_ = shown;
        emit symbolsShownChanged(shown);
    }

signals:
    void symbolsShownChanged(bool shown);

private:
    bool symbolsShown_ = false;
};
