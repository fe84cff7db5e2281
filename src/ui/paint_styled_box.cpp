/*
 * Paints a box in layers: the glow first, then the fill inside the border, then the border as a
 * ring. Corner radii are scaled to fit the box once at the start, and the glow, the outline and
 * the inner edge all derive from those fitted values, so their curves agree. The glow is assembled
 * from gradient-filled rectangles, while fill and border are paths from the same rounded-box
 * builder that other code can call.
 */
#include "ui/paint_styled_box.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

struct Radii
{
    qreal top_left, top_right, bottom_right, bottom_left;
};

Radii radii_of(const BoxStyle &style)
{
    return {qreal(std::max(0, style.radius_top_left)), qreal(std::max(0, style.radius_top_right)),
            qreal(std::max(0, style.radius_bottom_right)), qreal(std::max(0, style.radius_bottom_left))};
}

QPainterPath path_of(const QRectF &rect, const Radii &r)
{
    return rounded_box_path(rect, r.top_left, r.top_right, r.bottom_right, r.bottom_left);
}

// One factor shrinks all four radii, set by the tightest side, so the corners keep their
// proportions. A 40 by 20 box with radii of 15 needs 30 along its height, so the factor is 20/30
// and each becomes 10. Radii that already fit are unchanged, so fitting twice does no harm.
Radii fitted(const QRectF &rect, Radii r)
{
    qreal factor = 1.0;
    const auto limit = [&factor](qreal side, qreal a, qreal b) {
        if (a + b > side && a + b > 0)
            factor = std::min(factor, side / (a + b));
    };
    limit(rect.width(), r.top_left, r.top_right);
    limit(rect.width(), r.bottom_left, r.bottom_right);
    limit(rect.height(), r.top_left, r.bottom_left);
    limit(rect.height(), r.top_right, r.bottom_right);
    return {r.top_left * factor, r.top_right * factor, r.bottom_right * factor, r.bottom_left * factor};
}

// Opacity at a fraction t of the way out through the glow: a soft quadratic falloff.
QGradientStops falloff(const QColor &color, qreal inner = 0)
{
    QGradientStops stops;
    constexpr int STEPS = 8;
    if (inner > 0) {
        // Inside a corner's arc lies the box itself, which the glow leaves alone.
        QColor none = color;
        none.setAlpha(0);
        // The second clear stop sits just before the arc, so the colour jumps to full strength
        // there instead of fading in across the box.
        stops << QGradientStop(0, none) << QGradientStop(std::max(0.0, inner - 1e-3), none);
    }
    for (int i = 0; i <= STEPS; ++i) {
        const qreal t = qreal(i) / STEPS;
        QColor c = color;
        // Halfway out, the opacity is 0.5 * 0.5, a quarter of the colour's own; at the end it is
        // 0.
        c.setAlphaF(color.alphaF() * (1 - t) * (1 - t));
        stops << QGradientStop(inner + (1 - inner) * t, c);
    }
    return stops;
}

// The glow as four edge strips and four corner squares, each one gradient-filled rectangle, so it
// costs a few fills whatever its spread. The pieces meet on shared edges and are drawn without
// anti-aliasing, so no seam shows between them at any scale.
void paint_glow(QPainter &painter, const QRectF &box, const Radii &r, const BoxStyle &style)
{
    // Must be above 0, as the corners divide by radius plus spread; the caller checks this.
    const qreal g = style.shadow_size;
    const QRectF s = box.translated(style.shadow_offset);
    const QColor color = style.shadow_color;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);

    const auto strip = [&](const QRectF &area, QPointF from, QPointF to) {
        if (area.width() <= 0 || area.height() <= 0)
            return;
        QLinearGradient gradient(from, to);
        gradient.setStops(falloff(color));
        painter.fillRect(area, gradient);
    };
    // Each strip covers only the straight part between two corner arcs, and its gradient runs from
    // the shadow's edge outward. The two gradient points differ along one axis only, so the 0 in
    // the other has no effect.
    strip(QRectF(QPointF(s.left() + r.top_left, s.top() - g), QPointF(s.right() - r.top_right, s.top())),
          QPointF(0, s.top()), QPointF(0, s.top() - g));
    strip(QRectF(QPointF(s.left() + r.bottom_left, s.bottom()), QPointF(s.right() - r.bottom_right, s.bottom() + g)),
          QPointF(0, s.bottom()), QPointF(0, s.bottom() + g));
    strip(QRectF(QPointF(s.left() - g, s.top() + r.top_left), QPointF(s.left(), s.bottom() - r.bottom_left)),
          QPointF(s.left(), 0), QPointF(s.left() - g, 0));
    strip(QRectF(QPointF(s.right(), s.top() + r.top_right), QPointF(s.right() + g, s.bottom() - r.bottom_right)),
          QPointF(s.right(), 0), QPointF(s.right() + g, 0));

    const auto corner = [&](QPointF centre, qreal radius, QRectF area) {
        // Centred on the corner's arc and reaching to the glow's outer edge, so it matches the
        // strips where they meet. With radius 12 and spread 4 the glow starts at 12/16 = 0.75 of
        // the way; with radius 0 it starts at the corner itself. The square's far corner lies past
        // the circle and takes the last, clear stop.
        QRadialGradient gradient(centre, radius + g);
        gradient.setStops(falloff(color, radius / (radius + g)));
        painter.fillRect(area.normalized(), gradient);
    };
    corner(QPointF(s.left() + r.top_left, s.top() + r.top_left), r.top_left,
           QRectF(QPointF(s.left() - g, s.top() - g), QPointF(s.left() + r.top_left, s.top() + r.top_left)));
    corner(QPointF(s.right() - r.top_right, s.top() + r.top_right), r.top_right,
           QRectF(QPointF(s.right() - r.top_right, s.top() - g), QPointF(s.right() + g, s.top() + r.top_right)));
    corner(QPointF(s.right() - r.bottom_right, s.bottom() - r.bottom_right), r.bottom_right,
           QRectF(QPointF(s.right() - r.bottom_right, s.bottom() - r.bottom_right), QPointF(s.right() + g, s.bottom() + g)));
    corner(QPointF(s.left() + r.bottom_left, s.bottom() - r.bottom_left), r.bottom_left,
           QRectF(QPointF(s.left() - g, s.bottom() - r.bottom_left), QPointF(s.left() + r.bottom_left, s.bottom() + g)));

    // A shadow moved off its box shows its own body where the box does not cover it.
    if (!style.shadow_offset.isNull()) {
        QPainterPath body = rounded_box_path(s, r.top_left, r.top_right, r.bottom_right, r.bottom_left);
        // The box's own area is cut away, so the shadow's body doesn't show through a see-through
        // fill.
        body = body.subtracted(rounded_box_path(box, r.top_left, r.top_right, r.bottom_right, r.bottom_left));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(body, color);
    }
    painter.restore();
}

} // namespace

