#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace zk {

// One filled five-pointed star, its first tip straight up; the star of every drawing.
void paint_star(QPainter &painter, QPointF centre, double radius, const QColor &color);

} // namespace zk
