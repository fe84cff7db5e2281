#pragma once

#include <QtGlobal>

namespace zk {

// Round rules of Reaction Test.
class ReactionRound
{
public:
    // The shortest reaction that counts: anything faster is a guess.
    static constexpr qint64 MIN_VALID_USEC = 100'000;
};

} // namespace zk
