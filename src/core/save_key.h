#pragma once

#include <QLatin1StringView>

// Keys of the save file's fields that every game shares, as they stand on disk. A game's own fields
// (its bests, stars, opened levels and rounds) come from SaveSchema::game_fields().
namespace zk::save_key {

inline constexpr QLatin1StringView SOUND_ENABLED{"sound_enabled"};
inline constexpr QLatin1StringView VIBRATION_ENABLED{"vibration_enabled"};
// Every recorded round of every game; the name on disk predates the per-game counts.
inline constexpr QLatin1StringView ROUNDS_PLAYED{"games_played"};
inline constexpr QLatin1StringView NICKNAME{"nickname"};
inline constexpr QLatin1StringView AVATAR{"avatar"};
inline constexpr QLatin1StringView XP{"xp"};
// Earned badge ids, comma-separated.
inline constexpr QLatin1StringView BADGES{"badges"};
inline constexpr QLatin1StringView SHARES{"shares"};
inline constexpr QLatin1StringView FIRST_LAUNCH_UNIX{"first_launch_unix"};

} // namespace zk::save_key
