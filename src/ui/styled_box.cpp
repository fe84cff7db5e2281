/*
 * Hands the drawing of a box style to an OverflowPainter, whose callbacks read the box's size,
 * style and picture key when they are called, not when it is built.
 */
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
        [this] { return picture_key(); });
    // Children a screen puts inside the box stay above it.
    _painter->setZ(-1);
}

QString StyledBox::picture_key() const
{
    return PictureCache::item_key(*this);
}

void StyledBox::set_style(const BoxStyle &style)
{
    if (style == _style)
        return;
    _style = style;
    // The bleed depends on the style, so it is renewed before the repaint is requested.
    _painter->set_bleed(_style.bleed());
    _painter->update();
    emit style_changed();
}

} // namespace zk
