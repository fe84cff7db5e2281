/*
 * Checks the sound clips made from the feedback event table, and the wave shapes they are built
 * from. Most tests look up an event by name, synthesize its notes into one clip and measure the
 * samples: length, peak, fade, sign and pitch. Others pass notes written by hand to reach odd
 * durations and the byte order, or call Synth::wave directly. Nothing is played, so the tests need
 * no application object.
 */
#include "services/feedback.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace zk;

namespace {

// 32767 x 0.165 is 5406.56, cut to 5406. The factor 0.55 is the height of the pulse and square
// waves in waves_data().
constexpr int TONE_PEAK = 5406;  // 0.55 x 0.3 of full scale, truncated
constexpr int NOISE_PEAK = 6881; // 0.7 x 0.3 of full scale, truncated

// The name has to be one from the table, because the index goes straight into the lookup.
const FeedbackEvent &event_named(const QString &name)
{
    return FeedbackEvents::EVENTS()[std::size_t(FeedbackEvents::index_of(name))];
}

// Lengths in samples between rising zero crossings of one note.
QList<int> periods(const Clip &clip, int from, int to)
{
    // Positions where the signal turns from negative to positive. The sign starts at 0, so a clip
    // that opens with a positive sample does not count as a rise.
    QList<int> rises;
    int last_sign = 0;
    for (int i = from; i < to; ++i) {
        const int s = clip.sample(i);
        // Zeros leave the last sign alone, so -3, 0, 4 is one rise, placed at the 4.
        if (s == 0)
            continue;
        const int sign = s > 0 ? 1 : -1;
        if (last_sign < 0 && sign > 0)
            rises.append(i);
        last_sign = sign;
    }
    QList<int> lengths;
    // Neighbouring rises give one length each, so fewer than two rises give an empty list.
    for (int k = 1; k < rises.size(); ++k)
        lengths.append(rises[k] - rises[k - 1]);
    return lengths;
}

} // namespace

// Keeps no state between tests; each one synthesizes its own clips.
class TestSynth : public QObject
{
    Q_OBJECT

private slots:
    void clips_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QList<int>>("lengths");
        // The sign of each note's second sample: '-' only where the phase went on from the note before.
        QTest::addColumn<QString>("signs");

