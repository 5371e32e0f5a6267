#include "GameStyle.h"

#include <QIconEngine>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

// Stands in for one of the style's standard icons, and asks the style for it the first time it is needed.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle& style, QStyle::StandardPixmap standardIcon, const QWidget* widget)
        // Only watched for their end: neither is changed through these.
        : style_(const_cast<QStyle*>(&style))
        , standardIcon_(standardIcon)
        , widget_(const_cast<QWidget*>(widget))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!icon_)
            icon_ = style_ ? style_->standardIcon(standardIcon_, nullptr, widget_) : QIcon();
        return *icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap standardIcon_;
    QPointer<QWidget> widget_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon GameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // An option lives only as long as the call; an icon made for one is made now.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new DeferredIconEngine(*baseStyle(), standardIcon, widget));
}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_Widget_Animation_Duration)
        return 0; // no animation at all, rather than one that ends at once
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
