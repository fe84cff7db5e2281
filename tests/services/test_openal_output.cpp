/*
 * Tests how OpenAlOutput shares out its voices, opens in the background and behaves with no
 * device. The mixing tests use a loopback device, where time moves only as frames are rendered, so
 * offsets are repeatable. The others make the default device fail, or run this same program again
 * as a child to see what opening a sound card prints.
 */
#include "../support/manual_scheduler.h"
#include "platform/simulated_device.h"
#include "services/feedback.h"
#include "services/openal_output.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace zk;

namespace {

// The name must be a known event, for the index is used without a check.
const QList<Note> &notes_of(const char *event)
{
    const int index = FeedbackEvents::index_of(QString::fromLatin1(event));
    return FeedbackEvents::EVENTS()[std::size_t(index)].notes;
}

// Moves the loopback device's time on and throws the mix away. At 44100 frames a second, 0.1 s is
// 4410 frames, one sample each.
void render_seconds(OpenAlOutput &output, double seconds)
{
    std::vector<qint16> frames(std::size_t(seconds * Synth::MIX_RATE));
    output.render(frames.data(), int(frames.size()));
}

} // namespace

class TestOpenAlOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No backend at all, so the default device cannot open; loopback devices still can.
        qputenv("ALSOFT_DRIVERS", "no-such-driver");
    }

    void seventh_play_cuts_off_the_oldest()
    {
        OpenAlOutput output(OpenAlOutput::Target::Loopback);
        QVERIFY(output.is_open());
        const int clip = output.add_clip(Synth::synthesize(notes_of("new_best")));

        // Seven plays 0.1 s apart, all within the 0.93 s of the clip.
        for (int k = 0; k < 7; ++k) {
            // No wait before the first play, so play k starts at k × 0.1 s and the last one at 0.6
            // s.
            if (k > 0)
                render_seconds(output, 0.1);
            output.play(clip);
        }
        // A short step so that the newest play has a measurable offset: it stands at 0.01 s, and
        // the play begun at 0.1 s stands at 0.61 - 0.1 = 0.51 s.
        render_seconds(output, 0.01);
        QList<double> offsets = output.sounding_offsets(clip);
        // Sorted so the checks don't depend on the order in which the voices are listed.
        std::sort(offsets.begin(), offsets.end());
        QCOMPARE(offsets.size(), OpenAlOutput::VOICES);
        QVERIFY2(offsets.first() < 0.03, qPrintable(QString::number(offsets.first())));
        // The play started at 0 s was cut off; the oldest left started 0.1 s later.
        QVERIFY2(std::abs(offsets.last() - 0.51) < 0.03, qPrintable(QString::number(offsets.last())));

        // The newest play has about 0.92 s left, so one more second ends them all.
        render_seconds(output, 1.0);
        QCOMPARE(output.sounding(clip), 0);
    }

    void clips_keep_their_own_voices()
    {
        OpenAlOutput output(OpenAlOutput::Target::Loopback);
        const int tap = output.add_clip(Synth::synthesize(notes_of("tap")));
        const int end = output.add_clip(Synth::synthesize(notes_of("end")));
        // Six plays take every voice of the tap clip. Were the voices shared between clips, the
        // next play would have to cut off a tap and the count below would be 5.
        for (int k = 0; k < 6; ++k)
            output.play(tap);
        output.play(end);
        render_seconds(output, 0.01);
        QCOMPARE(output.sounding(tap), 6);
        QCOMPARE(output.sounding(end), 1);
        // No render follows, so the counts must fall to 0 through the stop itself and not because
        // the clips ran out.
        output.stop_all();
        QCOMPARE(output.sounding(tap), 0);
        QCOMPARE(output.sounding(end), 0);
    }

    // The worker makes the clips the app hands it at start; what it mixes must not differ.
    void a_device_opened_in_the_background_mixes_as_one_opened_now()
    {
        std::vector<qint16> mixed[2];
        for (const auto opening : {OpenAlOutput::Opening::NOW, OpenAlOutput::Opening::IN_BACKGROUND}) {
            OpenAlOutput output(OpenAlOutput::Target::Loopback, opening);
            const int tap = output.add_clip_made_by([] { return Synth::synthesize(notes_of("tap")); });
            const int wrong = output.add_clip_made_by([] { return Synth::synthesize(notes_of("wrong")); });
            // At once, while the worker may still be opening the device.
            output.play(wrong);
            output.play(tap);
            // Given after the first play: made on the spot.
            const int click = output.add_clip(Synth::synthesize(notes_of("click")));
            output.play(click);
            // The comparison serves as the index: 0 for the device opened now, 1 for the one
            // opened in the background.
            std::vector<qint16> &frames = mixed[opening == OpenAlOutput::Opening::IN_BACKGROUND];
            // 0.02 s is 882 frames, short enough that all three clips are still sounding
            // afterwards.
            frames.resize(std::size_t(0.02 * Synth::MIX_RATE));
            output.render(frames.data(), int(frames.size()));
            QCOMPARE(output.sounding(tap), 1);
            QCOMPARE(output.sounding(wrong), 1);
            QCOMPARE(output.sounding(click), 1);
        }
        // Two silent mixes would also be equal, so the first must hold some sound before the
        // comparison means anything.
        QVERIFY(std::any_of(mixed[0].begin(), mixed[0].end(), [](qint16 v) { return v != 0; }));
        QVERIFY(mixed[0] == mixed[1]);
    }

    void a_device_that_fails_in_the_background_warns_at_its_first_use()
    {
        OpenAlOutput output(OpenAlOutput::Target::Device, OpenAlOutput::Opening::IN_BACKGROUND);
        const int tap = output.add_clip_made_by([] { return Synth::synthesize(notes_of("tap")); });
        ManualScheduler timer;
        output.rest_when_silent(timer, [] { return qint64(0); });
        // Registered only after the output is built and the timer set, so the warning must come
        // from the timer's check, the first use of the device. A warning given sooner would leave
        // this expectation unmet and fail the test.
        QTest::ignoreMessage(QtWarningMsg, "No audio device could be opened; the game runs without sound.");
        timer.fire_all();
        // Nothing to rest: no further checks.
        QCOMPARE(timer.pending_count(), 0);
        QVERIFY(!output.is_open());
        output.play(tap);
        QCOMPARE(output.sounding(tap), 0);
        QCOMPARE(timer.pending_count(), 0);
    }

    // Whether or not this machine has a sound card, opening prints at most our one line.
    void opening_the_sound_card_driver_prints_no_probing()
    {
        // A separate process is needed because an audio library can write straight to standard
        // error, past Qt's message handling. Reading the child's stream catches those lines too.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZK_OPEN_DEVICE_ONLY"), QStringLiteral("1"));
        // Replaces the driver name set in initTestCase, which the child would otherwise inherit
        // and so never reach the sound-card driver.
        env.insert(QStringLiteral("ALSOFT_DRIVERS"), QStringLiteral("alsa"));
        // A log level set on the machine would add library output that has nothing to do with
        // probing.
        env.remove(QStringLiteral("ALSOFT_LOGLEVEL"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const QString printed = QString::fromLocal8Bit(child.readAllStandardError()).trimmed();
        if (!printed.isEmpty())
            QCOMPARE(printed, QStringLiteral("No audio device could be opened; the game runs without sound."));
    }

    void without_a_device_the_game_runs_silently()
    {
        QTest::ignoreMessage(QtWarningMsg, "No audio device could be opened; the game runs without sound.");
        OpenAlOutput output;
        QVERIFY(!output.is_open());
        QCOMPARE(output.latency_nsec(), qint64(-1));
        ManualScheduler timer;
        output.rest_when_silent(timer, [] { return qint64(0); });
        // With no device there is nothing to put to rest, so no check is even scheduled.
        QVERIFY(timer.delays().isEmpty());

        SimulatedDevice phone;
        Feedback feedback([](const QString &) { return true; }, phone, output);
        feedback.play(QStringLiteral("wrong"));
        feedback.play(QStringLiteral("click"));
        // Feedback is the only one to add clips here, so their numbers run from 0 to COUNT - 1.
        for (int clip = 0; clip < FeedbackEvents::COUNT; ++clip)
            QCOMPARE(output.sounding(clip), 0);
        // Vibration doesn't depend on the audio device: "wrong" gives its 70 ms, and "click" has
        // none to give.
        QCOMPARE(phone.vibrations(), QList<int>{70});
    }
};

// Written out instead of using a QTest macro because the child must turn off before the tests run.
// Otherwise it would run the whole suite and start a child of its own.
int main(int argc, char **argv)
{
    // As a child: open the default device through the library's sound-card driver, and stop.
    if (qEnvironmentVariableIsSet("ZK_OPEN_DEVICE_ONLY")) {
        OpenAlOutput output;
        return 0;
    }
    // The test that starts the child asks for the application's file path, which needs this
    // object.
    QCoreApplication app(argc, argv);
    TestOpenAlOutput test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_openal_output.moc"
