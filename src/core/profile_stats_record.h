#pragma once

#include "core/record_key.h"

// Keys of the profile stats record: the summary the badge rule judges and the browsing screens show.
namespace zk::stats_key {

// Every recorded round of every game and mode.
inline constexpr RecordKey ROUNDS{"rounds"};
// How many distinct games hold a round; the text on the wire says "games played".
inline constexpr RecordKey GAMES_TRIED{"games_played"};
inline constexpr RecordKey TOTAL_STARS{"total_stars"};
// The most stars on any one level of any game.
inline constexpr RecordKey BEST_LEVEL_STARS{"best_level_stars"};
// Some game holds a star on its last level.
inline constexpr RecordKey PASSED_FINAL{"passed_final"};
inline constexpr RecordKey SHARES{"shares"};

} // namespace zk::stats_key
