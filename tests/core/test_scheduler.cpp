/*
 * Checks that scheduled actions wait for the Qt event loop, die with their context object, and
 * have long delays cut by the capped scheduler. QtScheduler is driven by hand through
 * processEvents, while the cap is checked against a recorder that runs actions at once, so no test
 * waits out a real delay.
 */
#include "core/scheduler.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using zk::CappedScheduler;
using zk::QtScheduler;
using zk::Scheduler;

namespace {

class Recording final : public Scheduler
{
public:
    void call_after(qint64 delay_ms, QObject *, std::function<void()> action) override
    {
        delays << delay_ms;
        action();
    }
    QList<qint64> delays;
};

} // namespace

class TestScheduler : public QObject
{
    Q_OBJECT

private slots:
    void runs_later_through_the_event_loop()
    {
        QtScheduler scheduler;
        QObject context;
        int runs = 0;
        scheduler.call_after(0, &context, [&] { ++runs; });
        // A negative delay must act like 0: still queued, and run in the same pass of the loop.
        scheduler.call_after(-5, &context, [&] { ++runs; });
        QCOMPARE(runs, 0);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 2);
    }

    void drops_the_action_of_a_destroyed_context()
    {
        QtScheduler scheduler;
        auto context = std::make_unique<QObject>();
        bool ran = false;
        scheduler.call_after(0, context.get(), [&] { ran = true; });
        context.reset();
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }

    void capped_waits_data()
    {
        QTest::addColumn<qint64>("delay");
        QTest::addColumn<qint64>("asked");
        QTest::newRow("two days cut to the cap") << qint64(172'800'000) << qint64(3000);
        QTest::newRow("shorter wait kept") << qint64(1200) << qint64(1200);
    }

    void capped_waits()
    {
        QFETCH(qint64, delay);
        QFETCH(qint64, asked);
        Recording inner;
        CappedScheduler capped(inner, 3000);
        bool ran = false;
        capped.call_after(delay, nullptr, [&] { ran = true; });
        // Comparing the whole list also shows that the inner scheduler was asked exactly once;
        // 172,800,000 ms must arrive as 3000.
        QCOMPARE(inner.delays, QList<qint64>{asked});
        QVERIFY(ran);
    }
};

QTEST_GUILESS_MAIN(TestScheduler)
#include "test_scheduler.moc"
