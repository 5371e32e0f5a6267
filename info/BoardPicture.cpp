/*
 * Paints a small board picture: a grey ground with a grid of dots, each filled with a palette
 * colour chosen by its row and column. boardPicture paints it onto a new pixmap of the requested
 * size. paintBoardPicture paints into any painter, so a scaled painter can draw the same board at
 * a finer resolution.
 */
#include "BoardPicture.h"

#include "PaintColours.h"
#include "QtColor.h"

#include <QPainter>

namespace {

constexpr int rowCount = 5;
constexpr int columnCount = 4;
const QColor boardGround(0xC0, 0xC0, 0xC0);
const QColor dotRim(0x60, 0x60, 0x60);

} // namespace

void paintBoardPicture(QPainter& painter, QSize size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), boardGround);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(dotRim, 0.6));
    const qreal cellWidth = qreal(size.width()) / columnCount;
    const qreal cellHeight = qreal(size.height()) / rowCount;
    // The dots fit the smaller of cell width and height, so they stay round on any aspect ratio;
    // at 34 by 38 a cell is 8.5 by 7.6 and each dot 6.08 across.
    const qreal diameter = 0.8 * qMin(cellWidth, cellHeight);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            // Each row starts one colour further on, so every colour shows and no column repeats one.
            painter.setBrush(toQColor(paintColour(paletteColour((row + column) % PaletteSize + 1))));
            QRectF dot(0, 0, diameter, diameter);
            dot.moveCenter(QPointF((column + 0.5) * cellWidth, (row + 0.5) * cellHeight));
            painter.drawEllipse(dot);
        }
    }
}

QPixmap boardPicture(QSize size)
{
    // The pixmap starts uninitialised; the fillRect in paintBoardPicture covers all of it before
    // any dot is drawn.
    QPixmap picture(size);
    QPainter painter(&picture);
    paintBoardPicture(painter, size);
    return picture;
}
