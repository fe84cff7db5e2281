#include "games/number_rush/tile_layer.h"

#include <algorithm>

namespace zk {

TileLayer::TileLayer(QQuickItem *tile, Painter painter)
    : ScaledPaintedItem(tile)
    , _painter(std::move(painter))
{
    setVisible(false);
    setOpacity(0.0);
    // Most tiles never flash: only a flashing tile holds its layers' pictures.
    set_drops_picture_when_hidden(true);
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
    return texture_size_at_scale_of(tile ? tile->parentItem() : nullptr);
}

} // namespace zk
