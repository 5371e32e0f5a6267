#pragma once

#include <QObject>
#include <QString>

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

    // The language the player chose by its code, "de" or "en"; empty to speak the system's.
    const QString& language() const { return language_; }
    void setLanguage(const QString& language)
    {
        if (language == language_)
            return;
        language_ = language;
        emit languageChanged(language);
    }

    // The coach's window beside the board.
    bool coachShown() const { return coachShown_; }
    void setCoachShown(bool shown)
    {
        if (shown == coachShown_)
            return;
        coachShown_ = shown;
        emit coachShownChanged(shown);
    }

    // Strict mode: every row must be one that can still be the code.
    bool strict() const { return strict_; }
    void setStrict(bool strict)
    {
        if (strict == strict_)
            return;
        strict_ = strict;
        emit strictChanged(strict);
    }

signals:
    void symbolsShownChanged(bool shown);
    void coachShownChanged(bool shown);
    void strictChanged(bool strict);
    void languageChanged(const QString& language);

private:
    bool symbolsShown_ = false;
    bool coachShown_ = false;
    bool strict_ = false;
    QString language_;
};
