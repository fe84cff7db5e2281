#include "ui/styled_box.h"

#include "ui/overflow_painter.h"
#include "ui/paint_styled_box.h"
#include "ui/picture_cache.h"

#include <QPainter>

namespace zk {

StyledBox::StyledBox(QQuickItem *parent)
    : QQuickItem(parent)
{
    _painter = new OverflowPainter(
        this, [this](QPainter &painter) { paint_styled_box(painter, QRectF(0, 0, width(), height()), _style); },
        [this] {
            const BoxStyle &s = _style;
            return PictureCache::key({QStringLiteral("box"), s.fill, s.border_color, s.border_left, s.border_top,
                                      s.border_right, s.border_bottom, s.radius_top_left, s.radius_top_right,
                                      s.radius_bottom_right, s.radius_bottom_left, s.shadow_color, s.shadow_size,
                                      s.shadow_offset, s.anti_aliased, size()});
        });
    // Children a screen puts inside the box stay above it.
    _painter->setZ(-1);
}

void StyledBox::set_style(const BoxStyle &style)
{
    if (style == _style)
        return;
    _style = style;
    _painter->set_bleed(_style.bleed());
    _painter->update();
    emit style_changed();
}

} // namespace zk
