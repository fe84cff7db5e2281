/*
 * Draws one medal in the middle of the item and repaints it when its colour or earned state
 * changes. Setting an equal value returns early, so it costs neither a repaint nor a signal.
 */
#include "screens/stats/badge_medal.h"

#include "screens/stats/paint_medal.h"

#include <QPainter>

namespace zk {

BadgeMedal::BadgeMedal(QQuickItem *parent)
    : DrawnItem(parent)
{
    setImplicitHeight(2 * MEDAL_HALF_HEIGHT);
}

void BadgeMedal::set_colour(const QColor &colour)
{
    if (colour == _colour)
        return;
    _colour = colour;
    update();
    emit colour_changed();
}

void BadgeMedal::set_earned(bool earned)
{
    if (earned == _earned)
        return;
    _earned = earned;
    update();
    emit earned_changed();
}

void BadgeMedal::paint(QPainter *painter)
{
    paint_medal(*painter, QPointF(width() / 2, height() / 2), _colour, _earned);
}

} // namespace zk
