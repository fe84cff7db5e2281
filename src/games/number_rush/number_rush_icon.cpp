#include "ui/game_icon_painter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace zk {

// Four tiles numbered 1 to 4; the digits take the disc's colour unless a number colour is set.
void paint_number_rush_icon(QPainter &painter, const GameIconLook &look)
{
    const QPointF c = look.centre;
    const double r = look.radius;
    const QColor digit_color = look.number.alpha() == 0 ? look.disc : look.number;
    const double side = 0.5 * r;
    const double gap = 0.1 * r;
    const double step = side + gap;
    const QPointF origin = c - QPointF(side + gap / 2, side + gap / 2);
    const int pixel_size = int(std::floor(side * 0.72));
    QFont font = look.font;
    // Too small to read: the tiles go without digits rather than with a font of no size.
    const bool with_digits = pixel_size >= 1;
    if (with_digits)
        font.setPixelSize(pixel_size);
    const QFontMetricsF metrics(font);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k) {
        const QRectF tile(origin + QPointF((k % 2) * step, (k / 2) * step), QSizeF(side, side));
        painter.fillRect(tile, look.symbol);
        if (!with_digits)
            continue;
        const QString digit = QString::number(k + 1);
        const double x = tile.center().x() - metrics.horizontalAdvance(digit) / 2;
        const double baseline = tile.center().y() + metrics.ascent() - metrics.height() / 2;
        painter.setFont(font);
        painter.setPen(digit_color);
        painter.drawText(QPointF(x, baseline), digit);
        painter.setPen(Qt::NoPen);
    }
    painter.restore();
}

} // namespace zk
