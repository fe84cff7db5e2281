#pragma once

#include "core/record_key.h"

// Keys of the level config record: the twists a ladder level switches on for its board. Classic
// free play hands the board an empty record, so every key has its default there.
namespace zk::config_key {

// Fast Tap.
inline constexpr RecordKey MOVE_SPEED{"move_speed"};
inline constexpr RecordKey SHRINK_TO{"shrink_to"};
inline constexpr RecordKey DECOYS{"decoys"};
inline constexpr RecordKey DECOY_FAST{"decoy_fast"};
inline constexpr RecordKey JUMP_EVERY{"jump_every"};
inline constexpr RecordKey ALTERNATE{"alternate"};

// Reaction Test.
inline constexpr RecordKey ATTEMPTS{"attempts"};
inline constexpr RecordKey FAKE_FLASH{"fake_flash"};
inline constexpr RecordKey FAKE_COUNT{"fake_count"};
inline constexpr RecordKey RANDOM_SPOT{"random_spot"};
inline constexpr RecordKey SPOT_SCALE{"spot_scale"};
inline constexpr RecordKey GO_COLOR{"go_color"};
inline constexpr RecordKey LONG_WAIT{"long_wait"};

// Number Rush. COUNTDOWN is the tiles' descending order, not the play screen's count-in.
inline constexpr RecordKey TILES{"tiles"};
inline constexpr RecordKey COUNTDOWN{"countdown"};
inline constexpr RecordKey SHUFFLE{"shuffle"};
inline constexpr RecordKey ONLY_EVEN{"only_even"};
inline constexpr RecordKey LETTERS{"letters"};
inline constexpr RecordKey MIRROR{"mirror"};
inline constexpr RecordKey KEEP_DONE{"keep_done"};

} // namespace zk::config_key
