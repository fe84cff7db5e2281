#include "ui/scaled_painted_item.h"

#include <QLineF>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace zk {

ScaledPaintedItem::ScaledPaintedItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QSize ScaledPaintedItem::wanted_texture_size() const
{
    const QPointF origin = mapToScene(QPointF(0, 0));
    const qreal sx = QLineF(origin, mapToScene(QPointF(1, 0))).length();
    const qreal sy = QLineF(origin, mapToScene(QPointF(0, 1))).length();
    return QSize(std::max(1, int(std::ceil(width() * sx))), std::max(1, int(std::ceil(height() * sy))));
}

void ScaledPaintedItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change != ItemSceneChange || value.window == _window)
        return;
    // Checking for a duplicate connection would walk every connection the window holds.
    disconnect(_width_changed);
    disconnect(_height_changed);
    _window = value.window;
    if (!_window)
        return;
    _width_changed = connect(_window, &QWindow::widthChanged, this, &QQuickItem::polish);
    _height_changed = connect(_window, &QWindow::heightChanged, this, &QQuickItem::polish);
    polish();
}

void ScaledPaintedItem::updatePolish()
{
    const QSize wanted = wanted_texture_size();
    if (wanted != textureSize()) {
        setTextureSize(wanted);
        update();
    }
}

} // namespace zk
