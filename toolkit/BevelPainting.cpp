/*
 * Draws a panel's one-pixel bevel as four edge lines of rect, top and left in one palette colour
 * and bottom and right in the other.
 */
#include "BevelPainting.h"

#include <QPainter>
#include <QPalette>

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
    // The second pen redraws the top-right and bottom-left corner pixels.
    painter.setPen(raised ? dark : light);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}
