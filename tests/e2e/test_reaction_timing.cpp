// The point of timing a reaction honestly: presses stamped at known moments after the frame that
// showed the go signal come back as those moments, through the real window, input filter, play
// screen and board.
#include "app/app_modules.h"
#include "../support/reaction_timing_rig.h"

#include <QTest>

#include <cstdlib>

class TestReactionTiming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The run under a display says which renderer it means to check, so a fallback to the
        // software renderer cannot pass for it.
        const QByteArray wanted = qgetenv("ZK_EXPECT_GRAPHICS");
        ReactionTimingRig rig;
        qInfo("renderer: %s", qPrintable(rig.graphics_api()));
        if (!wanted.isEmpty())
            QCOMPARE(rig.graphics_api(), QString::fromLatin1(wanted));
    }

    void presses_come_back_within_half_a_millisecond_data()
    {
        QTest::addColumn<qint64>("after_go_usec");
        QTest::addColumn<bool>("recorded");

        // Platforms stamp in whole milliseconds; the presented frame's moment has any microsecond
        // part, so each press lands somewhere inside its stamp's millisecond.
        QTest::newRow("stamped before the go frame") << qint64(-4'300) << false;
        QTest::newRow("0 ms") << qint64(0) << false;
        QTest::newRow("1 ms") << qint64(1'000) << false;
        QTest::newRow("7 ms") << qint64(7'000) << false;
        QTest::newRow("150 ms") << qint64(150'000) << true;
        QTest::newRow("333 ms") << qint64(333'000) << true;
        QTest::newRow("999 ms") << qint64(999'000) << true;
    }

    void presses_come_back_within_half_a_millisecond()
    {
        QFETCH(qint64, after_go_usec);
        QFETCH(bool, recorded);
        ReactionTimingRig rig;
        QVERIFY2(rig.open_round(), qPrintable(rig.why));
        const std::optional<qint64> go = rig.await_go();
        QVERIFY2(go, qPrintable(rig.why));
        const std::optional<ReactionTimingRig::Reading> reading = rig.press(*go, *go + after_go_usec);
        QVERIFY2(reading, qPrintable(rig.why));
        qInfo("expected %lld us, measured %lld us, error %lld us", qlonglong(reading->expected_usec),
              qlonglong(reading->measured_usec), qlonglong(reading->error_usec()));
        // The stamps' zero point is the quickest press seen, which itself took a moment to arrive
        // (longer under the sanitizers on a busy machine); a press is never further off than half
        // its stamp's millisecond plus that.
        constexpr qint64 ZERO_POINT_DELAY_USEC = 100;
        QVERIFY2(std::llabs(reading->error_usec()) <= zk::EventAge::STAMP_STEP_USEC / 2 + ZERO_POINT_DELAY_USEC,
                 "more than half a millisecond off");
        QCOMPARE(reading->recorded, recorded);
        QCOMPARE(reading->false_start, !recorded);
        _largest = std::max(_largest, std::llabs(reading->error_usec()));
        _unpresented += rig.unpresented_goes;
    }

    void cleanupTestCase()
    {
        qInfo("largest error: %lld us (%s); go signals no frame showed in time: %d", qlonglong(_largest),
              qgetenv("QT_QPA_PLATFORM").constData(), _unpresented);
    }

private:
    qint64 _largest = 0;
    int _unpresented = 0;
};

QTEST_MAIN(TestReactionTiming)
#include "test_reaction_timing.moc"
