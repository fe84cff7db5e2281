/*
 * Counts stars up by chaining waits: each fired wait adds one, signals, runs the callback and only
 * then books the next. Without a timer the row just stays empty.
 */
#include "screens/results/star_reveal.h"

namespace zk {

StarReveal::StarReveal(QObject *parent)
    : QObject(parent)
{
}

void StarReveal::start(int stars, AfterSeconds after, std::function<void()> on_fill)
{
    _after = std::move(after);
    _on_fill = std::move(on_fill);
    if (_filled != 0) {
        _filled = 0;
        emit filled_changed();
    }
    _next(stars);
}

void StarReveal::_next(int remaining)
{
    if (remaining <= 0 || !_after)
        return;
    _after(STEP_SECONDS, [this, remaining] {
        ++_filled;
        emit filled_changed();
        if (_on_fill)
            _on_fill();
        _next(remaining - 1);
    });
}

} // namespace zk
