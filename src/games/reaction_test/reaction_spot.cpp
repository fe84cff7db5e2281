/*
 * Keeps the item's size in step with the spot's radius, so a radius of 40 makes a square of side
 * 82, and repaints only on a real change.
 */
#include "games/reaction_test/reaction_spot.h"

#include "games/reaction_test/spot_painter.h"

#include <QGuiApplication>

#include <cmath>

namespace zk {

ReactionSpot::ReactionSpot(QQuickItem *parent)
    : ScaledPaintedItem(parent)
{
}

void ReactionSpot::set_radius(double radius)
{
    if (radius == _radius)
        return;
    _radius = radius;
    // One pixel of slack on each side for the antialiased edge.
    const double side = 2 * std::max(0.0, _radius) + 2;
    setSize(QSizeF(side, side));
    polish();
    update();
}

void ReactionSpot::set_color(const QColor &color)
{
    if (color == _color)
        return;
    _color = color;
    update();
}

void ReactionSpot::paint(QPainter *painter)
{
    // Centred in the item, so the slack falls evenly on both sides.
    paint_spot(*painter, QPointF(width() / 2, height() / 2), _radius, _color, QGuiApplication::font());
}

} // namespace zk
