/*
 * Holds an icon's properties and paints it from them. Each setter ignores an equal value, and
 * otherwise stores the new one, asks for a repaint and emits its signal.
 */
#include "ui/drawn_icon.h"

#include "ui/ui_tokens.h"

#include <QPainter>

namespace zk {

DrawnIcon::DrawnIcon(QQuickItem *parent)
    : DrawnItem(parent)
    , _color(UiTokens::TEXT)
{
}

void DrawnIcon::set_kind(const QString &kind)
{
    if (kind == _kind)
        return;
    _kind = kind;
    // Parsing here spares each paint a lookup by name.
    _parsed = Icons::kind_named(kind);
    update();
    emit kind_changed();
}

void DrawnIcon::set_icon_size(double size)
{
    if (size == _icon_size)
        return;
    _icon_size = size;
    update();
    emit icon_size_changed();
}

void DrawnIcon::set_color(const QColor &color)
{
    if (color == _color)
        return;
    _color = color;
    update();
    emit color_changed();
}

void DrawnIcon::set_line_width(double width)
{
    if (width == _line_width)
        return;
    _line_width = width;
    update();
    emit line_width_changed();
}

void DrawnIcon::set_offset(QPointF offset)
{
    if (offset == _offset)
        return;
    _offset = offset;
    update();
    emit offset_changed();
}

void DrawnIcon::paint(QPainter *painter)
{
    // Shifting the box moves its centre but keeps its size, so the offset does not affect an icon
    // fitted to the item.
    if (_parsed)
        paint_icon(*painter, *_parsed, box().translated(_offset), _color, _icon_size, _line_width);
}

} // namespace zk
