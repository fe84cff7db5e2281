#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace zk {

// The bounds of one value of a kept round; a value outside them makes the entry invalid.
struct HistoryColumn
{
    qint64 low = 0;
    qint64 high = 0;
};

// One game's recent classic rounds as the save file keeps them: a text of entries, oldest first,
// each "day:value/value/..." (the day as days since 1970-01-01), entries apart by one space.
class RoundHistory
{
public:
    static constexpr int KEPT = 50;
    // 2100-01-01, the last day of the save file's time bounds.
    static constexpr qint64 LAST_DAY = 47'482;

    struct Entry
    {
        qint64 day = 0;
        QList<qint64> values;

        bool operator==(const Entry &other) const = default;
    };

    // Every valid entry of `text`, the newest KEPT of them: a damaged entry costs only itself.
    static QList<Entry> parse(QStringView text, const QList<HistoryColumn> &columns);
    static QString format(const QList<Entry> &entries);
    static bool valid(const Entry &entry, const QList<HistoryColumn> &columns);
    // `text` with `entry` added as the newest, the oldest dropped beyond KEPT; unchanged when the
    // entry is invalid.
    static QString appended(QStringView text, const Entry &entry, const QList<HistoryColumn> &columns);
    // The local calendar day of a Unix time, held within 0 to LAST_DAY.
    static qint64 day_of(qint64 unix_seconds);

    RoundHistory() = delete;
};

} // namespace zk
