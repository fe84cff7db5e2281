/*
 * Either schedules an answer or stores it for release by hand, as the holding flag stands when it
 * is asked for.
 */
#include "platform/scripted_answers.h"

#include "core/scheduler.h"

#include <algorithm>

namespace zk {

ScriptedAnswers::ScriptedAnswers(QObject *context, Scheduler &scheduler)
    : _context(context)
    , _scheduler(scheduler)
{
}

void ScriptedAnswers::answer(std::function<void()> deliver, int delay_ms)
{
    if (_holding) {
        _held.append(std::move(deliver));
        return;
    }
    ++_on_the_way;
    _scheduler.call_after(std::max(0, delay_ms), _context, [this, deliver = std::move(deliver)] {
        // Counted off first, so the callback sees a pending_count() without itself.
        --_on_the_way;
        deliver();
    });
}

void ScriptedAnswers::release(int index)
{
    if (index < 0 || index >= _held.size())
        return;
    // Taken out before it runs, so the callback may change the list.
    const std::function<void()> deliver = _held.takeAt(index);
    deliver();
}

void ScriptedAnswers::release_all()
{
    // Answers that get held during a delivery are released too.
    while (!_held.isEmpty())
        release(0);
}

} // namespace zk
