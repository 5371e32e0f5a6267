#pragma once

#include <QPainter>
#include <QPixmap>
#include <QSize>

// Our own picture of a small game board: twenty dots in five rows of four, in the five palette
// colours, on a grey ground. Painted at the size asked for, so the main window's icon and the
// about window's picture stay the same board without any image files.
QPixmap boardPicture(QSize size);
// The same picture painted in the painter's coordinates, for drawing it at any scale.
void paintBoardPicture(QPainter& painter, QSize size);
