/*
 * Runs delayed actions on Qt's single-shot timers, splitting a wait too long for one timer into
 * several, and offers a wrapper that shortens waits before passing them to another scheduler.
 */
#include "core/scheduler.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace zk {

namespace {

// A timer holds at most INT_MAX ms (about 24 days); longer waits are chained.
void single_shot(qint64 delay_ms, QObject *context, std::function<void()> action)
{
    constexpr qint64 longest = std::numeric_limits<int>::max();
    const qint64 step = std::clamp<qint64>(delay_ms, 0, longest);
    // What one timer cannot hold: a wait of 3,000,000,000 ms runs 2,147,483,647 ms first and
    // leaves 852,516,353 for the next. A negative delay gives 0 for both.
    const qint64 rest = std::max<qint64>(delay_ms, 0) - step;
    QTimer::singleShot(int(step), context, [rest, context, action = std::move(action)]() mutable {
        if (rest > 0)
            single_shot(rest, context, std::move(action));
        else
            action();
    });
}

} // namespace

void QtScheduler::call_after(qint64 delay_ms, QObject *context, std::function<void()> action)
{
    single_shot(delay_ms, context, std::move(action));
}

CappedScheduler::CappedScheduler(Scheduler &inner, qint64 cap_ms)
    : _inner(inner)
    , _cap_ms(cap_ms)
{
}

void CappedScheduler::call_after(qint64 delay_ms, QObject *context, std::function<void()> action)
{
    _inner.call_after(std::min(delay_ms, _cap_ms), context, std::move(action));
}

} // namespace zk
