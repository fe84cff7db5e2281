/*
 * Renders a list of notes into one mono PCM buffer. A first pass adds up the sample counts to size
 * the buffer, and a second writes through a raw pointer, so both must take their lengths from the
 * same function. Phase, the held noise value and the generator run on across the notes of a call
 * and start afresh in the next, so equal input gives equal bytes.
 */
#include "services/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace zk {

namespace {

// The fade-in spans 0.002 * 44100 = 88.2 samples: sample 0 is silent and sample 44 is at about
// half level.
constexpr double ATTACK_SAMPLES = 0.002 * Synth::MIX_RATE;
constexpr double RELEASE_FROM = 0.55;
constexpr double NOISE_AMPLITUDE = 0.7;

// Wave kinds resolved once per note, so the sample loop compares no text.
enum class Kind { Pulse, Square, Saw, Tri, Noise, Sine };

Kind kind_of(const QString &wave)
{
    if (wave == u"pulse")
        return Kind::Pulse;
    if (wave == u"square")
        return Kind::Square;
    if (wave == u"saw")
        return Kind::Saw;
    if (wave == u"tri")
        return Kind::Tri;
    if (wave == u"noise")
        return Kind::Noise;
    return Kind::Sine;
}

double shape(Kind kind, double phase)
{
    switch (kind) {
    case Kind::Pulse:
        return phase < 0.25 ? 0.55 : -0.55;
    case Kind::Square:
        return phase < 0.5 ? 0.55 : -0.55;
    case Kind::Saw:
        return (2.0 * phase - 1.0) * 0.7;
    case Kind::Tri:
        return 4.0 * std::abs(phase - 0.5) - 1.0;
    case Kind::Noise:
    case Kind::Sine:
        break;
    }
    return std::sin(2.0 * std::numbers::pi * phase);
}

} // namespace

int Synth::sample_count(double seconds)
{
    // The negated test also turns NaN into 0, since NaN compares false.
    if (!(seconds > 0.0))
        return 0;
    return int(std::min(seconds, MAX_NOTE_SECONDS) * MIX_RATE);
}

double Synth::wave(const QString &kind, double phase)
{
    return shape(kind_of(kind), phase);
}

Clip Synth::synthesize(const QList<Note> &notes)
{
    qsizetype total = 0;
    for (const Note &note : notes)
        total += sample_count(note.seconds);

    Clip clip;
    clip.pcm.resize(2 * total);
    auto *out = reinterpret_cast<uchar *>(clip.pcm.data());
    double phase = 0.0;
    double held = 0.0;
    // The raw 32-bit draw is mapped by hand: standard distributions differ between libraries.
    std::mt19937 generator(NOISE_SEED);

    for (const Note &note : notes) {
        const int n = sample_count(note.seconds);
        const Kind kind = kind_of(note.wave);
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / n;
            const double frequency = note.start_hz + (note.end_hz - note.start_hz) * t;
            phase += frequency / MIX_RATE;
            // fmod keeps the sign, so a falling phase of -0.25 stays negative and needs the added
            // 1 to become 0.75; shape() expects [0, 1).
            if (phase >= 1.0 || phase < 0.0) {
                phase = std::fmod(phase, 1.0);
                if (phase < 0.0)
                    phase += 1.0;
            }
            const double attack = std::min(1.0, i / ATTACK_SAMPLES);
            const double release = t < RELEASE_FROM ? 1.0 : (1.0 - t) / (1.0 - RELEASE_FROM);
            double raw;
            if (kind == Kind::Noise) {
                // A new value every second sample, held for the one after it; i restarts per note,
                // so a noise note begins with a fresh draw.
                if (i % 2 == 0)
                    held = double(generator()) / double(std::mt19937::max()) * 2.0 - 1.0;
                raw = held * NOISE_AMPLITUDE;
            } else {
                raw = shape(kind, phase);
            }
            const double value = raw * attack * release * VOLUME;
            const double scaled = std::trunc(value * 32767.0);
            // Clamping comes first because converting an out-of-range double to qint16 is
            // undefined.
            const auto bits = quint16(qint16(std::clamp(scaled, -32768.0, 32767.0)));
            *out++ = uchar(bits & 0xff);
            *out++ = uchar(bits >> 8);
        }
    }
    return clip;
}

} // namespace zk
