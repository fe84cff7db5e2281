/*
 * Draws lines, rings, discs and polygons, and puts the painter's state back after each drawing. A
 * radius or unit that fails drawable ends the call before anything is built. The line functions
 * then make a list of points and pass it to stroke, which checks the line width in the same way.
 * Arcs and rings consist of straight pieces, while discs use the painter's own ellipse.
 */
#include "ui/drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zk {

bool drawable(double value)
{
    // Infinity is above zero, so the comparison alone would let it through.
    return std::isfinite(value) && value > 0.0;
}

QPointF on_circle(QPointF centre, double radius, double angle)
{
    return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

namespace {

void stroke(QPainter &painter, const QPolygonF &line, const QColor &color, double line_width, bool closed)
{
    if (!drawable(line_width) || line.size() < 2)
        return;
    // Keeps the pen, brush and hint set here from leaking into the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Round joins smooth the corners where the straight pieces of an arc meet.
    painter.setPen(QPen(color, line_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (closed)
        painter.drawPolygon(line);
    else
        painter.drawPolyline(line);
    painter.restore();
}

QPolygonF arc_points(QPointF centre, double radius, double from, double to, int segments)
{
    QPolygonF line;
    // A count below 1 becomes 1, which also keeps the division below from dividing by zero.
    const int pieces = std::max(1, segments);
    line.reserve(pieces + 1);
    // Both ends are included, so 4 pieces from 0 to 2π give 5 points, at 0, π/2, π, 3π/2 and 2π.
    for (int i = 0; i <= pieces; ++i)
        line << on_circle(centre, radius, from + (to - from) * i / pieces);
    return line;
}

} // namespace

void draw_arc(QPainter &painter, QPointF centre, double radius, double from, double to, int segments,
              const QColor &color, double line_width)
{
    if (!drawable(radius))
        return;
    stroke(painter, arc_points(centre, radius, from, to, segments), color, line_width, false);
}

void draw_ring(QPainter &painter, QPointF centre, double radius, int segments, const QColor &color,
               double line_width)
{
    if (!drawable(radius))
        return;
    QPolygonF ring = arc_points(centre, radius, 0.0, 2.0 * M_PI, segments);
    // The point at 2π falls on the first one, and drawPolygon closes the shape itself, so 4
    // segments need just 4 points.
    ring.removeLast();
    stroke(painter, ring, color, line_width, true);
}

void fill_disc(QPainter &painter, QPointF centre, double radius, const QColor &color)
{
    if (!drawable(radius))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void fill_polygon(QPainter &painter, QPointF centre, double unit, const QVector<QPointF> &points,
                  const QColor &color)
{
    if (!drawable(unit))
        return;
    QPolygonF polygon;
    polygon.reserve(points.size());
    // With centre (10, 10) and unit 20, the offset (0.5, -0.5) lands at (20, 0).
    for (const QPointF &p : points)
        polygon << centre + p * unit;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(polygon);
    painter.restore();
}

void draw_polyline(QPainter &painter, QPointF centre, double unit, const QVector<QPointF> &points,
                   const QColor &color, double line_width)
{
    if (!drawable(unit))
        return;
    QPolygonF line;
    line.reserve(points.size());
    for (const QPointF &p : points)
        line << centre + p * unit;
    stroke(painter, line, color, line_width, false);
}

} // namespace zk
