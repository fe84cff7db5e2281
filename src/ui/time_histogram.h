#pragma once

#include "ui/drawn_item.h"

#include <QColor>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zk {

struct HistogramLook
{
    QColor bar;
    QColor median;
    QColor base;
    double gap = 2;          // between two bars
    double median_width = 3; // the median's line; its marker on top is three times as wide
};

HistogramLook histogram_look(const QColor &accent);

// The bars of `bin_width`-wide bins of the values across `rect`, each as high as its count against
// the fullest bin, on a base line, and the median as a vertical line with a marker on top. The
// bars' area leaves room at the top for the marker.
void paint_time_histogram(QPainter &painter, const QRectF &rect, const QList<qint64> &values, qint64 bin_width,
                          const HistogramLook &look);
// The area the bars stand in, and the x of a value inside it.
QRectF histogram_bars_area(const QRectF &rect, const HistogramLook &look);
double histogram_x(const QRectF &rect, const QList<qint64> &values, qint64 bin_width, double value,
                   const HistogramLook &look);

// A display-only histogram of times in ms, 20 ms to a bin.
class TimeHistogram : public zk::DrawnItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE set_values NOTIFY values_changed)
    Q_PROPERTY(QColor accent READ accent WRITE set_accent NOTIFY accent_changed)

public:
    static constexpr qint64 BIN_MS = 20;

    explicit TimeHistogram(QQuickItem *parent = nullptr);

    QVariantList values() const { return _values; }
    void set_values(const QVariantList &values);
    QColor accent() const { return _accent; }
    void set_accent(const QColor &accent);

    void paint(QPainter *painter) override;

signals:
    void values_changed();
    void accent_changed();

private:
    QVariantList _values;
    QColor _accent;
};

} // namespace zk
