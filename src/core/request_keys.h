#pragma once

#include "core/record_key.h"

// Keys of the parameter records that screen requests carry.
namespace zk::request_key {

inline constexpr RecordKey GAME_ID{"game_id"};
// 0 for classic free play, 1 to 20 for a ladder level.
inline constexpr RecordKey LEVEL{"level"};
// The round result record handed to the results screen.
inline constexpr RecordKey RESULT{"result"};

} // namespace zk::request_key
