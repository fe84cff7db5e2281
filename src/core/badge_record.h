#pragma once

#include "core/record_key.h"

// Keys of a profile badge's catalogue record.
namespace zk::badge_key {

inline constexpr RecordKey ID{"id"};
inline constexpr RecordKey NAME{"name"};
// How the badge is earned, in a sentence.
inline constexpr RecordKey HOW{"how"};

} // namespace zk::badge_key
