#pragma once

#include "Rules.h"

#include <QWidget>

#include <array>

class RowBar;

// A bar chart of wins by the row they were won in, rows 1 to RowCount from left to right. Each bar is a child
// of its own with the row number written under it and the count over it, so nothing is told by colour alone,
// and a screen reader hears each bar by its name, "Zeile 5: 3 gewonnen". Painted in logical coordinates, so it
// stays sharp at any screen scale.
class WinsChart : public QWidget {
    Q_OBJECT
public:
    WinsChart(const QString& name, const QRect& bounds, QWidget* parent);

    void setWins(const std::array<int, RowCount>& winsByRow);

protected:
    // The bars share the chart's width, each the full height.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<RowBar*, RowCount> bars_ {};
};

// One row's column of the chart: its bar, scaled so that the largest count fills the room above the baseline. A count
// too wide for the column is written smaller, so that the cap, 1000000, still reads whole.
class RowBar : public QWidget {
    Q_OBJECT
public:
    RowBar(int row, QWidget* parent);

    void setCount(int count, int largest);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleName();

    int row_;
    int count_ = 0;
    int largest_ = 0;
};
