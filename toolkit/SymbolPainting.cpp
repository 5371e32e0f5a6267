/*
 * Draws the game's symbols as Qt paths scaled into a box, and picks black or white ink for a fill
 * colour. symbolPath describes each shape in unit-square coordinates. drawSymbol maps that square
 * onto the box with a translate and a scale, so the same paths serve every size.
 */
#include "SymbolPainting.h"

#include "QtColor.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Each symbol as one filled outline within the unit square, so every one reads by its shape alone.
QPainterPath symbolPath(Symbol symbol)
{
    QPainterPath path;
    switch (symbol) {
    // An empty path, so drawSymbol paints nothing.
    case Symbol::None:
        break;
    case Symbol::Triangle:
        path.addPolygon(QPolygonF({{0.5, 0.05}, {0.97, 0.9}, {0.03, 0.9}}));
        break;
    case Symbol::Square:
        path.addRect(0.12, 0.12, 0.76, 0.76);
        break;
    case Symbol::Diamond:
        path.addPolygon(QPolygonF({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}));
        break;
    case Symbol::Plus:
        path.addRect(0.35, 0, 0.3, 1);
        path.addRect(0, 0.35, 1, 0.3);
        // The default odd-even rule would leave the square where the bars overlap unfilled;
        // winding fills it.
        path.setFillRule(Qt::WindingFill);
        break;
    case Symbol::Bar:
        path.addRect(0, 0.33, 1, 0.34);
        break;
    case Symbol::Dot:
        path.addEllipse(0.15, 0.15, 0.7, 0.7);
        break;
    case Symbol::Ring:
        path.addEllipse(0.05, 0.05, 0.9, 0.9);
        // Under the path's default odd-even rule the inner ellipse cuts a hole, leaving a ring.
        path.addEllipse(0.3, 0.3, 0.4, 0.4);
        break;
    case Symbol::Cross:
        path.addPolygon(QPolygonF({{0.15, 0},
                                   {0.5, 0.35},
                                   {0.85, 0},
                                   {1, 0.15},
                                   {0.65, 0.5},
                                   {1, 0.85},
                                   {0.85, 1},
                                   {0.5, 0.65},
                                   {0.15, 1},
                                   {0, 0.85},
                                   {0.35, 0.5},
                                   {0, 0.15}}));
        break;
    }
    return path;
}

} // namespace

QColor inkFor(TColor fill)
{
    const QColor color = toQColor(fill);
    // Standard luminance weights on 0..1 channels: pure green gives 0.7152 and gets black ink,
    // while pure red at 0.2126 and pure blue at 0.0722 get white.
    const qreal luminance = 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
    return luminance > 0.4 ? Qt::black : Qt::white;
}

void drawSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QBrush& fill, const QPen& outline)
{
    // Saving and restoring keeps the hint, transform, pen and brush from leaking to the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width(), box.height());
    QPen pen = outline;
    // A cosmetic pen keeps the outline's width in device pixels; otherwise the scale would widen
    // it with the box.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawPath(symbolPath(symbol));
    painter.restore();
}
