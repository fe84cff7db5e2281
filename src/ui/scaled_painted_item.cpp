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
    return texture_size_at_scale_of(this);
}

QSize ScaledPaintedItem::texture_size_at_scale_of(const QQuickItem *item) const
{
    qreal sx = 1.0;
    qreal sy = 1.0;
    if (item) {
        const QPointF origin = item->mapToScene(QPointF(0, 0));
        sx = QLineF(origin, item->mapToScene(QPointF(1, 0))).length();
        sy = QLineF(origin, item->mapToScene(QPointF(0, 1))).length();
    }
    return texture_size_for(size(), sx, sy);
}

QSize ScaledPaintedItem::texture_size_for(QSizeF size, qreal sx, qreal sy)
{
    // A scale a rounding step off a whole number of pixels must not add a pixel.
    constexpr qreal SLACK = 1e-6;
    const auto pixels = [](qreal units, qreal scale) {
        return std::max(1, int(std::ceil(qreal(qRound(units)) * scale - SLACK)));
    };
    return QSize(pixels(size.width(), sx), pixels(size.height(), sy));
}

void ScaledPaintedItem::set_paints_only_when_shown(bool only_when_shown)
{
    _paints_only_when_shown = only_when_shown;
}

QSGNode *ScaledPaintedItem::updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *data)
{
    if (_paints_only_when_shown && !isVisible()) {
        _paint_when_shown = true;
        return old_node;
    }
    _paint_when_shown = false;
    return QQuickPaintedItem::updatePaintNode(old_node, data);
}

void ScaledPaintedItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && _paint_when_shown)
        update();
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
