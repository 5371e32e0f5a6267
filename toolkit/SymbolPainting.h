#pragma once

#include "Colors.h"
#include "Symbols.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRectF>

class QPainter;

// Black on light colours and white on dark ones, so a symbol shows on any fill.
QColor inkFor(TColor fill);
// Draws a symbol filling the box, sharp at any scale.
void drawSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QBrush& fill, const QPen& outline);
