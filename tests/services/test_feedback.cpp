/*
 * Exercises Feedback against a settings hash, a simulated device and an output that only records,
 * so no sound or motor is needed. Fixture joins these into one Feedback. The tests change the
 * hash, play events by name, then read which clips the output was told to play and which
 * vibrations the device noted.
 */
#include "platform/simulated_device.h"
#include "services/feedback.h"

#include "../support/recording_output.h"
#include "core/save_key.h"

#include <QHash>
#include <QTest>

using namespace zk;

namespace {

struct Fixture
{
    // The callback looks the key up in the hash at each call, so a test can flip a switch after
    // construction. It captures this, so a copied fixture would still read the settings of the
    // first one.
    explicit Fixture(bool mobile)
        : device({}, mobile)
        , feedback([this](const QString &key) { return settings.value(key, false); }, device, output)
    {
    }

    QHash<QString, bool> settings{{zk::save_key::SOUND_ENABLED, true},
                                  {zk::save_key::VIBRATION_ENABLED, true}};
    SimulatedDevice device;
    RecordingOutput output;
    // Declared last, so the device and output it uses are built before it and outlive it; its
    // destruction still calls the output.
    Feedback feedback;
};

// The index goes unchecked into the event table, so the event must be a known name.
QByteArray clip_of(const QString &event)
{
    const int index = FeedbackEvents::index_of(event);
    return Feedback::synthesize(FeedbackEvents::EVENTS()[std::size_t(index)].notes).pcm;
}

} // namespace

class TestFeedback : public QObject
{
    Q_OBJECT

private slots:
    // The clips reach the output during construction, before any event, and handing them over must
    // not play one.
    void nine_clips_at_start()
    {
        Fixture f(true);
        QCOMPARE(f.output.clips.size(), FeedbackEvents::COUNT);
        QVERIFY(f.output.plays.isEmpty());
    }

    // Sound and vibration are decided apart: "wrong" with sound off still vibrates for 70 ms on a
    // phone. A desktop gives 0 whatever the switch says, and so does "click" on a phone.
    void play_rules_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("vibration");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<int>("vibrates_ms");

        QTest::newRow("tap, all on, phone") << "tap" << true << true << true << true << 10;
        QTest::newRow("wrong, sound off, phone") << "wrong" << false << true << true << false << 70;
        QTest::newRow("click, sound off, phone") << "click" << false << true << true << false << 0;
        QTest::newRow("end, vibration off, phone") << "end" << true << false << true << true << 0;
        QTest::newRow("go, all off, phone") << "go" << false << false << true << false << 0;
        QTest::newRow("result never vibrates") << "result" << true << true << true << true << 0;
        QTest::newRow("new_best, all on, desktop") << "new_best" << true << true << false << true << 0;
        QTest::newRow("wrong, sound off, desktop") << "wrong" << false << true << false << false << 0;
        QTest::newRow("correct, all on, phone") << "correct" << true << true << true << true << 12;
        QTest::newRow("countdown, all on, phone") << "countdown" << true << true << true << true << 0;
    }

    void play_rules()
    {
        QFETCH(QString, event);
        QFETCH(bool, sound);
        QFETCH(bool, vibration);
        QFETCH(bool, mobile);
        QFETCH(bool, sounds);
        QFETCH(int, vibrates_ms);

        Fixture f(mobile);
        f.settings[zk::save_key::SOUND_ENABLED] = sound;
        f.settings[zk::save_key::VIBRATION_ENABLED] = vibration;
        f.feedback.play(event);

        QCOMPARE(f.output.plays.size(), sounds ? 1 : 0);
        // The recorded play is a clip number. Comparing the samples behind it proves that the
        // event chose its own clip, which the count alone would not.
        if (sounds)
            QCOMPARE(f.output.clips[f.output.plays.first()].pcm, clip_of(event));
        QCOMPARE(f.device.vibrations(), vibrates_ms > 0 ? QList<int>{vibrates_ms} : QList<int>{});
    }

    void settings_are_read_at_every_call()
    {
        Fixture f(true);
        f.feedback.play(QStringLiteral("wrong"));
        f.settings[zk::save_key::SOUND_ENABLED] = false;
        f.feedback.play(QStringLiteral("wrong"));
        f.settings[zk::save_key::SOUND_ENABLED] = true;
        f.settings[zk::save_key::VIBRATION_ENABLED] = false;
        f.feedback.play(QStringLiteral("wrong"));

        // Sound was on for the first and third play, vibration for the first and second, so each
        // list holds two entries though three events were played.
        QCOMPARE(f.output.plays.size(), 2);
        QCOMPARE(f.device.vibrations(), (QList<int>{70, 70}));
    }

    void unknown_event_is_an_error_and_does_nothing()
    {
        Fixture f(true);
        QTest::ignoreMessage(QtCriticalMsg, "Unknown feedback event: boom");
        f.feedback.play(QStringLiteral("boom"));
        // Names are matched by case, so "Tap" is as unknown as "boom". Each expected message must
        // be registered before the play that logs it.
        QTest::ignoreMessage(QtCriticalMsg, "Unknown feedback event: Tap");
        f.feedback.play(QStringLiteral("Tap"));
        QVERIFY(f.output.plays.isEmpty());
        QVERIFY(f.device.vibrations().isEmpty());
    }

    void stops_its_players_when_it_goes()
    {
        RecordingOutput output;
        SimulatedDevice device;
        {
            // The inner block destroys the feedback while the output is still alive to count the
            // stop.
            Feedback feedback([](const QString &) { return true; }, device, output);
            feedback.play(QStringLiteral("new_best"));
        }
        QCOMPARE(output.stops, 1);
    }
};

QTEST_APPLESS_MAIN(TestFeedback)
#include "test_feedback.moc"
