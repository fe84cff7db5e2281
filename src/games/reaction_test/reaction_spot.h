#pragma once

#include "ui/scaled_painted_item.h"

#include <QColor>

namespace zk {

// The drawn go spot as a painted item of the spot's own size, so that a new place only moves it;
// it is painted again only when its radius or colour changes.
class ReactionSpot : public ScaledPaintedItem
{
    Q_OBJECT

public:
    explicit ReactionSpot(QQuickItem *parent = nullptr);

    double radius() const { return _radius; }
    void set_radius(double radius);
    QColor color() const { return _color; }
    void set_color(const QColor &color);

    void paint(QPainter *painter) override;

private:
    double _radius = 0.0;
    QColor _color;
};

} // namespace zk
