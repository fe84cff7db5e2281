#pragma once

#include "core/record_key.h"

// Keys of the records the games service answers: a leaderboard's description and its entries.
namespace zk::board_key {

inline constexpr RecordKey ID{"id"};
inline constexpr RecordKey TITLE{"title"};
inline constexpr RecordKey UNIT{"unit"};
// The word after a score of one.
inline constexpr RecordKey UNIT_ONE{"unit_one"};
inline constexpr RecordKey LOWER_IS_BETTER{"lower_is_better"};

} // namespace zk::board_key

namespace zk::entry_key {

inline constexpr RecordKey RANK{"rank"};
inline constexpr RecordKey NAME{"name"};
// The score as the service shows it.
inline constexpr RecordKey SCORE_TEXT{"score_text"};
inline constexpr RecordKey SCORE{"score"};
inline constexpr RecordKey IS_ME{"is_me"};

} // namespace zk::entry_key
