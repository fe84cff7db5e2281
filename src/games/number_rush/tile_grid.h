#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zk {

// Lays its child items out in rows of `columns`, left to right and top to bottom in child order,
// every cell the same share of the grid with `spacing` between cells. A child's own scale and
// rotation are left alone, so cell_rect() is the untransformed place of the child at `index`.
class TileGrid : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns READ columns WRITE set_columns NOTIFY columns_changed)
    Q_PROPERTY(double spacing READ spacing WRITE set_spacing NOTIFY spacing_changed)

public:
    explicit TileGrid(QQuickItem *parent = nullptr);

    int columns() const { return _columns; }
    void set_columns(int columns);
    double spacing() const { return _spacing; }
    void set_spacing(double spacing);
    // How far each child reaches past its cell on every side, into the gaps (room for what it
    // draws around its cell, such as a shadow).
    double bleed() const { return _bleed; }
    void set_bleed(double bleed);

    int rows() const;
    QSizeF cell_size() const;
    // The cell of the child at `index`, in the grid's coordinates.
    QRectF cell_rect(int index) const;
    // The index of the cell holding `point` (grid coordinates), or -1 for a gap or outside.
    int cell_at(QPointF point) const;
    // Places every child in its cell now; also done whenever the size, the columns or the
    // children change.
    void lay_out();

signals:
    void columns_changed();
    void spacing_changed();

protected:
    void geometryChange(const QRectF &new_geometry, const QRectF &old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    int _columns = 1;
    double _bleed = 0.0;
    double _spacing = 0.0;
};

} // namespace zk
