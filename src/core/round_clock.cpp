#include "core/round_clock.h"

#include <chrono>

namespace zk {

RoundClock::RoundClock() : time_source(&RoundClock::steady_usec) {}

RoundClock::RoundClock(UsecSource source)
    : time_source(source ? std::move(source) : UsecSource(&RoundClock::steady_usec))
{
}

qint64 RoundClock::steady_usec()
{
    using namespace std::chrono;
    static const steady_clock::time_point origin = steady_clock::now();
    return duration_cast<microseconds>(steady_clock::now() - origin).count();
}

qint64 RoundClock::elapsed_usec() const
{
    // Read the source only while running: a stopped clock needs no reading.
    return _running ? elapsed_at(now()) : _accumulated_usec;
}

void RoundClock::start_at(qint64 now_usec)
{
    _accumulated_usec = 0;
    _segment_start_usec = now_usec;
    _running = true;
}

void RoundClock::pause_at(qint64 now_usec)
{
    if (!_running)
        return;
    _accumulated_usec = elapsed_at(now_usec);
    _running = false;
}

void RoundClock::resume_at(qint64 now_usec)
{
    if (_running)
        return;
    _segment_start_usec = now_usec;
    _running = true;
}

qint64 RoundClock::elapsed_at(qint64 now_usec) const
{
    if (!_running)
        return _accumulated_usec;
    // An event stamped before the current stretch began (it waited out a pause in a queue)
    // must not take back time that was already counted.
    return _accumulated_usec + qMax<qint64>(0, now_usec - _segment_start_usec);
}

} // namespace zk
