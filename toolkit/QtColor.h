#pragma once

#include "Colors.h"

#include <QColor>

// A colour of the game as Qt paints it.
inline QColor toQColor(TColor color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
