/*
 * Paints the game's icon as one filled six-point polygon, placed by the look's centre and radius.
 */
#include "ui/drawing.h"
#include "ui/game_icon_painter.h"

namespace zk {

// A lightning bolt.
void paint_reaction_test_icon(QPainter &painter, const GameIconLook &look)
{
    fill_polygon(painter, look.centre, look.radius,
                 {{0.12, -0.62}, {-0.34, 0.08}, {-0.02, 0.08}, {-0.14, 0.62}, {0.34, -0.12}, {0.02, -0.12}},
                 look.symbol);
}

} // namespace zk
