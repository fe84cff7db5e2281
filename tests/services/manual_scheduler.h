#pragma once

#include "core/scheduler.h"

#include <QList>
#include <QPointer>

#include <utility>

// Holds every delayed action until the test fires it, so a wait of days takes no time.
class ManualScheduler final : public zk::Scheduler
{
public:
    void call_after(qint64 delay_ms, QObject *context, std::function<void()> action) override
    {
        _pending.append({delay_ms, context, std::move(action)});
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

private:
    struct Pending
    {
        qint64 delay_ms;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    QList<Pending> _pending;
};
