#include "games/fast_tap/tap_sprite.h"

#include <QLineF>
#include <QQuickWindow>

#include <cmath>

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
    const QQuickItem *above = field ? field->parentItem() : nullptr;
    qreal sx = 1.0;
    qreal sy = 1.0;
    if (above) {
        const QPointF origin = above->mapToScene(QPointF(0, 0));
        sx = QLineF(origin, above->mapToScene(QPointF(1, 0))).length();
        sy = QLineF(origin, above->mapToScene(QPointF(0, 1))).length();
    }
    // The painted item applies the screen's pixel ratio itself; multiplying here would paint four
    // times the pixels on a 2x phone.
    return texture_size_for(size(), sx, sy);
}

} // namespace zk
