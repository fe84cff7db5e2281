/*
 * Draws times as a histogram: bars on a base line, with the median marked above them. The item
 * keeps its values and accent, and a setter that changes one asks for a repaint; paint() then
 * converts the list to whole numbers and hands it to the free drawing function. Bars and median
 * use the same bars area and the same binning, which keeps the marker in step with the bars.
 */
#include "ui/time_histogram.h"

#include "core/history_trend.h"
#include "ui/drawing.h"
#include "ui/trend_chart.h"
#include "ui/ui_tokens.h"

#include <QPainter>

#include <algorithm>

namespace zk {

HistogramLook histogram_look(const QColor &accent)
{
    return {accent, UiTokens::YELLOW, UiTokens::with_alpha(UiTokens::TEXT_MUTED, 0.5), 2, 3};
}

QRectF histogram_bars_area(const QRectF &rect, const HistogramLook &look)
{
    // With a median width of 3, the top 9 units are left to the marker and the last unit to the
    // base line.
    return rect.adjusted(0, 3 * look.median_width, 0, -1);
}

double histogram_x(const QRectF &rect, const QList<qint64> &values, qint64 bin_width, double value,
                   const HistogramLook &look)
{
    const HistoryTrend::Bins bins = HistoryTrend::bins(values, bin_width);
    const QRectF bars = histogram_bars_area(rect, look);
    if (bins.counts.isEmpty())
        return bars.center().x();
    const double span = double(bins.counts.size() * bins.width);
    // With bars 400 wide from 0, a first bin at 100 and four bins of 20, the value 130 lands at
    // 400 * 30 / 80 = 150.
    return bars.left() + bars.width() * (value - double(bins.first)) / span;
}

void paint_time_histogram(QPainter &painter, const QRectF &rect, const QList<qint64> &values, qint64 bin_width,
                          const HistogramLook &look)
{
    const HistoryTrend::Bins bins = HistoryTrend::bins(values, bin_width);
    const QRectF bars = histogram_bars_area(rect, look);
    if (bins.counts.isEmpty() || !drawable(bars.width()) || !drawable(bars.height()))
        return;
    painter.save();
    painter.setClipRect(rect);
    const int fullest = *std::max_element(bins.counts.begin(), bins.counts.end());
    const double step = bars.width() / bins.counts.size();
    // Capped at half a step so that crowded bars keep some width: a step of 3 gives a gap of 1.5
    // instead of 2.
    const double gap = std::min(look.gap, step / 2);
    for (int i = 0; i < bins.counts.size(); ++i) {
        if (bins.counts.at(i) == 0)
            continue;
        // Empty bins are skipped above, so `fullest` is at least 1 when it divides here.
        const double height = bars.height() * bins.counts.at(i) / fullest;
        painter.fillRect(QRectF(bars.left() + i * step + gap / 2, bars.bottom() - height, step - gap, height), look.bar);
    }
    painter.fillRect(QRectF(rect.left(), bars.bottom(), rect.width(), 1), look.base);

    // A line and a marker above the bars, so the median reads without its colour.
    const double x = histogram_x(rect, values, bin_width, HistoryTrend::median(values), look);
    painter.fillRect(QRectF(x - look.median_width / 2, bars.top(), look.median_width, bars.height()), look.median);
    const double half = 1.5 * look.median_width;
    fill_polygon(painter, QPointF(x, rect.top()), 1.0,
                 {QPointF(-half, 0), QPointF(half, 0), QPointF(0, bars.top() - rect.top())}, look.median);
    painter.restore();
}

TimeHistogram::TimeHistogram(QQuickItem *parent)
    : DrawnItem(parent)
    , _accent(UiTokens::GREEN)
{
}

void TimeHistogram::set_values(const QVariantList &values)
{
    // An equal list causes neither a repaint nor a signal.
    if (values == _values)
        return;
    _values = values;
    update();
    emit values_changed();
}

void TimeHistogram::set_accent(const QColor &accent)
{
    if (accent == _accent)
        return;
    _accent = accent;
    update();
    emit accent_changed();
}

void TimeHistogram::paint(QPainter *painter)
{
    paint_time_histogram(*painter, box(), whole_values(_values), BIN_MS, histogram_look(_accent));
}

} // namespace zk
