#pragma once

#include "core/round_history.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace zk {

// One field of the save store: its key on disk, its kind, its default and its bounds.
struct SaveField
{
    enum class Kind { BOOLEAN, NUMBER, TEXT };
    enum class TextKind { NONE, STARS, NAME, IDS, HISTORY };

    QString key;
    Kind kind = Kind::NUMBER;
    qint64 default_number = 0; // also the boolean default (0 or 1)
    qint64 low = 0;
    qint64 high = 0;
    TextKind text_kind = TextKind::NONE;
    int max_length = 0; // texts only, in characters
    // A positive number below this is no real value and is kept as 0.
    qint64 zero_below = 0;
    // A history's values per entry, with their bounds.
    QList<HistoryColumn> columns;

    static SaveField boolean(const QString &key, bool fallback)
    {
        return {key, Kind::BOOLEAN, fallback ? 1 : 0, 0, 1, TextKind::NONE, 0, 0, {}};
    }
    static SaveField number(const QString &key, qint64 fallback, qint64 low, qint64 high, qint64 zero_below = 0)
    {
        return {key, Kind::NUMBER, fallback, low, high, TextKind::NONE, 0, zero_below, {}};
    }
    static SaveField text(const QString &key, TextKind kind, int max_length)
    {
        return {key, Kind::TEXT, 0, 0, 0, kind, max_length, 0, {}};
    }
    // Salvaged entry by entry rather than dropped whole, so it has no length cap of its own.
    static SaveField history(const QString &key, const QList<HistoryColumn> &columns)
    {
        return {key, Kind::TEXT, 0, 0, 0, TextKind::HISTORY, 0, 0, columns};
    }
};

} // namespace zk
