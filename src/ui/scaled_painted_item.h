#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zk {

// A painted item whose texture follows its on-screen scale, so it is neither blurred when the
// layout is scaled up nor oversized when it is scaled down. The root rescales its view when the
// window is resized, so a resize asks for the size again.
class ScaledPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    // Known to QML tooling as the base of the drawn widgets, never created from QML.
    QML_ANONYMOUS

public:
    explicit ScaledPaintedItem(QQuickItem *parent = nullptr);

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

    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old_node, UpdatePaintNodeData *data) override;

    // Hidden, the item leaves its picture as it was and paints when it is shown: many parts of
    // a screen (focus frames, pills and glows their style leaves out) start hidden and stay so.
    void set_paints_only_when_shown(bool only_when_shown);

private:
    // The window whose size changes this item follows, and the two connections to it: made once
    // per window and dropped as soon as the item leaves it, so that items waiting for deletion
    // cost the window nothing.
    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _width_changed;
    QMetaObject::Connection _height_changed;
    bool _paints_only_when_shown = false;
    bool _paint_when_shown = false;
};

} // namespace zk
