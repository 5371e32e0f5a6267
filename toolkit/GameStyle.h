#pragma once

#include <QProxyStyle>

// The application's style, over the one the desktop or command line picks.
// - Its standard icons are made only when something first draws or measures them. Qt's menu bar asks for its overflow
//   arrow as it is built, and reading that picture loads every image format plug-in Qt has, though the arrow shows only
//   when the menus do not fit in the bar.
// - It moves no widget by animation. The game's windows have no docks or tool bars to slide, yet a main window would
//   place its central widget through an animation of no length, which brings Qt's animation machinery and its maths
//   into memory as the board first shows.
class GameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
