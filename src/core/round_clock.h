#pragma once

#include <QtGlobal>

#include <functional>

namespace zk {

// A pausable stopwatch in whole microseconds: time spent paused never counts.
// Each operation reads the time source once; the `_at` forms take a reading that the caller
// already holds (a touch's own timestamp), so an event is judged at the moment it happened.
class RoundClock
{
public:
    using UsecSource = std::function<qint64()>;

    RoundClock();
    explicit RoundClock(UsecSource source);

    // Microseconds of the process's steady clock since the first call in this process.
    static qint64 steady_usec();

    // Public on purpose: a test or a board may swap in its own source.
    UsecSource time_source;

    qint64 now() const { return time_source(); }

    void start() { start_at(now()); }
    void pause() { pause_at(now()); }
    void resume() { resume_at(now()); }
    bool is_running() const { return _running; }
    qint64 elapsed_usec() const;

    void start_at(qint64 now_usec);
    void pause_at(qint64 now_usec);
    void resume_at(qint64 now_usec);
    qint64 elapsed_at(qint64 now_usec) const;

private:
    qint64 _accumulated_usec = 0;
    qint64 _segment_start_usec = 0;
    bool _running = false;
};

} // namespace zk
