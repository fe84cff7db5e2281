#pragma once

#include "core/round_clock.h"

namespace zk {

// How long ago an input event happened, from its own timestamp. Platforms stamp events on a
// monotonic clock of their own whose zero point we cannot read, so the smallest gap seen between
// our clock and the stamps stands for "no delay"; an event stamped later than that waited in a
// queue (behind a slow frame) for the difference. Stamps are whole milliseconds, so an event
// happened anywhere in its stamp's millisecond: it is taken at the middle of it, never later
// than now, which keeps the error within half a millisecond either way.
class EventAge
{
public:
    // Older than this, a stamp is taken for a platform clock that moved rather than a real wait.
    static constexpr qint64 MAX_AGE_USEC = 1'000'000;
    // The step of the platform's stamps.
    static constexpr qint64 STAMP_STEP_USEC = 1'000;

    explicit EventAge(RoundClock::UsecSource steady = &RoundClock::steady_usec);

    // 0 for an event without a stamp (0 or less) and for the first event seen.
    qint64 age_usec(qint64 event_usec);

private:
    RoundClock::UsecSource _steady;
    qint64 _least_gap = 0;
    bool _have_gap = false;
};

} // namespace zk
