#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace zk {

// One note of a clip: a linear glide from start_hz to end_hz over seconds, in one wave shape.
struct Note
{
    double start_hz = 0.0;
    double end_hz = 0.0;
    double seconds = 0.0;
    QString wave;
};

// Signed 16-bit little-endian mono PCM at Synth::MIX_RATE samples per second.
struct Clip
{
    QByteArray pcm;

    int sample_count() const { return int(pcm.size() / 2); }
    qint16 sample(int index) const
    {
        const auto low = quint8(pcm[2 * index]);
        const auto high = quint8(pcm[2 * index + 1]);
        return qint16(quint16(low | (high << 8)));
    }
};

// Turns notes into clips; keeps no state between calls, so every clip is the same on every start.
class Synth
{
public:
    static constexpr int MIX_RATE = 44100;
    static constexpr double VOLUME = 0.3;
    static constexpr unsigned NOISE_SEED = 1234;
    // Longer notes are cut here: no feedback sound lasts this long, and the count stays an int.
    static constexpr double MAX_NOTE_SECONDS = 60.0;

    static Clip synthesize(const QList<Note> &notes);
    // The shape of a periodic wave kind at phase p in [0, 1); unknown kinds (and noise) are a sine.
    static double wave(const QString &kind, double phase);
    static int sample_count(double seconds);
};

} // namespace zk