        QTest::newRow("click") << "click" << QList<int>{1543} << "+";
        QTest::newRow("tap") << "tap" << QList<int>{1764, 3087} << "+-";
        QTest::newRow("correct") << "correct" << QList<int>{2205, 4851} << "++";
        // The 'n' only holds the noise note's place, as the sign of noise is not compared.
        QTest::newRow("wrong") << "wrong" << QList<int>{8820, 3087} << "+n";
        QTest::newRow("countdown") << "countdown" << QList<int>{3528} << "+";
        QTest::newRow("go") << "go" << QList<int>{10584, 4410} << "++";
        QTest::newRow("end") << "end" << QList<int>{4410, 4410, 11466} << "+--";
        QTest::newRow("result") << "result" << QList<int>{3528, 3528, 3528, 10584} << "+---";
        QTest::newRow("new_best") << "new_best" << QList<int>{3087, 3087, 3087, 9702, 4410, 17640}
                                  << "+---+-";
    }

    void clips()
    {
        QFETCH(QString, event);
        QFETCH(QList<int>, lengths);
        QFETCH(QString, signs);

        const FeedbackEvent &row = event_named(event);
        QCOMPARE(row.notes.size(), lengths.size());
        const Clip clip = Feedback::synthesize(row.notes);
        int total = 0;
        for (int n : lengths)
            total += n;
        QCOMPARE(clip.sample_count(), total);
        // Two bytes for each sample, in a single channel.
        QCOMPARE(clip.pcm.size(), 2 * total);

        int start = 0;
        for (int k = 0; k < lengths.size(); ++k) {
            const int n = lengths[k];
            const bool noise = row.notes[k].wave == u"noise";
            const int bound = noise ? NOISE_PEAK : TONE_PEAK;
            int peak = 0;
            for (int i = start; i < start + n; ++i)
                peak = std::max(peak, std::abs(int(clip.sample(i))));
            // A tone reaches its full height exactly, but noise need not hit its largest value, so
            // its peak may lie anywhere from 3441 to 6881.
            if (noise)
                QVERIFY2(peak <= bound && peak > bound / 2, qPrintable(QString::number(peak)));
            else
                QCOMPARE(peak, bound);

            // Each note starts from silence, so notes join without a jump. That leaves the second
            // sample as the first to show where the phase stands.
            QCOMPARE(clip.sample(start), qint16(0));
            if (!noise) {
                const bool positive = clip.sample(start + 1) > 0;
                QCOMPARE(positive ? '+' : '-', signs[k].toLatin1());
            }

            // The last tenth of a note is under a quarter of the peak, and its last sample near 0.
            int tail_peak = 0;
            // A straight fade over the last 45% of a note has 0.1 / 0.45, about 22%, of its height
            // left when the last tenth begins, which is under the quarter allowed.
            for (int i = start + n - n / 10; i < start + n; ++i)
                tail_peak = std::max(tail_peak, std::abs(int(clip.sample(i))));
            QVERIFY2(tail_peak <= bound / 4, qPrintable(QString::number(tail_peak)));
            // One step of that fade, rounded up, plus 1 for truncation. For the click, 5406 /
            // (0.45 x 1543) is 7.8, so the last sample may be at most 9.
            const int last_bound = int(std::ceil(bound / (0.45 * n))) + 1;
            QVERIFY(std::abs(int(clip.sample(start + n - 1))) <= last_bound);
            start += n;
        }
    }

    void glides_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<double>("from_hz");
        QTest::addColumn<double>("to_hz");

        QTest::newRow("click rises") << "click" << 1400.0 << 1800.0;
        QTest::newRow("wrong falls") << "wrong" << 320.0 << 110.0;
        QTest::newRow("go rises") << "go" << 440.0 << 1760.0;
    }

    void glides()
    {
        QFETCH(QString, event);
        QFETCH(double, from_hz);
        QFETCH(double, to_hz);

        const FeedbackEvent &row = event_named(event);
        const Clip clip = Feedback::synthesize(row.notes);
        // Only the first note is measured, since a later note has a pitch of its own.
        const QList<int> lengths = periods(clip, 0, Synth::sample_count(row.notes[0].seconds));
        QVERIFY(lengths.size() >= 2);
        // Periods are whole samples, so the pitch is coarse: 1400 Hz is 31.5 samples at 44100 per
        // second, and 31 or 32 reads as 1423 or 1378 Hz. The 5% tolerance, here 70 Hz, takes in
        // both.
        const double first_hz = double(Synth::MIX_RATE) / lengths.first();
        const double last_hz = double(Synth::MIX_RATE) / lengths.last();
        QVERIFY2(std::abs(first_hz - from_hz) < from_hz * 0.05, qPrintable(QString::number(first_hz)));
        QVERIFY2(std::abs(last_hz - to_hz) < to_hz * 0.05, qPrintable(QString::number(last_hz)));
    }

    void noise_is_held_for_two_samples_and_repeats()
    {
        const FeedbackEvent &wrong = event_named(QStringLiteral("wrong"));
        const Clip first = Feedback::synthesize(wrong.notes);
        const Clip second = Feedback::synthesize(wrong.notes);
        // Equal bytes from two calls mean the noise starts over with each clip and carries nothing
        // across.
        QCOMPARE(first.pcm, second.pcm);

        // Between the attack and the release the envelope is flat, so a held value repeats exactly.
        const int start = Synth::sample_count(wrong.notes[0].seconds);
        const int n = Synth::sample_count(wrong.notes[1].seconds);
        int changes = 0;
        int pairs = 0;
        // The start is past the attack and even, so each step lands on the first sample of a held
        // pair. The second note has 3087 samples, so i stays below 1695, before the fade begins at
        // 55%.
        for (int i = 90; i + 2 < int(n * 0.55); i += 2) {
            QCOMPARE(first.sample(start + i), first.sample(start + i + 1));
            changes += first.sample(start + i + 1) != first.sample(start + i + 2) ? 1 : 0;
            ++pairs;
        }
        // Two successive noise values may happen to be equal, so nine changes in ten are enough.
        // With 803 pairs, that means at least 723.
        QVERIFY(changes > pairs * 9 / 10);
    }

    void odd_durations_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("samples");

        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("negative") << -1.0 << 0;
        QTest::newRow("not a number") << std::nan("") << 0;
        // 1e12 seconds would overflow an int of samples, so the note is cut to the longest length
        // allowed.
        QTest::newRow("beyond an int of samples") << 1e12 << int(Synth::MAX_NOTE_SECONDS * Synth::MIX_RATE);
    }

    void odd_durations()
    {
        QFETCH(double, seconds);
        QFETCH(int, samples);
        // The plain second note shows that the clip carries on after an odd one; its 0.01 s adds
        // the 441 samples expected below.
        const Clip clip = Feedback::synthesize({{440, 440, seconds, QStringLiteral("square")},
                                                {440, 440, 0.01, QStringLiteral("square")}});
        QCOMPARE(clip.sample_count(), samples + 441);
    }

    void pcm_is_little_endian()
    {
        const Clip clip = Feedback::synthesize({{1000, 1000, 0.01, QStringLiteral("square")}});
        // The first sample at full envelope: 5406 = 0x151e, low byte first.
        const int i = 100;
        // Sample 100 takes bytes 200 and 201. At 1000 Hz a cycle is 44.1 samples, so it lies 0.27
        // into its third cycle, in the high half of the square.
        QCOMPARE(quint8(clip.pcm[2 * i]), quint8(0x1e));
        QCOMPARE(quint8(clip.pcm[2 * i + 1]), quint8(0x15));
    }

    // The phase is a fraction of one cycle. Rows on both sides of a step, such as 0.24 and 0.25,
    // fix which side the edge belongs to.
    void waves_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("value");

        QTest::newRow("pulse high in its first quarter") << "pulse" << 0.24 << 0.55;
        QTest::newRow("pulse low from a quarter") << "pulse" << 0.25 << -0.55;
        QTest::newRow("square high in its first half") << "square" << 0.49 << 0.55;
        QTest::newRow("square low from a half") << "square" << 0.5 << -0.55;
        QTest::newRow("saw starts low") << "saw" << 0.0 << -0.7;
        // The saw climbs from -0.7 to 0.7 over the cycle: -0.7 + 1.4 x 0.75 is 0.35.
        QTest::newRow("saw three quarters") << "saw" << 0.75 << 0.35;
        QTest::newRow("tri starts high") << "tri" << 0.0 << 1.0;
        QTest::newRow("tri bottoms at a half") << "tri" << 0.5 << -1.0;
        QTest::newRow("other text is a sine") << "bell" << 0.25 << 1.0;
        QTest::newRow("empty text is a sine") << "" << 0.75 << -1.0;
    }

    void waves()
    {
        QFETCH(QString, kind);
        QFETCH(double, phase);
        QFETCH(double, value);
        // The sine is not exact in floating point, so a tiny difference is allowed.
        QVERIFY(std::abs(Synth::wave(kind, phase) - value) < 1e-12);
    }
};

QTEST_APPLESS_MAIN(TestSynth)
#include "test_synth.moc"
