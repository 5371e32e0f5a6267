#pragma once

#include "Controls.h"

class QPainter;
class QPalette;

// The one-pixel frame of a panel: light above and left and dark below and right when raised, the other way round
// when lowered.
void drawBevel(QPainter& painter, QRect rect, TPanel::Bevel bevel, const QPalette& palette);
