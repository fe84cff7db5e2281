#pragma once

#include <QLatin1StringView>

// Keys of the round result record: what a board reports and what the play screen and the
// recorders add before the results screen, the leaderboards and sharing read it.
namespace zk::round_key {

// Set by every board.
inline constexpr QLatin1StringView GAME_ID{"game_id"};
inline constexpr QLatin1StringView SCORE{"score"};
inline constexpr QLatin1StringView VALUE_TEXT{"value_text"};
inline constexpr QLatin1StringView UNIT_TEXT{"unit_text"};
inline constexpr QLatin1StringView DETAIL_TEXT{"detail_text"};
inline constexpr QLatin1StringView BADGE{"badge"};
inline constexpr QLatin1StringView END_MESSAGE{"end_message"};
inline constexpr QLatin1StringView END_SOUND{"end_sound"};

// Set by one game's board only.
inline constexpr QLatin1StringView NOTE{"note"};         // Reaction Test
inline constexpr QLatin1StringView TIME_MS{"time_ms"};   // Number Rush
inline constexpr QLatin1StringView MISTAKES{"mistakes"}; // Number Rush

// Set by the play screen.
inline constexpr QLatin1StringView LEVEL{"level"};
inline constexpr QLatin1StringView STARS{"stars"};
inline constexpr QLatin1StringView STAR_HINT{"star_hint"};

// Set by the recorder of classic rounds.
inline constexpr QLatin1StringView IS_NEW_BEST{"is_new_best"};
inline constexpr QLatin1StringView BEST_TEXT{"best_text"};
inline constexpr QLatin1StringView PREVIOUS_BEST_TEXT{"previous_best_text"};

// Set by the recorder of level rounds.
inline constexpr QLatin1StringView PREVIOUS_STARS{"previous_stars"};
inline constexpr QLatin1StringView STARS_IMPROVED{"stars_improved"};
inline constexpr QLatin1StringView NEXT_UNLOCKED{"next_unlocked"};

// Set by the profile recorder, every round.
inline constexpr QLatin1StringView XP_GAINED{"xp_gained"};
inline constexpr QLatin1StringView XP_BEFORE{"xp_before"};
inline constexpr QLatin1StringView PLAYER_LEVEL_BEFORE{"player_level_before"};
inline constexpr QLatin1StringView PLAYER_LEVEL{"player_level"};
inline constexpr QLatin1StringView NEW_BADGES{"new_badges"};

// Set by the share service on the copy it hands to the share card.
inline constexpr QLatin1StringView NICKNAME{"nickname"};

// What the play screen falls back to when a board leaves out its end keys.
inline constexpr QLatin1StringView DEFAULT_END_MESSAGE{"Done!"};
inline constexpr QLatin1StringView DEFAULT_END_SOUND{"end"};

} // namespace zk::round_key
