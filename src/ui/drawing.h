#pragma once

#include <QColor>
#include <QPointF>
#include <QVector>

class QPainter;

namespace zk {

// Small helpers shared by the drawn widgets. Angles are in radians, 0 pointing right and growing
// clockwise on screen (y grows downward), so a point at angle a is centre + r (cos a, sin a).

// True when `value` is a finite number above zero: anything else draws nothing.
bool drawable(double value);

// The point at `angle` on a circle about `centre`.
QPointF on_circle(QPointF centre, double radius, double angle);

// A smooth open line from `from` to `to` through `segments` straight pieces.
void draw_arc(QPainter &painter, QPointF centre, double radius, double from, double to, int segments,
              const QColor &color, double line_width);

// A smooth full ring.
void draw_ring(QPainter &painter, QPointF centre, double radius, int segments, const QColor &color,
               double line_width);

void fill_disc(QPainter &painter, QPointF centre, double radius, const QColor &color);

// `points` are offsets from `centre` in multiples of `unit`.
void fill_polygon(QPainter &painter, QPointF centre, double unit, const QVector<QPointF> &points,
                  const QColor &color);

// A smooth open line through `points`, offsets from `centre` in multiples of `unit`.
void draw_polyline(QPainter &painter, QPointF centre, double unit, const QVector<QPointF> &points,
                   const QColor &color, double line_width);

} // namespace zk
