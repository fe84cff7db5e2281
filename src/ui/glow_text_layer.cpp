/*
 * Shows a painted picture through scene graph nodes, cut down to its inked part and split into
 * horizontal bands when the software renderer draws it pixel for pixel. Otherwise a single image
 * node shows the whole picture. The nodes hang under one root that is taken apart and rebuilt at
 * each update, with old bands reused.
 */
#include "ui/glow_text_layer.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>

#include <vector>

namespace zk {

bool GlowTextLayer::shown_one_to_one(QSize pixels) const
{
    const QQuickWindow *view = window();
    const QSGRendererInterface *renderer = view ? view->rendererInterface() : nullptr;
    if (!renderer || renderer->graphicsApi() != QSGRendererInterface::Software
        || view->effectiveDevicePixelRatio() != 1.0)
        return false;
    if (pixels != QSize(qRound(width()), qRound(height())))
        return false;
    // Subtracting the mapped origin removes the item's position, leaving only scale, rotation and
    // shear to compare with the identity.
    const QPointF origin = mapToScene(QPointF(0, 0));
    const QPointF across = mapToScene(QPointF(1, 0)) - origin;
    const QPointF down = mapToScene(QPointF(0, 1)) - origin;
    return qFuzzyCompare(across.x(), 1.0) && qFuzzyIsNull(across.y())
           && qFuzzyIsNull(down.x()) && qFuzzyCompare(down.y(), 1.0);
}

QSGNode *GlowTextLayer::updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *data)
{
    // The picture's own node comes first, holding the texture; the bands after it show parts of it.
    QSGNode *root = old_node;
    QSGNode *picture = root ? root->firstChild() : nullptr;
    std::vector<QSGImageNode *> bands;
    if (picture) {
        root->removeChildNode(picture);
        while (QSGNode *band = root->firstChild()) {
            root->removeChildNode(band);
            bands.push_back(static_cast<QSGImageNode *>(band));
        }
    }
    // Only a paint made now says what it inked.
    _inked.reset();
    QSGNode *made = OverflowPainter::updatePaintNode(picture, data);
    if (!made) {
        // The picture node was detached above, so deleting the root does not reach it.
        qDeleteAll(bands);
        delete root;
        return nullptr;
    }
    // A transform node, identity: the software renderer places nodes added later under a plain
    // node as if at the window's origin.
    if (!root)
        root = new QSGTransformNode;
    root->appendChildNode(made);
    auto *image = static_cast<QSGImageNode *>(made);
    const QSize pixels = image->texture()->textureSize();
    const qreal width_units = qRound(width());
    // Set afresh each time, since an earlier update may have narrowed this node to its first band.
    image->setRect(QRectF(0, 0, width_units, qRound(height())));
    image->setSourceRect(QRectF(QPointF(0, 0), QSizeF(pixels)));
    const QRect whole(QPoint(0, 0), pixels);
    // Without a report from a paint, the whole picture counts as inked.
    const QRect inked = _inked ? *_inked & whole : whole;
    if (!inked.isEmpty() && shown_one_to_one(pixels)) {
        const auto show = [&](QSGImageNode *node, int y) {
            // If BAND were 16, ink in rows 10 to 49 would give bands at 10, 26 and 42, the last 8
            // rows high.
            const QRect part(inked.left(), y, inked.width(), std::min(BAND, inked.bottom() + 1 - y));
            node->setRect(QRectF(part));
            node->setSourceRect(QRectF(part));
        };
        show(image, inked.top());
        std::size_t used = 0;
        for (int y = inked.top() + BAND; y <= inked.bottom(); y += BAND, ++used) {
            if (used == bands.size())
                bands.push_back(window()->createImageNode());
            QSGImageNode *band = bands[used];
            // The bands borrow the picture node's texture; a band that owned it would delete it
            // while others still use it.
            band->setOwnsTexture(false);
            band->setTexture(image->texture());
            band->setFiltering(image->filtering());
            show(band, y);
            root->appendChildNode(band);
        }
        // Bands now under the root leave the list, so the deletion below takes only the spare
        // ones.
        bands.erase(bands.begin(), bands.begin() + std::ptrdiff_t(used));
    }
    qDeleteAll(bands);
    return root;
}

} // namespace zk
