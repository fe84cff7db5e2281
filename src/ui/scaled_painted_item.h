#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QPainter;

namespace zk {

// A painted item whose texture follows its on-screen scale, so it is neither blurred when the
// layout is scaled up nor oversized when it is scaled down. The root rescales its view when the
// window is resized, so a resize asks for the size again.
//
// Each paint goes into an image that becomes the texture as it is, without a copy: the stock
// painted item fills its pixmap, copies it once more when the first paint detaches it from its
// texture, and with a cached picture reads it into a third buffer, which at start-up is most of
// the first frame's work. Once painted, an item and its texture hold one picture between them.
class ScaledPaintedItem : public QQuickItem
{
    Q_OBJECT
    // Known to QML tooling as the base of the drawn widgets, never created from QML.
    QML_ANONYMOUS

public:
    explicit ScaledPaintedItem(QQuickItem *parent = nullptr);

    // Paints in item coordinates; the painter is scaled to the texture and starts on transparent
    // pixels (black ones when painting is opaque). Every update of the item's node paints afresh,
    // so QQuickItem::update(), from C++ or QML, is the one way to ask for a new picture: no flag
    // of this item's own can be forgotten. Moves, scales and fades never reach the node.
    virtual void paint(QPainter *painter) = 0;

    // Texture pixels at a device pixel ratio of 1.
    QSize textureSize() const { return _texture_size; }
    void setTextureSize(QSize size);
    // An opaque item covers every pixel of its box, so the renderer draws nothing beneath it.
    void setOpaquePainting(bool opaque);

protected:
    // Texture pixels wanted now; by default the item's size times its own scale in the scene.
    virtual QSize wanted_texture_size() const;
    // The texture for this item's size at `item`'s scale in the scene (1 without an item): a part
    // that is scaled or pulsed by itself measures at an ancestor, so its own scale never repaints it.
    QSize texture_size_at_scale_of(const QQuickItem *item) const;
    // The texture for `size` at scene scales `sx` and `sy`. The scene graph draws the texture
    // over the size rounded to whole units, so at scale 1 a texture pixel is a screen pixel
    // exactly rather than stretched by a fraction of one.
    static QSize texture_size_for(QSizeF size, qreal sx, qreal sy);
    // The image pixels behind a texture of `texture_size` in this item's window.
    QSize device_pixels(QSize texture_size) const;
    // Makes `picture` an image of `pixels` (keeping its buffer when it already is one), clears it
    // and calls `draw` with a painter set up as paint() expects it for a box of `box`; safe on any
    // thread, so a picture painted ahead matches one painted in place.
    static void paint_picture(QImage &picture, QSize pixels, QSize box, bool opaque, bool antialiased,
                              const std::function<void(QPainter &)> &draw);
    // Sets up `painter`, on a device of `pixels`, as paint() expects it for a box of `box`.
    static void prepare_painter(QPainter &painter, QSize pixels, QSize box, bool antialiased);

    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &new_geometry, const QRectF &old_geometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *data) override;
    void releaseResources() override;

    // Hidden, the item leaves its picture as it was and paints when it is shown: many parts of
    // a screen (focus frames, pills and glows their style leaves out) start hidden and stay so.
    void set_paints_only_when_shown(bool only_when_shown);
    // Hidden, the item also gives its picture back, and paints again each time it is shown: for a
    // part shown only for a moment now and then, whose picture would mostly wait unseen.
    void set_drops_picture_when_hidden(bool drops);

private:
    void drop_pictures();

    // The window whose size changes this item follows, and the two connections to it: made once
    // per window and dropped as soon as the item leaves it, so that items waiting for deletion
    // cost the window nothing.
    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _width_changed;
    QMetaObject::Connection _height_changed;
    // The picture the texture shows, while the texture shares it rather than holding a copy.
    QImage _picture;
    QSize _texture_size;
    bool _opaque = false;
    bool _paints_only_when_shown = false;
    bool _drops_picture_when_hidden = false;
    bool _paint_when_shown = false;
};

} // namespace zk
