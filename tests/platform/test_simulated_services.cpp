/*
 * Holds a simulated ad network and a simulated games service to the same timing rule. Each ask
 * function builds a service on a scheduler the test drives by hand, attaches a signal spy, puts
 * one question and hands everything back as an `Asked`. `add_services` passes both functions to
 * the tests as data rows, so one test body covers either service.
 */
#include "platform/simulated_ad_sdk.h"
#include "platform/simulated_games_sdk.h"

#include "../support/manual_scheduler.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using zk::SimulatedAdSdk;
using zk::SimulatedGamesSdk;

namespace {

// One simulated service, asked one question whose answer is a signal.
struct Asked
{
    std::unique_ptr<QObject> service;
    std::unique_ptr<QSignalSpy> answer;
    // Captures a plain pointer to the service, so it must not be called once `service` has been
    // reset.
    std::function<int()> pending;
};

using Ask = std::function<Asked(ManualScheduler &, int delay_ms)>;

Asked ask_ad_network(ManualScheduler &answers, int delay_ms)
{
    SimulatedAdSdk::Script script;
    script.answer_delay_ms = delay_ms;
    auto sdk = std::make_unique<SimulatedAdSdk>(script, answers);
    // The spy goes on before the question is asked, so even an immediate answer would be counted.
    auto spy = std::make_unique<QSignalSpy>(sdk.get(), &SimulatedAdSdk::consent_info_updated);
    sdk->request_consent_info_update(false);
    // Taken before the return statement moves `sdk` out; the object itself stays where it is when
    // ownership passes on.
    SimulatedAdSdk *raw = sdk.get();
    return {std::move(sdk), std::move(spy), [raw] { return raw->answers().pending_count(); }};
}

Asked ask_games_service(ManualScheduler &answers, int delay_ms)
{
    SimulatedGamesSdk::Script script;
    script.answer_delay_ms = delay_ms;
    auto sdk = std::make_unique<SimulatedGamesSdk>(script, answers);
    auto spy = std::make_unique<QSignalSpy>(sdk.get(), &SimulatedGamesSdk::authenticated);
    sdk->check_authenticated();
    SimulatedGamesSdk *raw = sdk.get();
    return {std::move(sdk), std::move(spy), [raw] { return raw->answers().pending_count(); }};
}

void add_services()
{
    QTest::addColumn<Ask>("ask");
    QTest::newRow("ad network") << Ask(ask_ad_network);
    QTest::newRow("games service") << Ask(ask_games_service);
}

} // namespace

// Lets a `std::function` travel through a QTest data column and QFETCH.
Q_DECLARE_METATYPE(Ask)

class TestSimulatedServices : public QObject
{
    Q_OBJECT

private slots:
    // An answer comes when the injected scheduler reaches the script's delay, and only then: the
    // event loop alone never delivers it, so a test's clock decides when a phone answers.
    void answers_wait_for_the_scheduler_data() { add_services(); }
    void answers_wait_for_the_scheduler()
    {
        QFETCH(Ask, ask);
        ManualScheduler answers;
        Asked asked = ask(answers, 400);
        QCOMPARE(answers.delays(), QList<qint64>{400});
        QCoreApplication::processEvents();
        // 399 of 400 ms leaves the answer one step short; the next 1 ms delivers it.
        answers.advance(399);
        QCOMPARE(asked.answer->count(), 0);
        QCOMPARE(asked.pending(), 1);
        answers.advance(1);
        QCOMPARE(asked.answer->count(), 1);
        QCOMPARE(asked.pending(), 0);
    }

    // A service that goes before its answer is due never answers.
    void answers_of_a_service_that_went_are_dropped_data() { add_services(); }
    void answers_of_a_service_that_went_are_dropped()
    {
        QFETCH(Ask, ask);
        ManualScheduler answers;
        Asked asked = ask(answers, 0);
        // The spy is a separate object, so its count can still be read afterwards.
        asked.service.reset();
        answers.advance(1000);
        QCOMPARE(asked.answer->count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSimulatedServices)
#include "test_simulated_services.moc"
