#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace zk {

// What a game's kept results say: medians, the best, where the newest stands, and the bins of a
// histogram. Values are oldest first; "better" follows the game's direction.
class HistoryTrend
{
public:
    // The rounds one median sums up in the words line.
    static constexpr int WINDOW = 10;
    // Fewer rounds than this draw no trend.
    static constexpr int MIN_ROUNDS = 3;
    // A newest round better than at least this many before it says so on the results screen.
    static constexpr int STREAK_MIN = 5;
    // A rank among the kept rounds is only worth saying over at least this many.
    static constexpr int RANK_MIN_ROUNDS = 10;

    struct Bins
    {
        qint64 first = 0; // the lower edge of the first bin
        qint64 width = 0;
        QList<int> counts;
    };

    // The middle value, or the mean of the two middle ones; 0 for no values.
    static double median(QList<qint64> values);
    // The first of the best values, or -1 for none.
    static int best_index(const QList<qint64> &values, bool lower_is_better);
    // Equal-width bins from the one holding the lowest value to the one holding the highest.
    static Bins bins(const QList<qint64> &values, qint64 width);

    // "Median of your last 10: 243 ms — 18 ms faster than the 10 before"; the comparison only
    // when there are two whole windows; "" below MIN_ROUNDS.
    static QString words(const QList<qint64> &values, bool lower_is_better, const QString &unit);
    // "Your best in 10 rounds" / "3rd best of your last 50" for the newest value, or "".
    static QString standing(const QList<qint64> &values, bool lower_is_better);
    // "Trend of your last 24 Fast Tap rounds: from 41 to 57 taps", oldest to newest.
    static QString spoken(const QList<qint64> &values, const QString &title, const QString &unit);

    HistoryTrend() = delete;
};

} // namespace zk
