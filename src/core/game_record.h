#pragma once

#include "core/record_key.h"

// Keys of a game's catalogue record.
namespace zk::game_key {

inline constexpr RecordKey ID{"id"};
inline constexpr RecordKey TITLE{"title"};
inline constexpr RecordKey TAGLINE{"tagline"};
inline constexpr RecordKey INSTRUCTION{"instruction"};
// The game's colour as "#RRGGBB".
inline constexpr RecordKey ACCENT{"accent"};
// The board's QML layout; empty while the game has no board.
inline constexpr RecordKey SCENE{"scene"};
// Whether the play screen counts in; absent means it does.
inline constexpr RecordKey COUNTDOWN{"countdown"};

} // namespace zk::game_key
