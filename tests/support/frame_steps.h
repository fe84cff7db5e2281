#pragma once

#include <QtGlobal>

#include <cmath>

// Frames at `fps` that move `now_usec` on by exactly `seconds` in whole microseconds, each
// handed to `process` as its own delta in seconds, so a round's clock and its frames agree.
template<typename Process>
void run_frames(qint64 &now_usec, double seconds, double fps, Process &&process)
{
    const int count = int(std::lround(seconds * fps));
    const qint64 from = now_usec;
    for (int i = 1; i <= count; ++i) {
        const qint64 to = from + std::llround(double(i) * seconds * 1e6 / count);
        const qint64 step = to - now_usec;
        now_usec = to;
        process(double(step) / 1e6);
    }
}

// One frame of `delta` seconds.
template<typename Process>
void run_frame(qint64 &now_usec, double delta, Process &&process)
{
    now_usec += qint64(std::llround(delta * 1e6));
    process(delta);
}
