/*
 * Draws the go spot in layers, disc first, then ring, then word, and restores the painter's state
 * afterwards.
 */
#include "games/reaction_test/spot_painter.h"

#include "ui/ui_tokens.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace zk {

// The result is cut down to a whole number: a radius of 54 gives 24, and one below 2.25 gives 0.
int spot_font_size(double radius)
{
    return int(40.0 * radius / SPOT_RADIUS);
}

void paint_spot(QPainter &painter, QPointF centre, double radius, const QColor &go_color, const QFont &font)
{
    // Written as a negation so that NaN is turned away along with zero and negative radii.
    if (!(radius > 0.0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(go_color);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(UiTokens::TEXT_ON_ACCENT, 6.0));
    // The 6 wide pen straddles its path, so the ring covers radius - 8 to radius - 2.
    painter.drawEllipse(centre, radius - 5, radius - 5);

    const int size = spot_font_size(radius);
    // QFont::setPixelSize() needs a size above zero, so a tiny spot goes without its word.
    if (size > 0) {
        QFont word_font = font;
        word_font.setPixelSize(size);
        // drawText() takes the baseline, not the middle, hence the ascent in the vertical sum.
        const QFontMetricsF metrics(word_font);
        const QString word = QStringLiteral("TAP");
        // Centred by the word's measured size, as every drawn word of the games is.
        const QPointF baseline(centre.x() - metrics.horizontalAdvance(word) / 2,
                               centre.y() + metrics.ascent() - metrics.height() / 2);
        painter.setFont(word_font);
        painter.setPen(UiTokens::TEXT_ON_ACCENT);
        painter.drawText(baseline, word);
    }
    painter.restore();
}

} // namespace zk
