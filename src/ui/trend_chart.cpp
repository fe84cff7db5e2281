/*
 * Draws a series of whole numbers as a line with dots, scaled so that the better end is at the
 * top. The item stores values, direction and accent; its paint() converts the list and passes it
 * on, trend_points() works out the positions, and paint_trend_chart() draws them in layers. Points
 * keep the order and count of the values, so an index into one list also serves the other.
 */
#include "ui/trend_chart.h"

#include "core/history_trend.h"
#include "ui/drawing.h"
#include "ui/ui_tokens.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zk {

namespace {

// Room for the best's ring and its stroke at every edge.
double edge_room(const TrendLook &look)
{
    // With a dot radius of 5 and a line width of 4 this is 14, while the ring with its stroke
    // reaches 11 from its point.
    return 2 * look.dot_radius + look.line_width;
}

} // namespace

TrendLook trend_look(const QColor &accent)
{
    return {accent, UiTokens::YELLOW, UiTokens::with_alpha(UiTokens::TEXT_MUTED, 0.35), 4, 5};
}

QList<QPointF> trend_points(const QRectF &rect, const QList<qint64> &values, bool lower_is_better, const TrendLook &look)
{
    QList<QPointF> points;
    const QRectF plot = rect.adjusted(edge_room(look), edge_room(look), -edge_room(look), -edge_room(look));
    // This check has to come before the lowest and highest values are read, as an empty list has
    // neither.
    if (values.isEmpty() || !drawable(plot.width()) || !drawable(plot.height()))
        return points;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double span = double(*high - *low);
    for (int i = 0; i < values.size(); ++i) {
        // A single value is centred, which also avoids dividing by zero.
        const double x = values.size() == 1 ? plot.center().x() : plot.left() + plot.width() * i / (values.size() - 1);
        // Equal values keep this middle height, since their span of 0 can't divide. When lower is
        // better, 300, 200 and 250 give 0, 1 and 0.5.
        double up = 0.5;
        if (span > 0)
            up = lower_is_better ? (*high - values.at(i)) / span : (values.at(i) - *low) / span;
        points << QPointF(x, plot.bottom() - up * plot.height());
    }
    return points;
}

void paint_trend_chart(QPainter &painter, const QRectF &rect, const QList<qint64> &values, bool lower_is_better,
                       const TrendLook &look)
{
    const QList<QPointF> points = trend_points(rect, values, lower_is_better, look);
    if (points.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rect);
    painter.setRenderHint(QPainter::Antialiasing);
    // Must be the same inset as in trend_points(), or the guides no longer pass through the best
    // and worst heights.
    const QRectF plot = rect.adjusted(edge_room(look), edge_room(look), -edge_room(look), -edge_room(look));
    painter.setPen(QPen(look.guide, 1));
    painter.drawLine(QPointF(rect.left(), plot.top()), QPointF(rect.right(), plot.top()));
    painter.drawLine(QPointF(rect.left(), plot.bottom()), QPointF(rect.right(), plot.bottom()));

    QPainterPath path(points.front());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    painter.setPen(QPen(look.line, look.line_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    for (const QPointF &point : points)
        fill_disc(painter, point, look.dot_radius, look.line);

    // A ring, not only a colour, so the best reads without colour too.
    const QPointF best = points.at(HistoryTrend::best_index(values, lower_is_better));
    // Painted after the line and the dots so that it covers the plain dot at this place.
    fill_disc(painter, best, look.dot_radius, look.best);
    painter.setPen(QPen(look.best, look.line_width / 2));
    // Without a brush the ellipse stays hollow and leaves the disc inside it visible.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(best, 2 * look.dot_radius, 2 * look.dot_radius);
    painter.restore();
}

QList<qint64> whole_values(const QVariantList &values)
{
    // An entry that can't be converted becomes 0 and still takes its place, so the list keeps its
    // length and order.
    QList<qint64> numbers;
    numbers.reserve(values.size());
    for (const QVariant &value : values)
        numbers << value.toLongLong();
    return numbers;
}

TrendChart::TrendChart(QQuickItem *parent)
    : DrawnItem(parent)
    , _accent(UiTokens::CYAN)
{
}

void TrendChart::set_values(const QVariantList &values)
{
    if (values == _values)
        return;
    _values = values;
    update();
    emit values_changed();
}

void TrendChart::set_lower_is_better(bool lower)
{
    if (lower == _lower_is_better)
        return;
    _lower_is_better = lower;
    update();
    emit lower_is_better_changed();
}

void TrendChart::set_accent(const QColor &accent)
{
    if (accent == _accent)
        return;
    _accent = accent;
    update();
    emit accent_changed();
}

void TrendChart::paint(QPainter *painter)
{
    paint_trend_chart(*painter, box(), whole_values(_values), _lower_is_better, trend_look(_accent));
}

} // namespace zk
