/*
 * Plays through OpenAL Soft's wave writer, which puts the mix into a file, and checks the sound
 * that ends up there. initTestCase must set up the configuration before any output opens. One test
 * parses the file and correlates it with the synthesized clip; the other watches the file's size
 * to see whether the device is running or at rest, with a hand-set clock deciding when rest is
 * due.
 */
#include "../support/manual_scheduler.h"
#include "platform/simulated_device.h"
#include "services/feedback.h"
#include "services/openal_output.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <QThread>

#include <cmath>
#include <map>

using namespace zk;

namespace {

// The zeros stay when no valid format chunk is found, so a bad file fails the format checks
// instead of passing by chance.
struct Wave
{
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QList<qint16> samples;
};

// Walks the chunks in file order and takes what it knows, skipping the rest. Input that isn't a
// RIFF file of type WAVE gives an empty Wave.
Wave read_wave(const QByteArray &bytes)
{
    Wave wave;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wave;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qsizetype(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        const char *body = bytes.constData() + at + 8;
        // The stated size may exceed what the file holds, so reads are held to the bytes that are
        // there.
        const qsizetype available = std::min(size, bytes.size() - at - 8);
        if (id == "fmt " && available >= 16) {
            wave.format = qFromLittleEndian<quint16>(body);
            wave.channels = qFromLittleEndian<quint16>(body + 2);
            wave.rate = int(qFromLittleEndian<quint32>(body + 4));
            wave.bits = qFromLittleEndian<quint16>(body + 14);
            // An extensible header names the sample format in the first bytes of its sub-format.
            if (wave.format == 0xfffe && available >= 40)
                wave.format = qFromLittleEndian<quint16>(body + 24);
        } else if (id == "data") {
            // Takes two bytes a sample as signed little-endian; a lone last byte is dropped.
            for (qsizetype i = 0; i + 1 < available; i += 2)
                wave.samples.append(qFromLittleEndian<qint16>(body + i));
        }
        // RIFF chunks are padded to an even length that the size leaves out: a chunk of 5 bytes
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return wave;
}

// The best normalised correlation of the clip against the output near where sound begins,
// so a scaled copy of the clip scores 1. The output may carry a dither of a few steps.
double best_match(const QList<qint16> &output, const Clip &clip)
{
    // Samples below 64 count as silence, so dither alone doesn't pass for the start of the clip.
    qsizetype onset = 0;
    while (onset < output.size() && std::abs(output[onset]) < 64)
        ++onset;
    // Must come out above zero, as it divides the score below; a silent clip can't be matched.
    double clip_energy = 0.0;
    for (int i = 0; i < clip.sample_count(); ++i)
        clip_energy += double(clip.sample(i)) * clip.sample(i);
    double best = 0.0;
    // The first loud sample may lie a little after the clip's true start, so 64 positions on
    // either side are tried. If the clip fits at none of them, the result stays 0.
    for (qsizetype lag = std::max<qsizetype>(0, onset - 64); lag <= onset + 64; ++lag) {
        if (lag + clip.sample_count() > output.size())
            break;
        double dot = 0.0;
        double energy = 0.0;
        for (int i = 0; i < clip.sample_count(); ++i) {
            const double o = output[lag + i];
            dot += o * clip.sample(i);
            energy += o * o;
        }
        // Skips silent stretches, which would divide by zero. With clip energy E, a copy at half
        // volume gives a dot of 0.5 E and an energy of 0.25 E, so 0.5 E / sqrt(0.25 E × E) = 1.
        if (energy > 0.0)
            best = std::max(best, dot / std::sqrt(energy * clip_energy));
    }
    return best;
}

// Synthesizes each clip once and keeps it. The returned reference stays good when more clips are
// added, since std::map doesn't move its elements.
const Clip &clip_of(const char *event)
{
    static std::map<QString, Clip> clips;
    const QString name = QString::fromLatin1(event);
    auto found = clips.find(name);
    if (found == clips.end()) {
        const int index = FeedbackEvents::index_of(name);
        found = clips.emplace(name, Feedback::synthesize(FeedbackEvents::EVENTS()[std::size_t(index)].notes)).first;
    }
    return found->second;
}

} // namespace

class TestOpenAlWave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // OpenAL Soft reads its drivers and configuration once, before its first device opens.
        QVERIFY(_dir.isValid());
        _wave_path = _dir.filePath(QStringLiteral("out.wav"));
        QFile conf(_dir.filePath(QStringLiteral("alsoft.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // One channel, 16-bit samples and the clips' own rate let the file be compared with a clip
        // sample by sample, with no resampling or channel mixing between.
        conf.write("[general]\nchannels = mono\nsample-type = int16\nfrequency = 44100\n"
                   "[wave]\nfile = " + _wave_path.toUtf8() + "\n");
        conf.close();
        qputenv("ALSOFT_CONF", conf.fileName().toUtf8());
        qputenv("ALSOFT_DRIVERS", "wave");
    }

    void tap_reaches_the_output_file()
    {
        {
            // The block closes the output before the file is read, so nothing is still being
            // written to it.
            OpenAlOutput output;
            QVERIFY(output.is_open());
            SimulatedDevice desktop({}, false);
            Feedback feedback([](const QString &) { return true; }, desktop, output);
            feedback.play(QStringLiteral("tap"));
            // The file device mixes in real time; wait for the clip to play out.
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (int clip = 0; clip < FeedbackEvents::COUNT; ++clip) {
                        if (output.sounding(clip) > 0)
                            return false;
                    }
                    return true;
                }(),
                5000);
        }
        QFile file(_wave_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Wave wave = read_wave(file.readAll());
        // Format 1 is plain PCM, which the sample reader relies on.
        QCOMPARE(wave.format, 1);
        QCOMPARE(wave.channels, 1);
        QCOMPARE(wave.bits, 16);
        QCOMPARE(wave.rate, Synth::MIX_RATE);

        const int index = FeedbackEvents::index_of(u"tap");
        const Clip tap = Feedback::synthesize(FeedbackEvents::EVENTS()[std::size_t(index)].notes);
        QVERIFY(wave.samples.size() >= tap.sample_count());
        const double match = best_match(wave.samples, tap);
        // Leaves room for dither and rounding, which keep even the right clip slightly below 1.
        QVERIFY2(match > 0.99, qPrintable(QString::number(match)));
    }

    // The file device writes as it mixes, so a resting device leaves the file as it was.
    void rests_after_a_silence_and_wakes_to_play()
    {
        // Only the resting rule follows this clock; the sound itself still plays in real time. The
        // test therefore moves the clock by hand and also waits for the clip to finish.
        qint64 now = 1'000;
        ManualScheduler timer;
        OpenAlOutput output;
        QVERIFY(output.is_open());
        const int tap = output.add_clip(clip_of("tap"));
        output.rest_when_silent(timer, [&] { return now; });
        QCOMPARE(timer.delays(), QList<qint64>{OpenAlOutput::REST_AFTER_MS});

        // A play during the wait moves the rest to the same silence after its own sound.
        now += 1'000;
        output.play(tap);
        // The first check comes due but finds a play made since it was set, so it doesn't rest and
        // sets a new time instead.
        timer.fire_all();
        QVERIFY(!output.is_resting());
        // Rounded up to whole milliseconds so that the rest can't fall inside the clip: 4411
        // samples are 100.02 ms and count as 101.
        const qint64 tap_ms = (qint64(clip_of("tap").sample_count()) * 1000 + Synth::MIX_RATE - 1) / Synth::MIX_RATE;
        QCOMPARE(timer.delays(), QList<qint64>{tap_ms + OpenAlOutput::REST_AFTER_MS});
        QTRY_COMPARE_WITH_TIMEOUT(output.sounding(tap), 0, 5000);

        now += tap_ms + OpenAlOutput::REST_AFTER_MS;
        timer.fire_all();
        QVERIFY(output.is_resting());
        QVERIFY(timer.delays().isEmpty());
        const qint64 rested_size = QFileInfo(_wave_path).size();
        // Real time, in which a device still mixing would have made the file grow.
        QThread::msleep(300);
        QCOMPARE(QFileInfo(_wave_path).size(), rested_size);

        // The next play wakes the device and sounds; the rest is timed again from it.
        output.play(tap);
        QVERIFY(!output.is_resting());
        QCOMPARE(timer.delays().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(output.sounding(tap), 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(_wave_path).size() > rested_size, 5000);
    }

private:
    // Removes the folder and the files in it when the test object goes, so it has to live as long
    // as the outputs that write there.
    QTemporaryDir _dir;
    QString _wave_path;
};

QTEST_APPLESS_MAIN(TestOpenAlWave)
#include "test_openal_wave.moc"
