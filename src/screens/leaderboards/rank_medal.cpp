/*
 * Draws a filled disc with a rank number centred on it, its colours and digit size chosen from the
 * rank alone. The item only stores the rank and asks for a repaint when it changes;
 * paint_rank_medal() does the drawing and works on any painter.
 */
#include "screens/leaderboards/rank_medal.h"

#include "ui/ui_tokens.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

namespace zk {

namespace {

const QColor GOLD{0xFF, 0xD7, 0x00};
const QColor SILVER{0xC0, 0xC0, 0xC0};
const QColor BRONZE{0xCD, 0x7F, 0x32};

} // namespace

QColor RankMedal::color_for(int rank)
{
    switch (rank) {
    case 1:
        return GOLD;
    case 2:
        return SILVER;
    case 3:
        return BRONZE;
    // Also covers 0, the rank of a new item, and negative numbers.
    default:
        return UiTokens::SURFACE_HI;
    }
}

QColor RankMedal::digit_color_for(int rank)
{
    return rank >= 1 && rank <= 3 ? UiTokens::TEXT_ON_ACCENT : UiTokens::TEXT;
}

void paint_rank_medal(QPainter &painter, const QRectF &rect, int rank)
{
    // Written as a negated comparison so that a NaN size is turned away along with zero and
    // negative ones.
    if (!(rect.width() > 0.0) || !(rect.height() > 0.0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = rect.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(RankMedal::color_for(rank));
    // The rectangle gives only the centre; the radius is fixed and doesn't scale with it.
    painter.drawEllipse(centre, RankMedal::RADIUS, RankMedal::RADIUS);

    QFont font = QGuiApplication::font();
    font.setPixelSize(rank >= 100 ? RankMedal::SMALL_FONT_SIZE : RankMedal::FONT_SIZE);
    painter.setFont(font);
    painter.setPen(RankMedal::digit_color_for(rank));
    const QString text = QString::number(rank);
    // Must follow setPixelSize(), or the digits would be centred by the wrong size.
    const QFontMetricsF metrics(font);
    // Centred by its measured width; the baseline at the centre plus the ascent less half the height.
    const QPointF baseline(centre.x() - metrics.horizontalAdvance(text) / 2.0,
                           centre.y() + metrics.ascent() - metrics.height() / 2.0);
    painter.drawText(baseline, text);
    painter.restore();
}

RankMedal::RankMedal(QQuickItem *parent)
    : DrawnItem(parent)
{
    // The disc is 52 across, which leaves 2 free on each side.
    setImplicitSize(56, 56);
}

void RankMedal::set_rank(int rank)
{
    if (_rank == rank)
        return;
    _rank = rank;
    update();
    emit rank_changed();
}

void RankMedal::paint(QPainter *painter)
{
    paint_rank_medal(*painter, box(), _rank);
}

} // namespace zk
