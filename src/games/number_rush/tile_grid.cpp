/*
 * Arranges child items in equal cells, row by row in child order, and finds the cell under a
 * point. Cell sizes are worked out on each call from the grid's size, columns, spacing and child
 * count. A change to one of these runs lay_out(), and cell_at() uses the same arithmetic, so
 * presses match what is shown.
 */
#include "games/number_rush/tile_grid.h"

#include <algorithm>
#include <cmath>

namespace zk {

TileGrid::TileGrid(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void TileGrid::set_columns(int columns)
{
    // The column count is a divisor below, so it must not reach zero.
    columns = std::max(1, columns);
    if (_columns == columns)
        return;
    _columns = columns;
    lay_out();
    emit columns_changed();
}

void TileGrid::set_spacing(double spacing)
{
    spacing = std::max(0.0, spacing);
    if (_spacing == spacing)
        return;
    _spacing = spacing;
    lay_out();
    emit spacing_changed();
}

void TileGrid::set_bleed(double bleed)
{
    bleed = std::max(0.0, bleed);
    if (_bleed == bleed)
        return;
    _bleed = bleed;
    lay_out();
}

int TileGrid::rows() const
{
    const int count = int(childItems().size());
    // Rounds up: 10 children in 4 columns give 13 / 4 = 3 rows.
    return (count + _columns - 1) / _columns;
}

QSizeF TileGrid::cell_size() const
{
    const int row_count = std::max(1, rows());
    // A width of 430 with 4 columns and a spacing of 10 gives cells 100 wide.
    return {std::max(0.0, (width() - _spacing * (_columns - 1)) / _columns),
            std::max(0.0, (height() - _spacing * (row_count - 1)) / row_count)};
}

QRectF TileGrid::cell_rect(int index) const
{
    const QSizeF cell = cell_size();
    const int column = index % _columns;
    const int row = index / _columns;
    return {column * (cell.width() + _spacing), row * (cell.height() + _spacing), cell.width(), cell.height()};
}

int TileGrid::cell_at(QPointF point) const
{
    const QSizeF cell = cell_size();
    if (cell.isEmpty() || point.x() < 0 || point.y() < 0)
        return -1;
    const double pitch_x = cell.width() + _spacing;
    const double pitch_y = cell.height() + _spacing;
    const int column = int(point.x() / pitch_x);
    const int row = int(point.y() / pitch_y);
    // Without the column check, a point past the right edge would count as a cell of the next row.
    if (column >= _columns || row >= rows())
        return -1;
    // Half-open cells: the right and bottom edges belong to the next cell or the gap.
    if (point.x() - column * pitch_x >= cell.width() || point.y() - row * pitch_y >= cell.height())
        return -1;
    const int index = row * _columns + column;
    // The last row may be short, and its unfilled cells answer -1.
    return index < int(childItems().size()) ? index : -1;
}

void TileGrid::lay_out()
{
    const QList<QQuickItem *> children = childItems();
    for (int i = 0; i < children.size(); ++i) {
        // Children may overlap their neighbours by the bleed: at 10, a cell 100 wide at x 110
        // gives a child 120 wide at x 100. cell_at() ignores the bleed.
        const QRectF cell = cell_rect(i).adjusted(-_bleed, -_bleed, _bleed, _bleed);
        children[i]->setPosition(cell.topLeft());
        children[i]->setSize(cell.size());
    }
}

void TileGrid::geometryChange(const QRectF &new_geometry, const QRectF &old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size())
        lay_out();
}

void TileGrid::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // One child more or less can change the row count and so the height of every cell.
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        lay_out();
}

} // namespace zk
