/*
 * Lays out and paints a centred row of stars, as a free function for any painter and as an item
 * that holds the row's values. Painting and the item's implicit size both take the row's width
 * from minimum_size(), so the two can't disagree. Setters ignore an equal value; otherwise they
 * store it, ask for a repaint and then signal, and those that affect the size refresh the implicit
 * size first.
 */
#include "ui/star_row.h"

#include "ui/drawing.h"
#include "ui/star.h"
#include "ui/ui_tokens.h"

#include <QPainter>

#include <algorithm>

namespace zk {

const QColor StarRow::DEFAULT_EMPTY_COLOR = UiTokens::with_alpha(Qt::white, 0.18);

void paint_star_row(QPainter &painter, const QRectF &rect, int total, int filled, double star_size, double gap,
                    const QColor &fill_color, const QColor &empty_color)
{
    if (total <= 0 || !drawable(star_size) || !drawable(rect.width()) || !drawable(rect.height()))
        return;
    const double step = star_size + std::max(0.0, gap);
    const double row_width = StarRow::minimum_size(total, star_size, gap).width();
    // The first centre lies half a star inside the row's left edge. Three stars of 40 with gaps of
    // 8 make a row 136 wide; around x = 100 their centres are 52, 100 and 148.
    const double first_x = rect.center().x() - row_width / 2 + star_size / 2;
    for (int i = 0; i < total; ++i) {
        const QPointF centre(first_x + i * step, rect.center().y());
        // A `filled` above `total` colours the whole row, and a negative one colours none of it.
        paint_star(painter, centre, star_size / 2, i < filled ? fill_color : empty_color);
    }
}

StarRow::StarRow(QQuickItem *parent)
    : DrawnItem(parent)
    , _fill_color(UiTokens::YELLOW)
{
    // The defaults never pass through the setters, so the implicit size is set here.
    update_minimum_size();
}

void StarRow::draw_star(QPainter &painter, QPointF centre, double radius, const QColor &color)
{
    paint_star(painter, centre, radius, color);
}

QSizeF StarRow::minimum_size(int total, double star_size, double gap)
{
    if (total <= 0 || !drawable(star_size))
        return QSizeF(0, 0);
    // A negative gap counts as 0, as it does for the step in paint_star_row(); the two must stay
    // alike or the row drifts off centre.
    return QSizeF(total * star_size + (total - 1) * std::max(0.0, gap), star_size);
}

void StarRow::update_minimum_size()
{
    const QSizeF size = minimum_size(_total, _star_size, _gap);
    setImplicitSize(size.width(), size.height());
}

void StarRow::set_total(int total)
{
    if (total == _total)
        return;
    _total = total;
    update_minimum_size();
    update();
    emit total_changed();
}

void StarRow::set_filled(int filled)
{
    if (filled == _filled)
        return;
    _filled = filled;
    update();
    emit filled_changed();
}

void StarRow::set_star_size(double size)
{
    if (size == _star_size)
        return;
    _star_size = size;
    update_minimum_size();
    update();
    emit star_size_changed();
}

void StarRow::set_gap(double gap)
{
    if (gap == _gap)
        return;
    _gap = gap;
    update_minimum_size();
    update();
    emit gap_changed();
}

void StarRow::set_fill_color(const QColor &color)
{
    if (color == _fill_color)
        return;
    _fill_color = color;
    update();
    emit fill_color_changed();
}

void StarRow::set_empty_color(const QColor &color)
{
    if (color == _empty_color)
        return;
    _empty_color = color;
    update();
    emit empty_color_changed();
}

void StarRow::paint(QPainter *painter)
{
    paint_star_row(*painter, box(), _total, _filled, _star_size, _gap, _fill_color, _empty_color);
}

} // namespace zk
