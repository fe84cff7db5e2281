#pragma once

#include <QColor>
#include <QPointF>

class QFont;
class QPainter;

namespace zk {

// Spot radius in layout pixels before a level's "spot_scale".
inline constexpr double SPOT_RADIUS = 90.0;

// The size of the word "TAP" on a spot of `radius`: 40 at the full radius, scaled with it.
int spot_font_size(double radius);

// The go spot of a spot level: a disc of `radius` in the go colour with a dark ring just inside
// its edge and "TAP" centred on it. `font` is the theme's typeface; its size is set here.
void paint_spot(QPainter &painter, QPointF centre, double radius, const QColor &go_color, const QFont &font);

} // namespace zk
