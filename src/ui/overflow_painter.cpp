#include "ui/overflow_painter.h"

#include <QLineF>
#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace zk {

OverflowPainter::OverflowPainter(QQuickItem *owner, PaintFunction paint_owner)
    : QQuickPaintedItem(owner)
    , _paint_owner(std::move(paint_owner))
{
    setAntialiasing(true);
    connect(owner, &QQuickItem::widthChanged, this, &OverflowPainter::relayout);
    connect(owner, &QQuickItem::heightChanged, this, &OverflowPainter::relayout);
    relayout();
}

void OverflowPainter::set_bleed(qreal bleed)
{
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
    _paint_owner(*painter);
}

void OverflowPainter::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window) {
        // The root rescales its view when the window is resized.
        connect(value.window, &QWindow::widthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
        connect(value.window, &QWindow::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
        polish();
    }
}

void OverflowPainter::updatePolish()
{
    const QSize wanted = wanted_texture_size();
    if (wanted != textureSize())
        setTextureSize(wanted);
}

QSize OverflowPainter::wanted_texture_size() const
{
    const QPointF origin = mapToScene(QPointF(0, 0));
    const qreal sx = QLineF(origin, mapToScene(QPointF(1, 0))).length();
    const qreal sy = QLineF(origin, mapToScene(QPointF(0, 1))).length();
    return QSize(std::max(1, int(std::ceil(width() * sx))), std::max(1, int(std::ceil(height() * sy))));
}

} // namespace zk
