#pragma once

#include "ui/drawn_item.h"

#include <QColor>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zk {

struct TrendLook
{
    QColor line;
    QColor best;
    QColor guide;
    double line_width = 4;
    double dot_radius = 5;
};

// The theme's trend look with `accent` for the line.
TrendLook trend_look(const QColor &accent);

// Where each value of a trend chart in `rect` sits, oldest at the left, the better end at the top
// whichever way the game counts; a single value, or all equal ones, on the middle line.
QList<QPointF> trend_points(const QRectF &rect, const QList<qint64> &values, bool lower_is_better, const TrendLook &look);

// A line through the values with a dot per round and a ring around the best one, between two faint
// guides at the top and the foot; nothing leaves `rect`.
void paint_trend_chart(QPainter &painter, const QRectF &rect, const QList<qint64> &values, bool lower_is_better,
                       const TrendLook &look);

// A display-only trend chart of whole values.
class TrendChart : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE set_values NOTIFY values_changed)
    Q_PROPERTY(bool lower_is_better READ lower_is_better WRITE set_lower_is_better NOTIFY lower_is_better_changed)
    Q_PROPERTY(QColor accent READ accent WRITE set_accent NOTIFY accent_changed)

public:
    explicit TrendChart(QQuickItem *parent = nullptr);

    QVariantList values() const { return _values; }
    void set_values(const QVariantList &values);
    bool lower_is_better() const { return _lower_is_better; }
    void set_lower_is_better(bool lower);
    QColor accent() const { return _accent; }
    void set_accent(const QColor &accent);

    void paint(QPainter *painter) override;

signals:
    void values_changed();
    void lower_is_better_changed();
    void accent_changed();

private:
    QVariantList _values;
    bool _lower_is_better = false;
    QColor _accent;
};

// Whole numbers of a list from QML.
QList<qint64> whole_values(const QVariantList &values);

} // namespace zk
