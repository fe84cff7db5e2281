#include "ui/scaled_painted_item.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zk {

ScaledPaintedItem::ScaledPaintedItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAntialiasing(true);
}

void ScaledPaintedItem::setTextureSize(QSize size)
{
    if (size == _texture_size)
        return;
    _texture_size = size;
    update();
}

void ScaledPaintedItem::setOpaquePainting(bool opaque)
{
    if (opaque == _opaque)
        return;
    _opaque = opaque;
    update();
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

QSize ScaledPaintedItem::device_pixels(QSize texture_size) const
{
    const QQuickWindow *view = window();
    return texture_size * (view ? view->effectiveDevicePixelRatio() : qApp->devicePixelRatio());
}

void ScaledPaintedItem::paint_picture(QImage &picture, QSize pixels, QSize box, bool opaque, bool antialiased,
                                      const std::function<void(QPainter &)> &draw)
{
    const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (picture.size() != pixels || picture.format() != format)
        picture = QImage(pixels, format);
    picture.fill(opaque ? Qt::black : Qt::transparent);
    QPainter painter(&picture);
    prepare_painter(painter, pixels, box, antialiased);
    draw(painter);
}

void ScaledPaintedItem::prepare_painter(QPainter &painter, QSize pixels, QSize box, bool antialiased)
{
    if (antialiased)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(qreal(pixels.width()) / box.width(), qreal(pixels.height()) / box.height());
}

void ScaledPaintedItem::set_paints_only_when_shown(bool only_when_shown)
{
    _paints_only_when_shown = only_when_shown;
}

void ScaledPaintedItem::set_drops_picture_when_hidden(bool drops)
{
    if (drops == _drops_picture_when_hidden)
        return;
    _drops_picture_when_hidden = drops;
    if (drops)
        _paints_only_when_shown = true;
    if (drops && !isVisible())
        update();
}

QSGNode *ScaledPaintedItem::updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old_node);
    const QSize box(qRound(width()), qRound(height()));
    QQuickWindow *view = window();
    if (box.width() <= 0 || box.height() <= 0 || !view) {
        delete node;
        drop_pictures();
        return nullptr;
    }
    if (_paints_only_when_shown && !isVisible()) {
        _paint_when_shown = true;
        if (!_drops_picture_when_hidden)
            return node;
        delete node;
        drop_pictures();
        return nullptr;
    }
    _paint_when_shown = false;
    const QSize pixels = device_pixels(_texture_size.isEmpty() ? box : _texture_size);
    if (pixels.isEmpty()) {
        delete node;
        drop_pictures();
        return nullptr;
    }
    if (!node) {
        node = view->createImageNode();
        node->setOwnsTexture(true);
    }
    // The software renderer's texture shows the picture itself until it goes: it goes first, so
    // the new picture is painted over the old one instead of beside it.
    std::unique_ptr<QSGTexture> shown_before;
    if (!_picture.isDetached() && node->texture() && node->ownsTexture()) {
        shown_before.reset(node->texture());
        node->setOwnsTexture(false);
        shown_before.reset();
    }
    // A picture no texture holds any more is painted over in place; one that something else
    // still holds is left to it and a fresh one painted.
    if (!_picture.isDetached())
        _picture = QImage();
    paint_picture(_picture, pixels, box, _opaque, antialiasing(), [this](QPainter &painter) { paint(&painter); });
    // The texture shares the image, and the one it replaces goes with the old texture.
    node->setTexture(view->createTextureFromImage(_picture, _opaque ? QQuickWindow::TextureIsOpaque
                                                                    : QQuickWindow::CreateTextureOptions()));
    node->setOwnsTexture(true);
    // A texture that took a copy of its own needs the item's no longer.
    if (_picture.isDetached())
        _picture = QImage();
    node->setRect(QRectF(QPointF(0, 0), QSizeF(box)));
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(pixels)));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

void ScaledPaintedItem::drop_pictures()
{
    _picture = QImage();
}

void ScaledPaintedItem::releaseResources()
{
    // The scene graph drops the node and its texture; the pictures go with them.
    QQuickItem::releaseResources();
    drop_pictures();
}

void ScaledPaintedItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    if (change == ItemVisibleHasChanged && value.boolValue && _paint_when_shown)
        update();
    if (change == ItemVisibleHasChanged && !value.boolValue && _drops_picture_when_hidden)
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

void ScaledPaintedItem::geometryChange(const QRectF &new_geometry, const QRectF &old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    // The picture is drawn over the rounded box: a new box is a new picture.
    if (qRound(new_geometry.width()) != qRound(old_geometry.width())
        || qRound(new_geometry.height()) != qRound(old_geometry.height()))
        update();
}

void ScaledPaintedItem::updatePolish()
{
    setTextureSize(wanted_texture_size());
}

} // namespace zk
