#include "screens/play/event_age.h"

#include <algorithm>

namespace zk {

EventAge::EventAge(RoundClock::UsecSource steady)
    : _steady(steady ? std::move(steady) : RoundClock::UsecSource(&RoundClock::steady_usec))
{
}

qint64 EventAge::age_usec(qint64 event_usec)
{
    if (event_usec <= 0)
        return 0;
    const qint64 gap = _steady() - event_usec;
    // A stamp far older than any queue holds an event means the platform's clock moved: start over.
    if (!_have_gap || gap < _least_gap || gap - _least_gap > MAX_AGE_USEC) {
        _least_gap = gap;
        _have_gap = true;
    }
    // The quickest event seen came at the start of its stamp's millisecond.
    return std::max<qint64>(0, gap - _least_gap - STAMP_STEP_USEC / 2);
}

} // namespace zk
