#pragma once

// Wall-clock helpers of the benchmarks that time app work by hand.
#include <QEvent>
#include <QObject>

#include <chrono>

namespace zk::bench {

using Clock = std::chrono::steady_clock;

inline double ns_since(Clock::time_point begin)
{
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - begin).count());
}

// Notes when a touch press reaches a window filter. A filter installed after the root's input
// filter runs just before it; one installed before runs just after it.
class PressStamp : public QObject
{
public:
    Clock::time_point at;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::TouchBegin)
            at = Clock::now();
        return false;
    }
};

} // namespace zk::bench
