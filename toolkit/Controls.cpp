/*
 * Builds the game's fixed-position controls on Qt widgets. Each constructor names and places its
 * widget through place(), and shapes and bevels first make sure the accessibility factory is
 * installed. TShape keeps its fill, symbol and accessible name in step: setFace repaints and
 * re-announces the name only on a real change, and a language change asks the naming function
 * again. A shape paints its outline, then its optional symbol, then its cursor frame. Panels paint
 * their own bevels and caption, while speed buttons add a symbol over what Qt draws.
 */
#include "Controls.h"

#include "BevelPainting.h"
#include "ControlAccessibility.h"
#include "QtColor.h"
#include "SymbolPainting.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

namespace {

// Every named control passes through here, so the name a handler searches for is set with its
// bounds.
void place(QWidget& widget, const QString& name, const QRect& bounds)
{
    widget.setObjectName(name);
    widget.setGeometry(bounds);
}

// Our own check-mark glyph for OK buttons. It is drawn for every size and screen scale it is asked
// for, so it needs no image files and stays sharp where a 16-pixel picture would be blown up.
class CheckGlyph : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        // The tick's points lie in a 16-by-16 box, and scaling by the rect's size over 16 maps
        // them onto any rect. A 32-pixel rect doubles every coordinate and widens the 2.5 pen to
        // 5.
        static constexpr qreal designSize = 16;
        // Saved and restored so that the translation, scale and pen do not leak into the caller's
        // painter.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / designSize, rect.height() / designSize);
        painter->setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            // The painter is ended by this scope before the pixmap is returned or handed to the
            // style.
            QPainter painter(&pixmap);
            paint(&painter, pixmap.rect(), mode, state);
        }
        // Only the disabled look is derived, by the style greying the drawn pixmap; every other
        // mode uses the tick as drawn.
        if (mode != QIcon::Disabled)
            return pixmap;
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    // The glyph holds no state, so a fresh engine serves as a copy.
    QIconEngine* clone() const override { return new CheckGlyph; }
};

} // namespace