QPainterPath rounded_box_path(const QRectF &rect, qreal top_left, qreal top_right, qreal bottom_right,
                              qreal bottom_left)
{
    QPainterPath path;
    if (rect.width() <= 0 || rect.height() <= 0)
        return path;
    const Radii r = fitted(rect, {top_left, top_right, bottom_right, bottom_left});
    // Runs clockwise from the end of the top left arc. Each arc is given the square around its
    // full circle and a sweep of -90, which is clockwise in Qt. A corner of radius 0 needs no arc,
    // since the line before it already ends at the corner.
    path.moveTo(rect.left() + r.top_left, rect.top());
    path.lineTo(rect.right() - r.top_right, rect.top());
    if (r.top_right > 0)
        path.arcTo(QRectF(rect.right() - 2 * r.top_right, rect.top(), 2 * r.top_right, 2 * r.top_right), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - r.bottom_right);
    if (r.bottom_right > 0)
        path.arcTo(QRectF(rect.right() - 2 * r.bottom_right, rect.bottom() - 2 * r.bottom_right,
                          2 * r.bottom_right, 2 * r.bottom_right),
                   0, -90);
    path.lineTo(rect.left() + r.bottom_left, rect.bottom());
    if (r.bottom_left > 0)
        path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * r.bottom_left, 2 * r.bottom_left, 2 * r.bottom_left),
                   270, -90);
    path.lineTo(rect.left(), rect.top() + r.top_left);
    if (r.top_left > 0)
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * r.top_left, 2 * r.top_left), 180, -90);
    path.closeSubpath();
    return path;
}

void paint_styled_box(QPainter &painter, const QRectF &box, const BoxStyle &style)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, style.anti_aliased);
    painter.setPen(Qt::NoPen);

    const Radii radii = fitted(box, radii_of(style));
    const QPainterPath outer = path_of(box, radii);

    if (style.shadow_size > 0 && style.shadow_color.alpha() > 0)
        paint_glow(painter, box, radii, style);

    // The fill stops where the border starts, so a see-through fill never darkens the border.
    const qreal left = std::max(0, style.border_left);
    const qreal top = std::max(0, style.border_top);
    const qreal right = std::max(0, style.border_right);
    const qreal bottom = std::max(0, style.border_bottom);
    const QRectF inner_rect = box.adjusted(left, top, -right, -bottom);
    // Each inner radius is the outer one less the thicker of its two borders, which keeps the
    // curves roughly parallel: radius 12 with borders 2 and 4 gives 8. Borders thicker than the
    // radius give a square inner corner.
    const QPainterPath inner = rounded_box_path(
        inner_rect, std::max(0.0, radii.top_left - std::max(left, top)),
        std::max(0.0, radii.top_right - std::max(right, top)),
        std::max(0.0, radii.bottom_right - std::max(right, bottom)),
        std::max(0.0, radii.bottom_left - std::max(left, bottom)));

    if (style.fill.alpha() > 0)
        painter.fillPath(inner, style.fill);

    const bool has_border = left + top + right + bottom > 0;
    if (has_border && style.border_color.alpha() > 0) {
        // With the odd-even rule, points inside both outlines count twice and stay empty, leaving
        // just the band between them. On a side without a border the two edges coincide and
        // nothing is painted. If the borders use up the whole box, the inner path is empty and the
        // outline is filled entirely with the border colour.
        QPainterPath ring = outer;
        ring.addPath(inner);
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, style.border_color);
    }
    painter.restore();
}

} // namespace zk
