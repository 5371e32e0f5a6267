#pragma once

#include <QProxyStyle>

// The application's style, whose standard icons are made only when something first draws or measures them. Qt's menu
// bar asks for its overflow arrow as it is built, and reading that picture loads every image format plug-in Qt has,
// though the arrow shows only when the menus do not fit in the bar.
class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
