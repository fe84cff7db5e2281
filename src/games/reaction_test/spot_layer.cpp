/*
 * Keeps a child disc centred on a point of the layer. Radius and colour are stored in the disc
 * itself, the centre here, and setters signal real changes only.
 */
#include "games/reaction_test/spot_layer.h"

#include "games/reaction_test/reaction_spot.h"

namespace zk {

SpotLayer::SpotLayer(QQuickItem *parent)
    : QQuickItem(parent)
    , _disc(new ReactionSpot(this))
{
}

void SpotLayer::set_center(QPointF center)
{
    if (center == _center)
        return;
    _center = center;
    place_disc();
    emit center_changed();
}

double SpotLayer::radius() const
{
    return _disc->radius();
}

void SpotLayer::set_radius(double radius)
{
    if (radius == _disc->radius())
        return;
    // Resizing comes before placing, because place_disc() works from the disc's current size.
    _disc->set_radius(radius);
    place_disc();
    emit look_changed();
}

QColor SpotLayer::color() const
{
    return _disc->color();
}

void SpotLayer::set_color(const QColor &color)
{
    if (color == _disc->color())
        return;
    _disc->set_color(color);
    emit look_changed();
}

void SpotLayer::place_disc()
{
    // An item's position is its top left corner, so a 200 by 200 disc centred on (300, 400) goes
    // to (200, 300).
    _disc->setPosition(_center - QPointF(_disc->width() / 2, _disc->height() / 2));
}

} // namespace zk
