#pragma once

#include <QLatin1StringView>

// Keys of the parameter records that screen requests carry.
namespace zk::request_key {

inline constexpr QLatin1StringView GAME_ID{"game_id"};
// 0 for classic free play, 1 to 20 for a ladder level.
inline constexpr QLatin1StringView LEVEL{"level"};
// The round result record handed to the results screen.
inline constexpr QLatin1StringView RESULT{"result"};

} // namespace zk::request_key
