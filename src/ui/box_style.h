#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace zk {

// One box look: fill, per-side border, per-corner radius, inner margins and a shadow or glow.
// A transparent fill or border colour draws nothing; a shadow of size 0 draws nothing.
struct BoxStyle
{
    Q_GADGET
    QML_VALUE_TYPE(boxStyle)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor border_color MEMBER border_color)
    Q_PROPERTY(int border_left MEMBER border_left)
    Q_PROPERTY(int border_top MEMBER border_top)
    Q_PROPERTY(int border_right MEMBER border_right)
    Q_PROPERTY(int border_bottom MEMBER border_bottom)
    Q_PROPERTY(int radius_top_left MEMBER radius_top_left)
    Q_PROPERTY(int radius_top_right MEMBER radius_top_right)
    Q_PROPERTY(int radius_bottom_right MEMBER radius_bottom_right)
    Q_PROPERTY(int radius_bottom_left MEMBER radius_bottom_left)
    Q_PROPERTY(int margin_left MEMBER margin_left)
    Q_PROPERTY(int margin_top MEMBER margin_top)
    Q_PROPERTY(int margin_right MEMBER margin_right)
    Q_PROPERTY(int margin_bottom MEMBER margin_bottom)
    Q_PROPERTY(QColor shadow_color MEMBER shadow_color)
    Q_PROPERTY(int shadow_size MEMBER shadow_size)
    Q_PROPERTY(QPointF shadow_offset MEMBER shadow_offset)
    Q_PROPERTY(bool anti_aliased MEMBER anti_aliased)

public:
    QColor fill = Qt::transparent;
    QColor border_color = Qt::transparent;
    int border_left = 0;
    int border_top = 0;
    int border_right = 0;
    int border_bottom = 0;
    int radius_top_left = 0;
    int radius_top_right = 0;
    int radius_bottom_right = 0;
    int radius_bottom_left = 0;
    int margin_left = 0;
    int margin_top = 0;
    int margin_right = 0;
    int margin_bottom = 0;
    QColor shadow_color = Qt::transparent;
    int shadow_size = 0;
    QPointF shadow_offset;
    bool anti_aliased = true;

    void set_radius_all(int radius);
    void set_border_all(int width);
    void set_margins(int left, int top, int right, int bottom);
    // How far the shadow reaches past the box on any side.
    qreal bleed() const;

    bool operator==(const BoxStyle &) const = default;
};

} // namespace zk
