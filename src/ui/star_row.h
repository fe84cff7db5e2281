#pragma once

#include "ui/drawn_item.h"

#include <QtQml/qqmlregistration.h>

namespace zk {

// A row of `total` stars centred in `rect`, the first `filled` of them in `fill_color`.
void paint_star_row(QPainter &painter, const QRectF &rect, int total, int filled, double star_size, double gap,
                    const QColor &fill_color, const QColor &empty_color);

// A display-only row of stars; its implicit size is its minimum size.
class StarRow : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int total READ total WRITE set_total NOTIFY total_changed)
    Q_PROPERTY(int filled READ filled WRITE set_filled NOTIFY filled_changed)
    Q_PROPERTY(double star_size READ star_size WRITE set_star_size NOTIFY star_size_changed)
    Q_PROPERTY(double gap READ gap WRITE set_gap NOTIFY gap_changed)
    Q_PROPERTY(QColor fill_color READ fill_color WRITE set_fill_color NOTIFY fill_color_changed)
    Q_PROPERTY(QColor empty_color READ empty_color WRITE set_empty_color NOTIFY empty_color_changed)

public:
    static constexpr int DEFAULT_TOTAL = 3;
    static constexpr double DEFAULT_STAR_SIZE = 40;
    static constexpr double DEFAULT_GAP = 8;
    static const QColor DEFAULT_EMPTY_COLOR;

    explicit StarRow(QQuickItem *parent = nullptr);

    // The star every drawing uses (see paint_star).
    static void draw_star(QPainter &painter, QPointF centre, double radius, const QColor &color);

    // total × star_size + (total − 1) × gap wide and star_size high; nothing for no stars.
    static QSizeF minimum_size(int total, double star_size, double gap);

    int total() const { return _total; }
    void set_total(int total);
    int filled() const { return _filled; }
    void set_filled(int filled);
    double star_size() const { return _star_size; }
    void set_star_size(double size);
    double gap() const { return _gap; }
    void set_gap(double gap);
    QColor fill_color() const { return _fill_color; }
    void set_fill_color(const QColor &color);
    QColor empty_color() const { return _empty_color; }
    void set_empty_color(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void total_changed();
    void filled_changed();
    void star_size_changed();
    void gap_changed();
    void fill_color_changed();
    void empty_color_changed();

private:
    void update_minimum_size();

    int _total = DEFAULT_TOTAL;
    int _filled = 0;
    double _star_size = DEFAULT_STAR_SIZE;
    double _gap = DEFAULT_GAP;
    QColor _fill_color;
    QColor _empty_color = DEFAULT_EMPTY_COLOR;
};

} // namespace zk
