#include "games/fast_tap/tap_target_picture.h"

#include "ui/ui_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace zk {

namespace {

QRectF disc_box(QPointF centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

void fill_disc(QPainter &painter, QPointF centre, double radius, const QColor &color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

// Centred by the word's measured size: left edge at x - width / 2, baseline at
// y + ascent - height / 2.
void draw_word(QPainter &painter, const QString &word, QPointF centre, int pixel_size,
               const QColor &color, QFont font)
{
    if (pixel_size <= 0)
        return;
    font.setPixelSize(pixel_size);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(word);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(centre.x() - width / 2, centre.y() + metrics.ascent() - metrics.height() / 2), word);
}

QColor channels_times(const QColor &color, double factor)
{
    return QColor::fromRgbF(float(color.redF() * factor), float(color.greenF() * factor),
                            float(color.blueF() * factor), color.alphaF());
}

} // namespace

bool TapTargetPicture::operator==(const TapTargetPicture &other) const
{
    return field == other.field && radius == other.radius && centres[0] == other.centres[0]
        && centres[1] == other.centres[1] && active == other.active && alternate == other.alternate
        && decoy_visible == other.decoy_visible
        && (!decoy_visible || decoy_centre == other.decoy_centre) && decoy_radius == other.decoy_radius;
}

QRectF TapTargetPicture::bounds() const
{
    // One pixel of slack for the antialiased edge.
    QRectF area = disc_box(centres[std::size_t(active)], radius + 1);
    if (alternate)
        area |= disc_box(centres[std::size_t(1 - active)], radius + 1);
    if (decoy_visible)
        area |= disc_box(decoy_centre, decoy_radius + 1);
    return area;
}

void paint_tap_target(QPainter &painter, const TapTargetPicture &picture, const QFont &font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double r = picture.radius;

    if (picture.alternate && r > 0) {
        const QPointF unlit = picture.centres[std::size_t(1 - picture.active)];
        fill_disc(painter, unlit, r, UiTokens::with_alpha(UiTokens::CYAN, 0.18));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(UiTokens::with_alpha(UiTokens::CYAN, 0.5), 4.0));
        painter.drawEllipse(unlit, r - 3, r - 3);
        draw_word(painter, QStringLiteral("WAIT"), unlit, int(r * 0.26),
                  UiTokens::with_alpha(UiTokens::TEXT, 0.5), font);
    }

    if (r > 0) {
        const QPointF lit = picture.centres[std::size_t(picture.active)];
        fill_disc(painter, lit, r, UiTokens::CYAN);
        fill_disc(painter, lit, 0.78 * r, channels_times(UiTokens::CYAN, 0.75));
        fill_disc(painter, lit, 0.5 * r, UiTokens::YELLOW);
        draw_word(painter, QStringLiteral("TAP!"), lit, int(r * 0.32), UiTokens::TEXT_ON_ACCENT, font);
    }

    if (picture.decoy_visible) {
        const double d = picture.decoy_radius;
        fill_disc(painter, picture.decoy_centre, d, UiTokens::CORAL);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(UiTokens::TEXT_ON_ACCENT, 6.0));
        painter.drawEllipse(picture.decoy_centre, d - 6, d - 6);
        draw_word(painter, QStringLiteral("NO!"), picture.decoy_centre, 38, UiTokens::TEXT_ON_ACCENT, font);
    }
    painter.restore();
}

} // namespace zk
