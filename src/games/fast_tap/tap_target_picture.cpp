/*
 * Paints the tap target as flat layers on a QPainter: the waiting disc first when there are two
 * targets, then the lit one, then a shown decoy, so a later layer covers an earlier one where they
 * overlap. A picture is plain data, and its comparison tells a caller whether two of them would
 * show the same thing. The two small helpers change the painter's pen, brush and font without
 * putting them back, so the public disc and decoy painters wrap their work in save and restore.
 */
#include "games/fast_tap/tap_target_picture.h"

#include "ui/ui_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace zk {

namespace {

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
    // A tiny disc rounds its word down to nothing: int(3.0 * 0.32) is 0, and QFont does not accept
    // a pixel size of 0.
    if (pixel_size <= 0)
        return;
    font.setPixelSize(pixel_size);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(word);
    painter.setFont(font);
    painter.setPen(color);
    // A word 40 wide and 20 high with ascent 16, centred at (100, 100), starts at x 80 with its
    // baseline at y 106, so it spans 90 to 110.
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
    // The decoy's centre counts only while the decoy shows, so moving a hidden one leaves two
    // pictures equal. The second centre counts even without "alternate".
    return field == other.field && radius == other.radius && centres[0] == other.centres[0]
        && centres[1] == other.centres[1] && active == other.active && alternate == other.alternate
        && decoy_visible == other.decoy_visible
        && (!decoy_visible || decoy_centre == other.decoy_centre) && decoy_radius == other.decoy_radius && words == other.words;
}

void paint_target_disc(QPainter &painter, QPointF centre, double radius, bool lit, const QFont &font, bool with_word)
{
    // Written as a negated test so that a NaN radius is turned away along with zero and negative
    // ones.
    if (!(radius > 0.0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (lit) {
        // Each smaller disc covers the middle of the one before: radius 100 gives discs of 100, 78
        // and 50.
        fill_disc(painter, centre, radius, UiTokens::CYAN);
        fill_disc(painter, centre, 0.78 * radius, channels_times(UiTokens::CYAN, 0.75));
        fill_disc(painter, centre, 0.5 * radius, UiTokens::YELLOW);
        if (with_word)
            draw_word(painter, QStringLiteral("TAP!"), centre, int(radius * 0.32), UiTokens::TEXT_ON_ACCENT, font);
    } else {
        fill_disc(painter, centre, radius, UiTokens::with_alpha(UiTokens::CYAN, 0.18));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(UiTokens::with_alpha(UiTokens::CYAN, 0.5), 4.0));
        // The pen is 4 wide and straddles its path, so the ring runs from radius - 5 to radius - 1
        // and stays inside the disc.
        painter.drawEllipse(centre, radius - 3, radius - 3);
        if (with_word)
            draw_word(painter, QStringLiteral("WAIT"), centre, int(radius * 0.26),
                      UiTokens::with_alpha(UiTokens::TEXT, 0.5), font);
    }
    painter.restore();
}

void paint_decoy(QPainter &painter, QPointF centre, double radius, const QFont &font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    fill_disc(painter, centre, radius, UiTokens::CORAL);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(UiTokens::TEXT_ON_ACCENT, 6.0));
    // With a 6 wide pen the ring covers radius - 9 to radius - 3; at radius 70 that is 61 to 67,
    // leaving a coral rim outside it.
    painter.drawEllipse(centre, radius - 6, radius - 6);
    draw_word(painter, QStringLiteral("NO!"), centre, 38, UiTokens::TEXT_ON_ACCENT, font);
    painter.restore();
}

void paint_tap_target(QPainter &painter, const TapTargetPicture &picture, const QFont &font)
{
    // 1 - active picks the other target, which holds only while active is 0 or 1.
    if (picture.alternate)
        paint_target_disc(painter, picture.centres[std::size_t(1 - picture.active)], picture.radius, false, font,
                          picture.words);
    paint_target_disc(painter, picture.centres[std::size_t(picture.active)], picture.radius, true, font, picture.words);
    if (picture.decoy_visible)
        paint_decoy(painter, picture.decoy_centre, picture.decoy_radius, font);
}

} // namespace zk
