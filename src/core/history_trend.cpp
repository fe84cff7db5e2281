/*
 * Boils a list of results, oldest first, down to numbers and short sentences. Comparisons of
 * results go through better(), which is strict, so equal values never count as an improvement.
 * words() compares medians of two windows, while standing() looks at how far back the newest value
 * leads and then at its rank. Nothing is stored between calls, and too few values give an empty
 * text.
 */
#include "core/history_trend.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

bool better(qint64 a, qint64 b, bool lower_is_better)
{
    return lower_is_better ? a < b : a > b;
}

// The last two digits are looked at first because 11 to 13 take "th": 112 gives 12 and so "112th",
// while 22 gives "22nd".
QString ordinal(int n)
{
    const int tens = n % 100;
    const char *suffix = "th";
    if (tens < 11 || tens > 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

qint64 rounded(double value)
{
    return qint64(std::llround(value));
}

} // namespace

// The list is taken by value, so sorting leaves the caller's order alone.
double HistoryTrend::median(QList<qint64> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return double(values.at(middle));
    // Each value is converted before adding, so the sum cannot overflow qint64.
    return (double(values.at(middle - 1)) + double(values.at(middle))) / 2.0;
}

int HistoryTrend::best_index(const QList<qint64> &values, bool lower_is_better)
{
    int best = values.isEmpty() ? -1 : 0;
    for (int i = 1; i < values.size(); ++i) {
        if (better(values.at(i), values.at(best), lower_is_better))
            best = i;
    }
    return best;
}

HistoryTrend::Bins HistoryTrend::bins(const QList<qint64> &values, qint64 width)
{
    Bins bins;
    if (values.isEmpty() || width <= 0)
        return bins;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    bins.width = width;
    // Edges are multiples of the width: values from 243 to 291 with width 20 start at 240 and need
    // (291 - 240) / 20 + 1 = 3 bins.
    bins.first = *low / width * width;
    bins.counts.fill(0, int((*high - bins.first) / width) + 1);
    for (qint64 value : values)
        ++bins.counts[int((value - bins.first) / width)];
    return bins;
}

QString HistoryTrend::words(const QList<qint64> &values, bool lower_is_better, const QString &unit)
{
    if (values.size() < MIN_ROUNDS)
        return {};
    const QList<qint64> last = values.mid(std::max<qsizetype>(0, values.size() - WINDOW));
    const qint64 now = rounded(median(last));
    QString text = QStringLiteral("Median of your last %1: %2 %3").arg(last.size()).arg(now).arg(unit);
    if (values.size() < 2 * WINDOW)
        return text;
    // With 25 values this takes indexes 5 to 14, while `last` holds 15 to 24.
    const qint64 before = rounded(median(values.mid(values.size() - 2 * WINDOW, WINDOW)));
    // Taken from the rounded medians, so a difference that rounds away reads as the same.
    const qint64 gap = std::abs(now - before);
    if (gap == 0)
        return text + QStringLiteral(" \u2014 the same as the %1 before").arg(WINDOW);
    const bool improved = better(now, before, lower_is_better);
    const QString way = lower_is_better ? (improved ? QStringLiteral("faster") : QStringLiteral("slower"))
                                        : (improved ? QStringLiteral("more") : QStringLiteral("fewer"));
    return text + QStringLiteral(" \u2014 %1 %2 %3 than the %4 before").arg(gap).arg(unit, way).arg(WINDOW);
}

QString HistoryTrend::standing(const QList<qint64> &values, bool lower_is_better)
{
    if (values.size() < STREAK_MIN)
        return {};
    const qint64 newest = values.back();
    // The count includes the newest value itself, and a tie ends it.
    int streak = 1;
    while (streak < values.size() && better(newest, values.at(values.size() - 1 - streak), lower_is_better))
        ++streak;
    if (streak >= STREAK_MIN)
        return QStringLiteral("Your best in %1 rounds").arg(streak);
    if (values.size() < RANK_MIN_ROUNDS)
        return {};
    const int rank = 1 + int(std::count_if(values.begin(), values.end(), [&](qint64 value) {
                         return better(value, newest, lower_is_better);
                     }));
    // Rank 1 gets here only when the newest ties with a recent value that cut its streak short; it
    // gets no text.
    if (rank < 2 || rank > 3)
        return {};
    return QStringLiteral("%1 best of your last %2").arg(ordinal(rank)).arg(values.size());
}

QString HistoryTrend::spoken(const QList<qint64> &values, const QString &title, const QString &unit)
{
    if (values.isEmpty())
        return {};
    return QStringLiteral("Trend of your last %1 %2 rounds: from %3 to %4 %5")
        .arg(values.size())
        .arg(title)
        .arg(values.front())
        .arg(values.back())
        .arg(unit);
}

} // namespace zk
