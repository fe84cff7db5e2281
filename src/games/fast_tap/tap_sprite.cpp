#include "games/fast_tap/tap_sprite.h"

namespace zk {

namespace {

// Within this band of its painted size a disc is only scaled; past it, it is painted afresh.
constexpr double LOWEST_SCALE = 0.85;

} // namespace

TapSprite::TapSprite(QQuickItem *field, Painter painter)
    : ScaledPaintedItem(field)
    , _painter(std::move(painter))
{
    setTransformOrigin(QQuickItem::Center);
    setVisible(false);
}

void TapSprite::show_at(QPointF centre, double radius)
{
    if (!(radius > 0.0)) {
        hide();
        return;
    }
    const double scale_now = radius / _painted_radius;
    if (_painted_radius <= 0.0 || scale_now > 1.0 || scale_now < LOWEST_SCALE) {
        _painted_radius = radius;
        setSize(QSizeF(2 * radius, 2 * radius));
        polish();
        update();
    }
    setPosition(centre - QPointF(_painted_radius, _painted_radius));
    setScale(radius / _painted_radius);
    setVisible(true);
}

void TapSprite::hide()
{
    setVisible(false);
}

void TapSprite::paint(QPainter *painter)
{
    if (_painter && _painted_radius > 0.0)
        _painter(*painter, _painted_radius);
}

QSize TapSprite::wanted_texture_size() const
{
    // The field's parent: neither the disc's own scale nor the field's hit pulse count, so
    // neither makes the disc paint again.
    const QQuickItem *field = parentItem();
    return texture_size_at_scale_of(field ? field->parentItem() : nullptr);
}

} // namespace zk
