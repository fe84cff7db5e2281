#include "screens/share/share_card_paint.h"

#include "ui/ui_tokens.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zk {

namespace {

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void paint_glow(QPainter &painter, const QPointF &centre, qreal width, const QColor &color, qreal alpha)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(UiTokens::with_alpha(color, alpha));
    for (int i = 0; i < 12; ++i) {
        const qreal radius = width * 0.5 * (1.0 - i / 12.0);
        painter.drawEllipse(centre, radius, radius);
    }
}

} // namespace

QColor card_gradient_at(const QSizeF &size, const QPointF &point)
{
    const qreal tx = std::clamp(point.x() / size.width(), 0.0, 1.0);
    const qreal ty = std::clamp(point.y() / size.height(), 0.0, 1.0);
    const QColor left = mix(ShareCardColors::GRADIENT_TOP_LEFT, ShareCardColors::GRADIENT_MIDDLE, ty);
    const QColor right = mix(ShareCardColors::GRADIENT_MIDDLE, ShareCardColors::GRADIENT_BOTTOM_RIGHT, ty);
    return mix(left, right, tx);
}

void paint_card_background(QPainter &painter, const QSizeF &size)
{
    painter.save();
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

// TODO(widgets): draw with the game icon of src/ui once it lands.
void paint_card_game_icon(QPainter &painter, const QRectF &box, const QString &, const QColor &disc,
                          const QColor &symbol)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(box);
    painter.setBrush(symbol);
    const qreal r = box.width() * 0.18;
    painter.drawEllipse(box.center(), r, r);
    painter.restore();
}

// TODO(widgets): draw with the star of src/ui once it lands.
void paint_card_star_row(QPainter &painter, const QRectF &box, int count, int filled, qreal star_size, qreal gap)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF centre(box.left() + star_size / 2 + i * (star_size + gap), box.top() + star_size / 2);
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            const qreal radius = (k % 2 == 0 ? 0.5 : 0.2) * star_size;
            const qreal angle = -M_PI / 2 + k * M_PI / 5;
            const QPointF p = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
            k == 0 ? star.moveTo(p) : star.lineTo(p);
        }
        star.closeSubpath();
        painter.setBrush(i < filled ? UiTokens::YELLOW : UiTokens::with_alpha(UiTokens::TEXT, 0.18));
        painter.drawPath(star);
    }
    painter.restore();
}

} // namespace zk
