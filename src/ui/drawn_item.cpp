/*
 * Sets up a painted item that takes no input and repaints when its size changes.
 */
#include "ui/drawn_item.h"

namespace zk {

DrawnItem::DrawnItem(QQuickItem *parent)
    : ScaledPaintedItem(parent)
{
    // Display only: touches reach what lies beneath.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
    set_paints_only_when_shown(true);
}

void DrawnItem::geometryChange(const QRectF &new_geometry, const QRectF &old_geometry)
{
    ScaledPaintedItem::geometryChange(new_geometry, old_geometry);
    // A pure move leaves the painted content valid, so only a new size asks for polish and
    // repaint.
    if (new_geometry.size() != old_geometry.size()) {
        polish();
        update();
    }
}

QRectF DrawnItem::box() const
{
    return QRectF(0, 0, width(), height());
}

} // namespace zk
