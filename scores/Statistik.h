#pragma once

#include "StatisticsStore.h"

#include <QDialog>

#include <array>
#include <optional>

class Clock;
class Dialogs;
class QShowEvent;
class TBevel;
class TLabel;
class WinsChart;

// The statistics window: the figures of all games and a chart of wins by row, read afresh each time the
// window becomes visible and each time the store writes them while it is, and a button that clears them after
// asking. When the figures cannot be read, or games cannot be kept, a line under the counts says so; a reset the
// store does not take shows the error, after the figures as they are still stored.
class TStatistik : public QDialog {
    Q_OBJECT
public:
    // Played, won, lost, abandoned, win rate, streak, best streak, daily streak, best daily streak: one label each.
    static constexpr std::size_t FigureCount = 9;

    // The clock tells whether the daily streak still stands today.
    TStatistik(Dialogs& dialogs, StatisticsStore& store, const Clock& clock);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Each showing by the game: reads the figures afresh.
    void FormShow();
    void ResetButtonClick();
    void OkButtonClick();
    void showStatistics(const StatisticsStore::Reading& reading);
    // Shows the line under the counts, or hides it with an empty text, and gives the chart the room left.
    void showStoreState(const QString& text);

    Dialogs& dialogs_;
    StatisticsStore& store_;
    const Clock& clock_;
    std::array<TLabel*, FigureCount> figures_ {};
    TLabel* storeState_ = nullptr;
    TBevel* bevel_ = nullptr;
    TLabel* chartCaption_ = nullptr;
    WinsChart* chart_ = nullptr;
    // What the window shows, to be said again in another language.
    std::optional<StatisticsStore::Reading> shown_;
};
