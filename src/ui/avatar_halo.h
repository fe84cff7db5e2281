#pragma once

#include "ui/drawn_item.h"

#include <QColor>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace zk {

// Behind an avatar of 88 at the centre of `rect`: five soft cyan circles of radius 46 to 58 and a
// cyan ring of radius 47. The item needs a side of at least 116 to hold it.
void paint_avatar_halo(QPainter &painter, const QRectF &rect);

class AvatarHalo : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AvatarHalo(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;
};

} // namespace zk
