/*
 * Converts a game's round history between its saved text and a list of entries. Parsing splits the
 * text into pieces, reads each strictly as numbers, then checks it against the caller's columns,
 * so a piece that fails either step is dropped without affecting its neighbours. Appending goes
 * through the same parse and check before formatting again, which keeps the text within KEPT
 * entries.
 */
#include "core/round_history.h"

#include <QDate>
#include <QDateTime>

#include <optional>

namespace zk {

namespace {

std::optional<qint64> whole(QStringView text)
{
    // Only plain digits: a sign or spaces are no part of what the writer puts down.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // Cannot overflow: the longest accepted text, 18 nines, is below the signed 64-bit limit of
    // about 9.22e18.
    return text.toLongLong();
}

std::optional<RoundHistory::Entry> entry_of(QStringView piece)
{
    const qsizetype colon = piece.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const std::optional<qint64> day = whole(piece.left(colon));
    if (!day)
        return std::nullopt;
    RoundHistory::Entry entry{*day, {}};
    // Empty parts are kept by this split, so "12:" and "12:5//7" each yield an empty value, which
    // whole() refuses.
    for (QStringView value : piece.mid(colon + 1).split(u'/')) {
        const std::optional<qint64> number = whole(value);
        if (!number)
            return std::nullopt;
        entry.values << *number;
    }
    return entry;
}

} // namespace

bool RoundHistory::valid(const Entry &entry, const QList<HistoryColumn> &columns)
{
    // The sizes must match before the loop, which indexes both lists with one counter. With no
    // columns no entry is valid.
    if (entry.day < 0 || entry.day > LAST_DAY || entry.values.size() != columns.size() || columns.isEmpty())
        return false;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (entry.values.at(i) < columns.at(i).low || entry.values.at(i) > columns.at(i).high)
            return false;
    }
    return true;
}

QList<RoundHistory::Entry> RoundHistory::parse(QStringView text, const QList<HistoryColumn> &columns)
{
    QList<Entry> entries;
    for (QStringView piece : text.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<Entry> entry = entry_of(piece);
        if (entry && valid(*entry, columns))
            entries << *entry;
    }
    // Entries run oldest first, so the surplus goes from the front: of 53 valid ones the first 3
    // are removed. Damaged pieces are already gone and take up no place.
    if (entries.size() > KEPT)
        entries.remove(0, entries.size() - KEPT);
    return entries;
}

// Writes entries as given, without checking them: day 19000 with values 12 and 3 becomes
// "19000:12/3".
QString RoundHistory::format(const QList<Entry> &entries)
{
    QString text;
    for (const Entry &entry : entries) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::number(entry.day) + u':';
        for (qsizetype i = 0; i < entry.values.size(); ++i) {
            if (i > 0)
                text += u'/';
            text += QString::number(entry.values.at(i));
        }
    }
    return text;
}

QString RoundHistory::appended(QStringView text, const Entry &entry, const QList<HistoryColumn> &columns)
{
    QList<Entry> entries = parse(text, columns);
    // Even when the new entry is refused, the old text comes back parsed and reformatted, without
    // its damaged pieces.
    if (!valid(entry, columns))
        return format(entries);
    entries << entry;
    if (entries.size() > KEPT)
        entries.remove(0, entries.size() - KEPT);
    return format(entries);
}

qint64 RoundHistory::day_of(qint64 unix_seconds)
{
    // The date is taken in local time, so 84600 (23:30 UTC on 1970-01-01) is day 1 in a zone one
    // hour ahead of UTC. Second 0 in a zone behind UTC falls on day -1, which the bound lifts to
    // 0.
    const QDate date = QDateTime::fromSecsSinceEpoch(unix_seconds).date();
    return qBound<qint64>(0, QDate(1970, 1, 1).daysTo(date), LAST_DAY);
}

} // namespace zk
