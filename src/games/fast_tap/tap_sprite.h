#pragma once

#include "ui/scaled_painted_item.h"

#include <functional>

namespace zk {

// One drawn disc of the play field (a target or a decoy) as its own painted item, so that a
// drifting or teleporting target only moves on screen and a shrinking one is scaled by the scene
// graph; it is painted again only when its look changes or its scale leaves a narrow band.
class TapSprite : public ScaledPaintedItem
{
    Q_OBJECT

public:
    // Paints the disc centred in a box of 2 * radius, in the box's own coordinates.
    using Painter = std::function<void(QPainter &painter, double radius)>;

    TapSprite(QQuickItem *field, Painter painter);

    // Shows the disc at `centre` (field coordinates) with `radius`, or hides it.
    void show_at(QPointF centre, double radius);
    void hide();

    double painted_radius() const { return _painted_radius; }
    void paint(QPainter *painter) override;

protected:
    QSize wanted_texture_size() const override;

private:
    Painter _painter;
    double _painted_radius = 0.0;
};

} // namespace zk
