#pragma once

#include <QList>
#include <QObject>

#include <functional>

namespace zk {

class Scheduler;

// The answers of a simulated phone service: each arrives later through the scheduler, as a
// phone's would, never inside the call that asked; or, while holding, waits until a test
// releases it, in any order.
class ScriptedAnswers
{
public:
    // `context` is the service that answers; a delivery pending when it goes is dropped.
    ScriptedAnswers(QObject *context, Scheduler &scheduler);

    void answer(std::function<void()> deliver, int delay_ms);

    void set_holding(bool holding) { _holding = holding; }
    int held_count() const { return int(_held.size()); }
    // Answers asked for and not yet delivered, held or on their way.
    int pending_count() const { return _on_the_way + held_count(); }
    // Delivers one held answer now; answers are numbered in the order they were asked.
    void release(int index = 0);
    void release_all();

private:
    QObject *_context;
    Scheduler &_scheduler;
    bool _holding = false;
    int _on_the_way = 0;
    QList<std::function<void()>> _held;
};

} // namespace zk
