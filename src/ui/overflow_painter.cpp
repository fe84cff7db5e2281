/*
 * Keeps a painted child larger than its owner by the bleed on each side, and shifts the painter so
 * that the owner's paint function still works in the owner's own coordinates.
 */
#include "ui/overflow_painter.h"

#include "ui/picture_cache.h"

#include <QPainter>

#include <cmath>

namespace zk {

OverflowPainter::OverflowPainter(QQuickItem *owner, PaintFunction paint_owner, KeyFunction picture_key)
    : ScaledPaintedItem(owner)
    , _paint_owner(std::move(paint_owner))
    , _picture_key(std::move(picture_key))
{
    set_paints_only_when_shown(true);
    connect(owner, &QQuickItem::widthChanged, this, &OverflowPainter::relayout);
    connect(owner, &QQuickItem::heightChanged, this, &OverflowPainter::relayout);
    // The signals report later changes only, so the first size is taken here.
    relayout();
}

void OverflowPainter::set_bleed(qreal bleed)
{
    // Rounded up to whole units, with negatives as 0: 2.3 becomes 3.
    const qreal whole = std::ceil(std::max(0.0, bleed));
    if (qFuzzyCompare(whole, _bleed))
        return;
    _bleed = whole;
    relayout();
}

void OverflowPainter::relayout()
{
    const QQuickItem *owner = parentItem();
    if (!owner)
        return;
    // A 100 by 30 owner with bleed 3 gives a 106 by 36 item at -3,-3.
    setPosition(QPointF(-_bleed, -_bleed));
    setSize(QSizeF(owner->width() + 2 * _bleed, owner->height() + 2 * _bleed));
    polish();
    update();
}

void OverflowPainter::paint(QPainter *painter)
{
    if (!_paint_owner)
        return;
    painter->translate(_bleed, _bleed);
    // Only the first picture comes from the cache: a label whose text keeps changing (a score)
    // would fill it with pictures never seen again.
    const QString key = _picture_key && !_painted ? _picture_key() : QString();
    _painted = true;
    PictureCache::shared().paint(*painter, key, _paint_owner);
}

} // namespace zk
