#pragma once

#include <QtGlobal>

namespace zk {

// One field of the save store: its key, its kind, its default and its bounds.
struct SaveField
{
    enum class Kind { BOOLEAN, NUMBER, TEXT };
    enum class TextKind { NONE, STARS, NAME, IDS };

    const char *key;
    Kind kind;
    qint64 default_number; // also the boolean default (0 or 1)
    qint64 low;
    qint64 high;
    TextKind text_kind;
    int max_length;        // texts only, in characters

    static constexpr SaveField boolean(const char *key, bool fallback)
    {
        return {key, Kind::BOOLEAN, fallback ? 1 : 0, 0, 1, TextKind::NONE, 0};
    }
    static constexpr SaveField number(const char *key, qint64 fallback, qint64 low, qint64 high)
    {
        return {key, Kind::NUMBER, fallback, low, high, TextKind::NONE, 0};
    }
    static constexpr SaveField text(const char *key, TextKind kind, int max_length)
    {
        return {key, Kind::TEXT, 0, 0, 0, kind, max_length};
    }
};

} // namespace zk
