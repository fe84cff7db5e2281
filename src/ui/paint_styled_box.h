#pragma once

#include "ui/box_style.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace zk {

// A rectangle with its own radius per corner; radii too large for the sides are scaled down together.
QPainterPath rounded_box_path(const QRectF &rect, qreal top_left, qreal top_right, qreal bottom_right,
                              qreal bottom_left);

// Draws `style` as a box covering `box`; its glow reaches `style.bleed()` past it, outside only.
void paint_styled_box(QPainter &painter, const QRectF &box, const BoxStyle &style);

} // namespace zk
