/*
 * Holds a label's look as a plain value that is copied and compared field by field and is open to
 * QML through its properties.
 */
#pragma once

#include "ui/box_style.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace zk {

// The look of one label variation: text size and colour, optional glowing text, optional pill.
struct LabelStyle
{
    // A new field needs a property here as well: picture cache keys read a style through its
    // properties, so without one two different looks could share a cached picture.
    Q_GADGET
    QML_VALUE_TYPE(labelStyle)
    Q_PROPERTY(int font_size MEMBER font_size)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool has_glow MEMBER has_glow)
    Q_PROPERTY(QColor outline_color MEMBER outline_color)
    Q_PROPERTY(int outline_size MEMBER outline_size)
    Q_PROPERTY(QColor shadow_color MEMBER shadow_color)
    Q_PROPERTY(QPointF shadow_offset MEMBER shadow_offset)
    Q_PROPERTY(bool has_background MEMBER has_background)
    Q_PROPERTY(zk::BoxStyle background MEMBER background)

public:
    int font_size = 0;
    QColor color;
    bool has_glow = false;
    QColor outline_color = Qt::transparent;
    int outline_size = 0;
    QColor shadow_color = Qt::transparent;
    QPointF shadow_offset;
    bool has_background = false;
    BoxStyle background;

    bool operator==(const LabelStyle &) const = default;
};

} // namespace zk
