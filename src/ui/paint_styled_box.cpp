#include "ui/paint_styled_box.h"

#include <QPainter>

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

QPainterPath path_of(const QRectF &rect, const Radii &r, qreal grow = 0)
{
    // A corner grown outward by `grow` keeps an even distance from the box, so it is rounded by `grow`.
    return rounded_box_path(rect.adjusted(-grow, -grow, grow, grow), r.top_left + grow, r.top_right + grow,
                            r.bottom_right + grow, r.bottom_left + grow);
}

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

void paint_glow(QPainter &painter, const QPainterPath &box_path, const QRectF &box, const Radii &radii,
                const BoxStyle &style)
{
    const int size = style.shadow_size;
    const QRectF shadow_rect = box.translated(style.shadow_offset);
    const qreal peak = style.shadow_color.alphaF();
    // Layers are laid from the outside in; each layer's opacity is chosen so that the composed
    // opacity at distance x from the box follows peak * (1 - x / size)^2, a soft even falloff.
    qreal composed = 0;
    for (int d = size; d >= 0; --d) {
        const qreal t = qreal(d) / (size + 1);
        const qreal target = peak * (1 - t) * (1 - t);
        const qreal layer = composed >= 1 ? 0 : 1 - (1 - target) / (1 - composed);
        composed = target;
        if (layer <= 0)
            continue;
        QPainterPath ring = path_of(shadow_rect, radii, d);
        ring.addPath(box_path);
        ring.setFillRule(Qt::OddEvenFill);
        QColor color = style.shadow_color;
        color.setAlphaF(std::clamp(layer, 0.0, 1.0));
        painter.fillPath(ring, color);
    }
}

} // namespace

QPainterPath rounded_box_path(const QRectF &rect, qreal top_left, qreal top_right, qreal bottom_right,
                              qreal bottom_left)
{
    QPainterPath path;
    if (rect.width() <= 0 || rect.height() <= 0)
        return path;
    const Radii r = fitted(rect, {top_left, top_right, bottom_right, bottom_left});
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
        paint_glow(painter, outer, box, radii, style);

    // The fill stops where the border starts, so a see-through fill never darkens the border.
    const qreal left = std::max(0, style.border_left);
    const qreal top = std::max(0, style.border_top);
    const qreal right = std::max(0, style.border_right);
    const qreal bottom = std::max(0, style.border_bottom);
    const QRectF inner_rect = box.adjusted(left, top, -right, -bottom);
    const QPainterPath inner = rounded_box_path(
        inner_rect, std::max(0.0, radii.top_left - std::max(left, top)),
        std::max(0.0, radii.top_right - std::max(right, top)),
        std::max(0.0, radii.bottom_right - std::max(right, bottom)),
        std::max(0.0, radii.bottom_left - std::max(left, bottom)));

    if (style.fill.alpha() > 0)
        painter.fillPath(inner, style.fill);

    const bool has_border = left + top + right + bottom > 0;
    if (has_border && style.border_color.alpha() > 0) {
        QPainterPath ring = outer;
        ring.addPath(inner);
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, style.border_color);
    }
    painter.restore();
}

} // namespace zk
