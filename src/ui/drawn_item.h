#pragma once

#include "ui/scaled_painted_item.h"

#include <QtQml/qqmlregistration.h>

namespace zk {

// Base of the drawn widgets: a crisp painted item that paints again, at its new texture size,
// whenever it is resized. Subclasses only hold properties and call their paint function.
class DrawnItem : public zk::ScaledPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit DrawnItem(QQuickItem *parent = nullptr);

protected:
    void geometryChange(const QRectF &new_geometry, const QRectF &old_geometry) override;
    // The item's own box, empty while it has no area to draw in.
    QRectF box() const;
};

} // namespace zk
