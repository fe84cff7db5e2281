#pragma once

#include "core/record_key.h"

// Keys of the best record, which the classic-round recorder answers.
namespace zk::best_key {

inline constexpr RecordKey IS_NEW_BEST{"is_new_best"};
// The best before and after the round as shown; empty while there is none.
inline constexpr RecordKey BEST_TEXT{"best_text"};
inline constexpr RecordKey PREVIOUS_BEST_TEXT{"previous_best_text"};
// Where the round stands among the game's kept rounds ("Your best in 10 rounds"); empty when that
// says nothing or the round was not kept.
inline constexpr RecordKey STANDING{"standing"};

} // namespace zk::best_key
