#pragma once

#include "core/record_key.h"

// Keys of the profile round record, which the profile recorder answers for every round.
namespace zk::profile_round_key {

inline constexpr RecordKey XP_GAINED{"xp_gained"};
inline constexpr RecordKey XP_BEFORE{"xp_before"};
inline constexpr RecordKey PLAYER_LEVEL_BEFORE{"player_level_before"};
inline constexpr RecordKey PLAYER_LEVEL{"player_level"};
// Badge ids first earned by the round, in the order the badge rule lists them.
inline constexpr RecordKey NEW_BADGES{"new_badges"};

} // namespace zk::profile_round_key
