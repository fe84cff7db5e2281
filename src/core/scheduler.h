#pragma once

#include <QObject>

#include <functional>

namespace zk {

// Runs an action once after a delay on the calling thread's event loop; injected so that tests
// can fire long waits (days) at once instead of sleeping.
class Scheduler
{
public:
    virtual ~Scheduler() = default;
    // The action is dropped when `context` is destroyed first.
    virtual void call_after(qint64 delay_ms, QObject *context, std::function<void()> action) = 0;
};

// The event loop's own single-shot timers.
class QtScheduler final : public Scheduler
{
public:
    void call_after(qint64 delay_ms, QObject *context, std::function<void()> action) override;
};

// Another scheduler with every wait cut to at most `cap_ms`, for trying long waits by hand.
class CappedScheduler final : public Scheduler
{
public:
    CappedScheduler(Scheduler &inner, qint64 cap_ms);
    void call_after(qint64 delay_ms, QObject *context, std::function<void()> action) override;

private:
    Scheduler &_inner;
    qint64 _cap_ms;
};

} // namespace zk
