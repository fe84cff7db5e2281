#pragma once

#include "core/record_key.h"

// Keys of the level reward record, which the ladder-round recorder answers.
namespace zk::level_reward_key {

inline constexpr RecordKey PREVIOUS_STARS{"previous_stars"};
inline constexpr RecordKey STARS_IMPROVED{"stars_improved"};
// The next level was locked before the round and is open after it.
inline constexpr RecordKey NEXT_UNLOCKED{"next_unlocked"};

} // namespace zk::level_reward_key