TShape::TShape(Kind kind, const QString& name, const QRect& bounds, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
{
    // Called by every shape, but the installer registers the factory only on its first call.
    installAccessibleControls();
    place(*this, name, bounds);
}

void TShape::setBrushColor(TColor color)
{
    // Keeps the current symbol and goes through setFace's change check.
    setFace(color, symbol_);
}

void TShape::setFace(TColor fill, Symbol symbol)
{
    // When the face is unchanged there is no repaint and no NameChanged event, so a screen reader
    // is never told of a change that did not happen.
    if (fill == brushColor_ && symbol == symbol_)
        return;
    brushColor_ = fill;
    symbol_ = symbol;
    updateAccessibleName();
    update();
}

void TShape::setAccessibleNaming(QAccessible::Role role, std::function<QString()> naming)
{
    accessibleRole_ = role;
    naming_ = std::move(naming);
    // Names the shape at once, so it is heard right before its face first changes.
    updateAccessibleName();
}

void TShape::updateAccessibleName()
{
    // Without a naming function the accessible name is left as it is.
    if (!naming_)
        return;
    setAccessibleName(naming_());
    // A screen reader hears of a changed name only when it is told.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void TShape::setSymbolsShown(bool shown)
{
    symbolsShown_ = shown;
    update();
}

void TShape::setCursorShown(bool shown)
{
    cursorShown_ = shown;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(toQColor(brushColor_));
    QRectF bounds(rect());
    if (kind_ == Kind::Rectangle) {
        // A pen is centred on its line: kept half a pixel inside, it stays whole at any screen scale.
        painter.drawRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        // The circle's diameter is the shorter side less one, centred in the rect shrunk by a
        // pixel. A 20-by-30 shape gets a 19-wide circle centred at (9.5, 14.5), spanning y 5 to
        // 24.
        const int diameter = qMin(width(), height());
        bounds = QRectF(0, 0, diameter - 1, diameter - 1);
        bounds.moveCenter(QRectF(rect()).adjusted(0, 0, -1, -1).center());
        painter.drawEllipse(bounds);
    }
    if (symbolsShown_ && symbol_ != Symbol::None) {
        // The symbol box is 60% of the shorter side on a rectangle and 45% of the circle's width,
        // centred on the drawn shape. A 19-wide circle gets a box about 8.55 wide.
        const qreal side = kind_ == Kind::Rectangle ? 0.6 * qMin(width(), height()) : 0.45 * bounds.width();
        QRectF box(0, 0, side, side);
        box.moveCenter(bounds.center());
        drawSymbol(painter, symbol_, box, inkFor(brushColor_), Qt::NoPen);
    }
    if (cursorShown_) {
        // The style's focus frame shows only after Tab, so the cursor draws a frame of its own.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // With antialiasing off and the rect inset by one, the 2-pixel pen covers pixels 0 and 1
        // along each edge and stays inside the widget.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void TShape::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(this, event->button());
}

void TShape::changeEvent(QEvent* event)
{
    // The base handler runs first, and the name is then asked again in the new language.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateAccessibleName();
}

TLabel::TLabel(const QString& name, const QString& caption, QPoint topLeft, QWidget* parent)
    : QLabel(caption, parent)
    , autoSize_(true)
{
    // A caption may be a player's name: Qt would take anything that looks like markup for rich text, pictures
    // and links included, and load what they name.
    setTextFormat(Qt::PlainText);
    setObjectName(name);
    // The label is moved rather than given bounds, because adjustSize then fits it to the caption
    // in its current font.
    move(topLeft);
    adjustSize();
}

TLabel::TLabel(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent)
    : QLabel(caption, parent)
    , autoSize_(false)
{
    setTextFormat(Qt::PlainText);
    // autoSize_ is false here, so neither setCaption nor a font change ever resizes this label.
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
    // A new font changes the caption's width, so a self-sizing label refits, for example after
    // setFontStyle.
    if (autoSize_ && event->type() == QEvent::FontChange)
        adjustSize();
}

TSpeedButton::TSpeedButton(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent)
    : QToolButton(parent)
{
    place(*this, name, bounds);
    setText(caption);
    setCheckable(true);
    // With no focus policy, clicking a palette button leaves keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::setSymbol(Symbol symbol, TColor color)
{
    symbol_ = symbol;
    symbolColor_ = color;
    update();
}

void TSpeedButton::setSymbolShown(bool shown)
{
    symbolShown_ = shown;
    update();
}

void TSpeedButton::paintEvent(QPaintEvent* event)
{
    // Qt draws the button first, and the symbol is painted over it.
    QToolButton::paintEvent(event);
    if (!symbolShown_)
        return;
    QPainter painter(this);
    // The symbol is 35% of the shorter side and sits 2 pixels in from the right and bottom. On a
    // 40-by-30 button it is 10.5 wide, starting at (27.5, 17.5).
    const qreal side = 0.35 * qMin(width(), height());
    drawSymbol(painter, symbol_, QRectF(width() - side - 2, height() - side - 2, side, side), toQColor(symbolColor_),
               QPen(Qt::black, 1));
}

TBevel::TBevel(const QRect& bounds, QWidget* parent)
    : QWidget(parent)
{
    installAccessibleControls();
    setGeometry(bounds);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Square bounds count as horizontal.
    const bool horizontal = width() >= height();
    // The dark line lies on the edge and the light one a pixel below or to its right.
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
    // The icon takes ownership of the engine.
    setIcon(QIcon(new CheckGlyph));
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
    // Shrunk by one so the right and bottom lines fall on the last pixel column and row; the inner
    // bevel sits one pixel further in.
    const QRect outerRect = rect().adjusted(0, 0, -1, -1);
    drawBevel(painter, outerRect, outer_, palette());
    drawBevel(painter, outerRect.adjusted(1, 1, -1, -1), inner_, palette());
    painter.setPen(palette().color(QPalette::WindowText));
    // The caption is centred on the whole rect, over the bevels.
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}
