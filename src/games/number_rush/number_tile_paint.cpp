/*
 * Draws a number tile into a painter, either whole at a given flash strength or as separate flash
 * layers. The public paint functions skip an empty box, open a saved painter state with begin()
 * and then stack the box, border and label helpers they need. The fill is a linear blend toward
 * the colour picked by number_tile_wrong_color(). Laying a full-strength layer over an opaque,
 * undimmed tile at partial opacity is the same blend, which is why both ways match.
 */
#include "games/number_rush/number_tile_paint.h"

#include "ui/box_style.h"
#include "ui/paint_styled_box.h"
#include "ui/ui_tokens.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

constexpr int BOX_RADIUS = 22;
constexpr int SHADOW_SIZE = 6;
constexpr double SHADOW_DROP = 4.0;
constexpr double SHADOW_ALPHA = 0.3;
constexpr double DIMMED_ALPHA = 0.6;
constexpr double DIMMED_LABEL_ALPHA = 0.45;
constexpr double BORDER_WIDTH = 6.0;
constexpr double LABEL_RATIO = 0.46;
// A wrong tap flashes coral, or this deep red on a tile whose own colour is too near coral for
// the change to show (pink, orange).
const QColor WRONG_DEEP(0x7A, 0x08, 0x1E);
constexpr double WRONG_NEAR = 160.0;

// Straight-line distance in RGB channels of 0 to 255, alpha ignored. Channels that each differ by
// 90 give about 156, which is under WRONG_NEAR; a difference of 100 gives about 173, which is over
// it.
double distance(const QColor &a, const QColor &b)
{
    const double dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    return std::sqrt(dr * dr + dg * dg + db * db);
}

void paint_border(QPainter &painter, const QRectF &box, double flash)
{
    // Over the fill, so the colour below shows through a faint border.
    const QRectF inner = box.adjusted(BORDER_WIDTH, BORDER_WIDTH, -BORDER_WIDTH, -BORDER_WIDTH);
    // The outer radius of 22 less the width of 6 gives 16, which keeps the ring equally wide round
    // the corners.
    const double inner_radius = std::max(0.0, BOX_RADIUS - BORDER_WIDTH);
    QPainterPath ring = rounded_box_path(box, BOX_RADIUS, BOX_RADIUS, BOX_RADIUS, BOX_RADIUS);
    ring.addPath(rounded_box_path(inner, inner_radius, inner_radius, inner_radius, inner_radius));
    // Both outlines lie in one path, and odd-even filling turns the inner one into a hole.
    ring.setFillRule(Qt::OddEvenFill);
    painter.fillPath(ring, UiTokens::with_alpha(UiTokens::TEXT, std::clamp(flash, 0.0, 1.0)));
}

// Centred by the label's measured size: left edge at x - width / 2, baseline at
// y + ascent - height / 2.
void paint_label(QPainter &painter, const QRectF &box, const NumberTileLook &look, QFont font)
{
    // A 100 by 100 box gives 46 pixels. In a tiny box this truncates to 0, which is no valid pixel
    // size for a QFont.
    const int pixel_size = int(std::min(box.width(), box.height()) * LABEL_RATIO);
    if (pixel_size <= 0 || look.label.isEmpty())
        return;
    font.setPixelSize(pixel_size);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(look.label);
    const QPointF centre = box.center();
    painter.save();
    if (look.mirror) {
        // A flip about the box's vertical centre line; the box itself is not flipped.
        painter.translate(2 * centre.x(), 0);
        // Together with the shift this maps x to 2 * centre.x() - x, so a point 10 left of the
        // centre lands 10 right of it. With the two calls swapped the label would land away from
        // the box.
        painter.scale(-1, 1);
    }
    painter.setFont(font);
    painter.setPen(look.dimmed ? UiTokens::with_alpha(UiTokens::TEXT_MUTED, DIMMED_LABEL_ALPHA)
                               : UiTokens::TEXT_ON_ACCENT);
    painter.drawText(QPointF(centre.x() - width / 2, centre.y() + metrics.ascent() - metrics.height() / 2), look.label);
    painter.restore();
}

// A dimmed box gets neither shadow nor flash colour. The flash layer asks for no shadow, because
// the tile below already shows one and a second would darken it.
void paint_box(QPainter &painter, const QRectF &box, const NumberTileLook &look, bool shadow)
{
    BoxStyle style;
    style.set_radius_all(BOX_RADIUS);
    if (look.dimmed) {
        style.fill = UiTokens::with_alpha(UiTokens::SURFACE, DIMMED_ALPHA);
    } else {
        style.fill = number_tile_fill(look.color, look.flash);
        if (shadow) {
            style.shadow_color = UiTokens::with_alpha(Qt::black, SHADOW_ALPHA);
            style.shadow_size = SHADOW_SIZE;
            style.shadow_offset = QPointF(0, SHADOW_DROP);
        }
    }
    paint_styled_box(painter, box, style);
}

// Leaves a saved state open, so each caller must end with restore().
void begin(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

} // namespace

QColor number_tile_wrong_color(const QColor &color)
{
    return distance(color, UiTokens::CORAL) < WRONG_NEAR ? WRONG_DEEP : UiTokens::CORAL;
}

QColor number_tile_fill(const QColor &color, double flash)
{
    const double t = std::clamp(flash, 0.0, 1.0);
    // At strength 0.25 a channel of 0.8 with a target of 0.4 becomes 0.7. The clamped strength
    // keeps the result between the two colours.
    const auto mix = [t](float from, float to) { return float(from + (to - from) * t); };
    const QColor &coral = number_tile_wrong_color(color);
    return QColor::fromRgbF(mix(color.redF(), coral.redF()), mix(color.greenF(), coral.greenF()),
                            mix(color.blueF(), coral.blueF()), mix(color.alphaF(), coral.alphaF()));
}

void paint_number_tile(QPainter &painter, const QRectF &box, const NumberTileLook &look, const QFont &font)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    begin(painter);
    paint_box(painter, box, look, true);
    if (look.flash > 0.0)
        paint_border(painter, box, look.flash);
    paint_label(painter, box, look, font);
    painter.restore();
}

void paint_number_tile_flash_box(QPainter &painter, const QRectF &box, const NumberTileLook &look, const QFont &font)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    NumberTileLook full = look;
    full.flash = 1.0;
    // paint_box() ignores the flash strength on a dimmed look, so the layer has to be painted
    // undimmed.
    full.dimmed = false;
    begin(painter);
    paint_box(painter, box, full, false);
    paint_label(painter, box, full, font);
    painter.restore();
}

void paint_number_tile_flash_border(QPainter &painter, const QRectF &box)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    begin(painter);
    paint_border(painter, box, 1.0);
    painter.restore();
}

} // namespace zk
