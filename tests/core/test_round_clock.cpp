/*
 * Drives RoundClock through short scripts of start, pause and resume and compares the counted
 * time. The clock takes its time from a function, so the tests set a variable instead of waiting.
 * Times are microseconds, written in seconds and scaled by SEC.
 */
#include "core/round_clock.h"

#include <QTest>

using zk::RoundClock;

namespace {

constexpr qint64 SEC = 1'000'000;

// Plays "s0 p2 r7" (start at 0 s, pause at 2 s, resume at 7 s) on a clock with a fake time source.
void play(RoundClock &clock, qint64 &now, const QString &script)
{
    // Skipping empty parts makes an empty script do nothing, which is how the fresh clock row
    // works.
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The time has to be set before the call, because the clock reads its source while
        // handling it.
        now = qint64(token.mid(1).toDouble() * SEC);
        switch (token.at(0).toLatin1()) {
        case 's': clock.start(); break;
        case 'p': clock.pause(); break;
        case 'r': clock.resume(); break;
        // QFAIL returns from this helper only: the test is marked as failed, but the calling slot
        // carries on.
        default: QFAIL(qPrintable(QStringLiteral("bad token ") + token));
        }
    }
}

} // namespace

class TestRoundClock : public QObject
{
    Q_OBJECT

private slots:
    void elapsed_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<double>("read_at");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<bool>("running");

        QTest::newRow("fresh clock reads zero") << "" << 5.0 << 0.0 << false;
        QTest::newRow("running counts") << "s1" << 3.5 << 2.5 << true;
        QTest::newRow("paused stretch does not count") << "s0 p2 r7" << 8.0 << 3.0 << true;
        QTest::newRow("paused clock stands still") << "s0 p2" << 9.0 << 2.0 << false;
        QTest::newRow("pause on a stopped clock") << "p1" << 3.0 << 0.0 << false;
        QTest::newRow("resume on a running clock") << "s0 r1" << 3.0 << 3.0 << true;
        QTest::newRow("second pause adds nothing") << "s0 p2 p4" << 9.0 << 2.0 << false;
        QTest::newRow("resume without start runs from zero") << "r1" << 4.0 << 3.0 << true;
        QTest::newRow("start while running begins again") << "s0 s5" << 6.0 << 1.0 << true;
        QTest::newRow("start while paused begins again") << "s0 p2 s4" << 5.0 << 1.0 << true;
        // Counts 0 to 1, 2 to 3 and 4 to 5, which makes 3 seconds.
        QTest::newRow("several pauses add up") << "s0 p1 r2 p3 r4" << 5.0 << 3.0 << true;
    }

    void elapsed()
    {
        QFETCH(QString, script);
        QFETCH(double, read_at);
        QFETCH(double, elapsed);
        QFETCH(bool, running);

        qint64 now = 0;
        // The lambda holds a reference, so each assignment to now moves the clock's time. now is
        // declared first so that it outlives the clock.
        RoundClock clock([&now] { return now; });
        play(clock, now, script);
        now = qint64(read_at * SEC);
        QCOMPARE(clock.elapsed_usec(), qint64(elapsed * SEC));
        QCOMPARE(clock.is_running(), running);
    }

    // A touch stamped before the resume it waited behind must not take counted time back.
    void event_time_before_the_resume_counts_nothing_extra()
    {
        qint64 now = 0;
        RoundClock clock([&now] { return now; });
        play(clock, now, QStringLiteral("s0 p2 r7"));
        // Two seconds were counted before the pause. Simply adding 5 - 7 would take them away
        // again, so the running stretch counts as zero until the resume time is passed.
        QCOMPARE(clock.elapsed_at(5 * SEC), 2 * SEC);
        QCOMPARE(clock.elapsed_at(8 * SEC), 3 * SEC);
    }

    void default_source_is_monotonic()
    {
        RoundClock clock;
        clock.start();
        const qint64 first = clock.elapsed_usec();
        QVERIFY(first >= 0);
        // Equality is allowed because two readings can fall within the same microsecond.
        QVERIFY(clock.elapsed_usec() >= first);
    }
};

QTEST_GUILESS_MAIN(TestRoundClock)
#include "test_round_clock.moc"
