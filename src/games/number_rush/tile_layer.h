#pragma once

#include "ui/scaled_painted_item.h"

#include <functional>

namespace zk {

// A picture laid over a whole tile and moved, turned and faded with it by the scene graph; it
// is painted when its look changes, never for its opacity.
class TileLayer : public ScaledPaintedItem
{
    Q_OBJECT

public:
    // Paints the layer in the tile's own coordinates.
    using Painter = std::function<void(QPainter &painter)>;

    TileLayer(QQuickItem *tile, Painter painter);

    // Shown at `strength` as its opacity; hidden at 0, so an idle layer costs nothing.
    void show_at(double strength);
    void paint(QPainter *painter) override;

protected:
    // The tile's size on screen without the tile's own pop and shake.
    QSize wanted_texture_size() const override;

private:
    Painter _painter;
};

} // namespace zk
