#include "ui/drawing.h"
#include "ui/game_icon_painter.h"

namespace zk {

// A ring around a bull's eye.
void paint_fast_tap_icon(QPainter &painter, const GameIconLook &look)
{
    const double r = look.radius;
    draw_ring(painter, look.centre, 0.62 * r, 48, look.symbol, 0.12 * r);
    fill_disc(painter, look.centre, 0.28 * r, look.symbol);
}

} // namespace zk
