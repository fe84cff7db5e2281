#pragma once

#include "core/best_record.h"
#include "core/level_reward_record.h"
#include "core/profile_round_record.h"
#include "core/record_key.h"

#include <QLatin1StringView>

// Keys of the round result record: what a board reports and what the play screen and the
// recorders add before the results screen, the leaderboards and sharing read it.
namespace zk::round_key {

// Set by every board.
inline constexpr RecordKey GAME_ID{"game_id"};
inline constexpr RecordKey SCORE{"score"};
inline constexpr RecordKey VALUE_TEXT{"value_text"};
inline constexpr RecordKey UNIT_TEXT{"unit_text"};
inline constexpr RecordKey DETAIL_TEXT{"detail_text"};
inline constexpr RecordKey BADGE{"badge"};
inline constexpr RecordKey END_MESSAGE{"end_message"};
inline constexpr RecordKey END_SOUND{"end_sound"};

// Set by one game's board only.
inline constexpr RecordKey NOTE{"note"};         // Reaction Test
inline constexpr RecordKey TIME_MS{"time_ms"};   // Number Rush
inline constexpr RecordKey MISTAKES{"mistakes"}; // Number Rush

// Set by the play screen.
inline constexpr RecordKey LEVEL{"level"};
inline constexpr RecordKey STARS{"stars"};
inline constexpr RecordKey STAR_HINT{"star_hint"};

// Merged in from the recorders' records.
inline constexpr RecordKey IS_NEW_BEST = best_key::IS_NEW_BEST;
inline constexpr RecordKey BEST_TEXT = best_key::BEST_TEXT;
inline constexpr RecordKey PREVIOUS_BEST_TEXT = best_key::PREVIOUS_BEST_TEXT;
inline constexpr RecordKey STANDING = best_key::STANDING;
inline constexpr RecordKey PREVIOUS_STARS = level_reward_key::PREVIOUS_STARS;
inline constexpr RecordKey STARS_IMPROVED = level_reward_key::STARS_IMPROVED;
inline constexpr RecordKey NEXT_UNLOCKED = level_reward_key::NEXT_UNLOCKED;
inline constexpr RecordKey XP_GAINED = profile_round_key::XP_GAINED;
inline constexpr RecordKey XP_BEFORE = profile_round_key::XP_BEFORE;
inline constexpr RecordKey PLAYER_LEVEL_BEFORE = profile_round_key::PLAYER_LEVEL_BEFORE;
inline constexpr RecordKey PLAYER_LEVEL = profile_round_key::PLAYER_LEVEL;
inline constexpr RecordKey NEW_BADGES = profile_round_key::NEW_BADGES;

// Set by the share service on the copy it hands to the share card.
inline constexpr RecordKey NICKNAME{"nickname"};

// What the play screen falls back to when a board leaves out its end keys.
inline constexpr QLatin1StringView DEFAULT_END_MESSAGE{"Done!"};
inline constexpr QLatin1StringView DEFAULT_END_SOUND{"end"};

} // namespace zk::round_key
