/*
 * Fills a ten-cornered star outline and restores the painter's state afterwards.
 */
#include "ui/star.h"

#include "ui/drawing.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace zk {

void paint_star(QPainter &painter, QPointF centre, double radius, const QColor &color)
{
    if (!drawable(radius))
        return;
    QPolygonF points;
    points.reserve(10);
    // Tips and notches alternate 36 degrees apart: with radius 20, point 0 lies 20 from the centre
    // and point 1 lies 9.
    for (int i = 0; i < 10; ++i)
        points << on_circle(centre, i % 2 == 0 ? radius : 0.45 * radius, -M_PI / 2 + i * M_PI / 5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(points);
    painter.restore();
}

} // namespace zk
