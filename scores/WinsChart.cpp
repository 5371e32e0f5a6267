#include "WinsChart.h"

#include "Colors.h"
#include "Forms.h"
#include "QtColor.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Room for one line of the form's font above the bars and under the baseline.
constexpr int TextHeight = 14;
constexpr int BarWidth = 18;

// A count keeps this much room to either side, so that neighbouring counts never run together.
constexpr int CountMargin = 1;

// The painter's font, made smaller until the text fits the width, measured on the painter's device so that it fits at
// any screen scale. A text that fits keeps the font as it is.
void fitFont(QPainter& painter, const QString& text, int width)
{
    QFont font = painter.font();
    for (int size = QFontInfo(font).pixelSize();
         size > 1 && QFontMetricsF(font, painter.device()).horizontalAdvance(text) > width; --size)
        font.setPixelSize(size - 1);
    painter.setFont(font);
}

QAccessibleInterface* accessibleChart(const QString&, QObject* object)
{
    if (auto* chart = qobject_cast<WinsChart*>(object))
        return new QAccessibleWidget(chart, QAccessible::Chart);
    if (auto* bar = qobject_cast<RowBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::StaticText);
    return nullptr;
}

} // namespace

WinsChart::WinsChart(const QString& name, const QRect& bounds, QWidget* parent)
    : QWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleChart);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(name);
    keepTranslated(*this, [this] { setAccessibleName(tr("Siege nach Zeile")); });
    for (int row = 1; row <= RowCount; ++row)
        bars_[static_cast<std::size_t>(row - 1)] = new RowBar(row, this);
    setGeometry(bounds);
    setWins({});
}

void WinsChart::resizeEvent(QResizeEvent*)
{
    const int columnWidth = width() / RowCount;
    for (std::size_t index = 0; index < bars_.size(); ++index)
        bars_[index]->setGeometry(static_cast<int>(index) * columnWidth, 0, columnWidth, height());
}

void WinsChart::setWins(const std::array<int, RowCount>& winsByRow)
{
    const int largest = *std::max_element(winsByRow.cbegin(), winsByRow.cend());
    for (std::size_t index = 0; index < bars_.size(); ++index)
        bars_[index]->setCount(winsByRow[index], largest);
}

RowBar::RowBar(int row, QWidget* parent)
    : QWidget(parent)
    , row_(row)
{
    setObjectName(QStringLiteral("Zeile%1").arg(row));
    keepTranslated(*this, [this] { updateAccessibleName(); });
}

void RowBar::setCount(int count, int largest)
{
    count_ = count;
    largest_ = largest;
    updateAccessibleName();
    update();
}

void RowBar::updateAccessibleName()
{
    setAccessibleName(tr("Zeile %1: %n gewonnen", nullptr, count_).arg(row_));
}

void RowBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int numberTop = height() - TextHeight;
    const int baseline = numberTop - 2;
    const int room = baseline - TextHeight;
    const int barHeight = largest_ == 0 ? 0 : static_cast<int>(qint64 {room} * count_ / largest_);

    // Whole pixels and a pen centred half a pixel in, so every edge falls on a pixel at any scale.
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(0, baseline + 0.5), QPointF(width(), baseline + 0.5));
    const QRect bar((width() - BarWidth) / 2, baseline - barHeight, BarWidth, barHeight + 1);
    if (barHeight > 0) {
        painter.setBrush(toQColor(clLime));
        painter.drawRect(QRectF(bar).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, numberTop, width(), TextHeight), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::number(row_));
    const QString count = QString::number(count_);
    fitFont(painter, count, width() - 2 * CountMargin);
    painter.drawText(QRect(0, bar.top() - TextHeight, width(), TextHeight), Qt::AlignHCenter | Qt::AlignBottom, count);
}
