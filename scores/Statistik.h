#pragma once

#include "Statistics.h"

#include <QDialog>

#include <array>

class Dialogs;
class QShowEvent;
class TLabel;
class WinsChart;

// The statistics window: the figures of all games and a chart of wins by row, read afresh each time the
// window becomes visible, and a button that clears them after asking.
class TStatistik : public QDialog {
    Q_OBJECT
public:
    // Played, won, lost, abandoned, win rate, streak, best streak: one label each.
    static constexpr std::size_t FigureCount = 7;

    explicit TStatistik(Dialogs& dialogs);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Each showing by the game: reads the figures afresh.
    void FormShow();
    void ResetButtonClick();
    void OkButtonClick();
    void showStatistics(const Statistics& statistics);
    static std::array<QString, FigureCount> figureTexts(const Statistics& statistics);

    Dialogs& dialogs_;
    std::array<TLabel*, FigureCount> figures_ {};
    WinsChart* chart_ = nullptr;
    // What the window shows, to be said again in another language.
    Statistics shown_ {};
};
