#pragma once

#include "core/record_key.h"

// Keys of one level's entry in the level tables.
namespace zk::level_key {

// The three scores that earn one, two and three stars.
inline constexpr RecordKey STAR_TARGETS{"stars"};
// The level config record handed to the board.
inline constexpr RecordKey CONFIG{"config"};
inline constexpr RecordKey TWIST{"twist"};

} // namespace zk::level_key
