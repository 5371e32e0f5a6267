#include "Controls.h"

#include "Dialogs.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

void place(QWidget& widget, const QString& name, const QRect& bounds)
{
    widget.setObjectName(name);
    widget.setGeometry(bounds);
}

// Our own check-mark glyph for OK buttons, drawn once per button so it needs no image files.
QIcon okGlyph()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    return QIcon(pixmap);
}

void drawBevel(QPainter& painter, QRect rect, TPanel::Bevel bevel, const QPalette& palette)
{
    if (bevel == TPanel::Bevel::None)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const bool raised = bevel == TPanel::Bevel::Raised;
    painter.setPen(raised ? light : dark);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(raised ? dark : light);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

TShape::TShape(Kind kind, const QString& name, const QRect& bounds, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
{
    place(*this, name, bounds);
}

void TShape::setBrushColor(TColor color)
{
    if (color == brushColor_)
        return;
    brushColor_ = color;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(toQColor(brushColor_));
    if (kind_ == Kind::Rectangle) {
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = qMin(width(), height());
    QRectF circle(0, 0, diameter - 1, diameter - 1);
    circle.moveCenter(QRectF(rect()).adjusted(0, 0, -1, -1).center());
    painter.drawEllipse(circle);
}

void TShape::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(this, event->button());
}

TLabel::TLabel(const QString& name, const QString& caption, QPoint topLeft, QWidget* parent)
    : QLabel(caption, parent)
    , autoSize_(true)
{
    setObjectName(name);
    move(topLeft);
    adjustSize();
}

TLabel::TLabel(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent)
    : QLabel(caption, parent)
    , autoSize_(false)
{
    place(*this, name, bounds);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (autoSize_ && event->type() == QEvent::FontChange)
        adjustSize();
}

TSpeedButton::TSpeedButton(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent)
    : QToolButton(parent)
{
    place(*this, name, bounds);
    setText(caption);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

TBevel::TBevel(const QRect& bounds, QWidget* parent)
    : QWidget(parent)
{
    setGeometry(bounds);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool horizontal = width() >= height();
    painter.setPen(palette().color(QPalette::Dark));
    if (horizontal)
        painter.drawLine(0, 0, width() - 1, 0);
    else
        painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Light));
    if (horizontal)
        painter.drawLine(0, 1, width() - 1, 1);
    else
        painter.drawLine(1, 0, 1, height() - 1);
}

TButton::TButton(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent)
    : QPushButton(caption, parent)
{
    place(*this, name, bounds);
}

TBitBtn::TBitBtn(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent)
    : TButton(name, caption, bounds, parent)
{
    setIcon(okGlyph());
}

TPanel::TPanel(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent, Bevel outer,
               Bevel inner)
    : QWidget(parent)
    , caption_(caption)
    , outer_(outer)
    , inner_(inner)
{
    place(*this, name, bounds);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outerRect = rect().adjusted(0, 0, -1, -1);
    drawBevel(painter, outerRect, outer_, palette());
    drawBevel(painter, outerRect.adjusted(1, 1, -1, -1), inner_, palette());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void setUpForm(QWidget& form, const QString& name, const QString& caption)
{
    // The windows are laid out in pixels for MS Sans Serif. Where it is missing, a narrow sans
    // keeps every caption inside the room the layout gives it; the common wide fallbacks do not.
    static const bool fallbacksKnown = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                                    QStringLiteral("DejaVu Sans Condensed")});
        return true;
    }();
    Q_UNUSED(fallbacksKnown);
    form.setObjectName(name);
    form.setWindowTitle(caption);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    form.setFont(font);
}

void placeOnScreen(QWidget& window, QPoint topLeft, QSize clientSize)
{
    window.resize(clientSize);
    window.move(topLeft);
}

void setFontStyle(QWidget& widget, int pixelSize, bool bold, bool italic)
{
    QFont font = widget.font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    widget.setFont(font);
}

void setTextColor(QWidget& widget, TColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    palette.setColor(QPalette::ButtonText, toQColor(color));
    widget.setPalette(palette);
}

QObject* findComponent(const QObject& owner, QStringView name)
{
    const auto candidates = owner.findChildren<QObject*>();
    for (QObject* candidate : candidates) {
        if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return nullptr;
}

void throwMissingComponent(const QString& name)
{
    throw ToolkitError(QStringLiteral("Komponente '%1' nicht gefunden").arg(name));
}
