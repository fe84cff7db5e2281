#pragma once

#include "core/scheduler.h"

#include <QList>
#include <QPointer>

#include <algorithm>
#include <utility>

// Holds every delayed action until the test fires it, so a wait of days takes no time. Either all
// at once (fire_all) or by moving its own clock on (advance), which fires what has come due in the
// order it comes due.
class ManualScheduler final : public zk::Scheduler
{
public:
    void call_after(qint64 delay_ms, QObject *context, std::function<void()> action) override
    {
        _pending.append({delay_ms, _now_ms + std::max<qint64>(delay_ms, 0), _next++, context, std::move(action)});
    }

    QList<qint64> delays() const
    {
        QList<qint64> out;
        for (const Pending &p : _pending)
            out << p.delay_ms;
        return out;
    }

    void fire_all()
    {
        const QList<Pending> due = std::exchange(_pending, {});
        for (const Pending &p : due) {
            if (p.context)
                p.action();
        }
    }

    // Moves the clock on by `ms`, firing each action whose time has come, also those that the
    // fired actions schedule within the same stretch.
    void advance(qint64 ms)
    {
        const qint64 until = _now_ms + ms;
        for (;;) {
            auto next = std::min_element(_pending.begin(), _pending.end(), [](const Pending &a, const Pending &b) {
                return a.due_ms != b.due_ms ? a.due_ms < b.due_ms : a.order < b.order;
            });
            if (next == _pending.end() || next->due_ms > until)
                break;
            const Pending p = *next;
            _pending.erase(next);
            _now_ms = std::max(_now_ms, p.due_ms);
            if (p.context)
                p.action();
        }
        _now_ms = until;
    }

    qint64 now_ms() const { return _now_ms; }
    int pending_count() const { return int(_pending.size()); }

private:
    struct Pending
    {
        qint64 delay_ms;
        qint64 due_ms;
        quint64 order;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    QList<Pending> _pending;
    qint64 _now_ms = 0;
    quint64 _next = 0;
};
