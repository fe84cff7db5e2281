/*
 * Paints a medal from back to front: ribbons, disc, ring, then star or padlock. Every shape is
 * placed at fixed offsets from the centre passed in, so the medal does not scale with its item.
 * The helpers leave their own pen and brush set, which is why each step sets both and paint_medal
 * wraps the whole in save and restore.
 */
#include "screens/stats/paint_medal.h"

#include "ui/star.h"
#include "ui/ui_tokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zk {

namespace {

// Together with the offset of 4 this puts the disc's lowest point at 38, equal to
// MEDAL_HALF_HEIGHT; change them together.
constexpr double RADIUS = 34.0;
constexpr double RING_RADIUS = 29.0;
constexpr double STAR_RADIUS = 18.0;
// The disc hangs a little below the centre so the ribbons fit above it.
constexpr QPointF DISC_OFFSET{0.0, 4.0};

QColor white(double alpha)
{
    return UiTokens::with_alpha(Qt::white, alpha);
}

void fill_polygon(QPainter &painter, const QPolygonF &polygon, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(polygon);
}

void paint_padlock(QPainter &painter, QPointF centre)
{
    const QColor ink = white(0.35);
    QPen pen(ink, 3.0);
    // Flat ends stop the arc exactly where the body begins, at y -2. Longer ends would overlap the
    // body, and the translucent ink would show twice there.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF shackle = centre + QPointF(0.0, -2.0);
    // Qt's angles run counter-clockwise from 3 o'clock in sixteenths of a degree: the upper half.
    painter.drawArc(QRectF(shackle - QPointF(8, 8), QSizeF(16, 16)), 0, 180 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRect(QRectF(centre + QPointF(-11, -2), QSizeF(22, 16)));
}

} // namespace

void paint_medal(QPainter &painter, QPointF centre, const QColor &colour, bool earned)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor ribbon = earned ? UiTokens::with_alpha(colour, 0.55) : white(0.08);
    fill_polygon(painter, QPolygonF{centre + QPointF(-20, -38), centre + QPointF(-6, -38), centre + QPointF(-2, 0),
                                    centre + QPointF(-16, 0)},
                 ribbon);
    fill_polygon(painter, QPolygonF{centre + QPointF(6, -38), centre + QPointF(20, -38), centre + QPointF(16, 0),
                                    centre + QPointF(2, 0)},
                 ribbon);

    // The ribbons end at the centre's height and the disc starts 30 above it (4 - 34), so drawing
    // the disc now lays it over their lower ends.
    const QPointF disc = centre + DISC_OFFSET;
    painter.setPen(Qt::NoPen);
    painter.setBrush(earned ? colour : white(0.12));
    painter.drawEllipse(disc, RADIUS, RADIUS);

    // A width of 3 makes the ring cover radii 27.5 to 30.5, inside the disc's edge at 34 and
    // outside the star's 18.
    painter.setPen(QPen(UiTokens::with_alpha(UiTokens::TEXT_ON_ACCENT, earned ? 0.35 : 0.15), 3.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc, RING_RADIUS, RING_RADIUS);

    if (earned)
        paint_star(painter, disc, STAR_RADIUS, UiTokens::TEXT_ON_ACCENT);
    else
        paint_padlock(painter, centre);

    painter.restore();
}

} // namespace zk
