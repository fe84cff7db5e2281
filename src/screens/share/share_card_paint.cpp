/*
 * Paints the card's backdrop, a two-way gradient with two faint glows, and its two-coloured title.
 * card_gradient_at() gives the colour at a point; the background samples it at both ends of each
 * row and lets a linear gradient fill the pixels between. The background and title routines save
 * and restore the painter, so callers keep their own state.
 */
#include "screens/share/share_card_paint.h"

#include "ui/ui_tokens.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace zk {

namespace {

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Leaves its pen and brush set; the caller's save and restore undoes them.
void paint_glow(QPainter &painter, const QPointF &centre, qreal width, const QColor &color, qreal alpha)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(UiTokens::with_alpha(color, alpha));
    for (int i = 0; i < 12; ++i) {
        // The discs are nested, so the centre, covered by all twelve, is strongest and the rim,
        // covered by one, is faintest. For a width of 1080 the radii run from 540 down to 45.
        const qreal radius = width * 0.5 * (1.0 - i / 12.0);
        painter.drawEllipse(centre, radius, radius);
    }
}

} // namespace

QColor card_gradient_at(const QSizeF &size, const QPointF &point)
{
    // Points outside the card take the colour of the nearest edge.
    const qreal tx = std::clamp(point.x() / size.width(), 0.0, 1.0);
    const qreal ty = std::clamp(point.y() / size.height(), 0.0, 1.0);
    // The top right and bottom left corners both get the middle colour.
    const QColor left = mix(ShareCardColors::GRADIENT_TOP_LEFT, ShareCardColors::GRADIENT_MIDDLE, ty);
    const QColor right = mix(ShareCardColors::GRADIENT_MIDDLE, ShareCardColors::GRADIENT_BOTTOM_RIGHT, ty);
    return mix(left, right, tx);
}

void paint_card_background(QPainter &painter, const QSizeF &size)
{
    painter.save();
    // Antialiased row edges could blend with what lies beneath and show as seams between rows.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Row by row, each a horizontal blend between the left and right edge colours at its height.
    const int rows = int(std::ceil(size.height()));
    for (int y = 0; y < rows; ++y) {
        const qreal middle = y + 0.5;
        QLinearGradient row(0, middle, size.width(), middle);
        row.setColorAt(0, card_gradient_at(size, {0, middle}));
        row.setColorAt(1, card_gradient_at(size, {size.width(), middle}));
        painter.fillRect(QRectF(0, y, size.width(), 1), row);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    paint_glow(painter, {0.85 * size.width(), 0.1 * size.height()}, size.width(), UiTokens::PINK, 0.02);
    paint_glow(painter, {0.1 * size.width(), 0.9 * size.height()}, size.width(), UiTokens::CYAN, 0.018);
    painter.restore();
}

void paint_card_title(QPainter &painter, const QRectF &box, const QFont &font)
{
    const QString first = QStringLiteral("ZORP ");
    const QString second = QStringLiteral("KIX!");
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(first + second);
    const qreal x = box.center().x() - width / 2;
    // drawText() at a point places the baseline, not the top, hence the added ascent.
    const qreal baseline = box.top() + metrics.ascent();
    painter.save();
    painter.setFont(font);
    painter.setPen(UiTokens::with_alpha(Qt::black, 0.3));
    painter.drawText(QPointF(x, baseline + 8), first + second);
    painter.setPen(UiTokens::YELLOW);
    painter.drawText(QPointF(x, baseline), first);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(x + metrics.horizontalAdvance(first), baseline), second);
    painter.restore();
}

} // namespace zk
