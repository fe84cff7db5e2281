#include "games/number_rush/tile_layer.h"

#include <QLineF>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace zk {

TileLayer::TileLayer(QQuickItem *tile, Painter painter)
    : ScaledPaintedItem(tile)
    , _painter(std::move(painter))
{
    setVisible(false);
    setOpacity(0.0);
}

void TileLayer::show_at(double strength)
{
    setOpacity(std::clamp(strength, 0.0, 1.0));
    setVisible(strength > 0.0);
}

void TileLayer::paint(QPainter *painter)
{
    if (_painter)
        _painter(*painter);
}

QSize TileLayer::wanted_texture_size() const
{
    const QQuickItem *tile = parentItem();
    const QQuickItem *above = tile ? tile->parentItem() : nullptr;
    qreal sx = 1.0;
    qreal sy = 1.0;
    if (above) {
        const QPointF origin = above->mapToScene(QPointF(0, 0));
        sx = QLineF(origin, above->mapToScene(QPointF(1, 0))).length();
        sy = QLineF(origin, above->mapToScene(QPointF(0, 1))).length();
    }
    // The painted item applies the screen's pixel ratio itself; multiplying here would paint four
    // times the pixels on a 2x phone.
    return QSize(std::max(1, int(std::ceil(width() * sx))), std::max(1, int(std::ceil(height() * sy))));
}

} // namespace zk
