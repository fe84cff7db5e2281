#pragma once

#include <QtGlobal>

#include <cstdint>
#include <random>
#include <utility>

namespace zk {

// A seeded pseudo-random generator with unbiased bounded draws. Every random choice of the
// rounds goes through one of these, so a test that fixes the seed replays a round exactly.
class RandomSource
{
public:
    explicit RandomSource(quint64 seed = 0) : _engine(seed) {}

    void seed(quint64 value) { _engine.seed(value); }

    // A whole number from [lo, hi], both included. An empty range (hi < lo) answers its midpoint.
    qint64 uniform_int(qint64 lo, qint64 hi);

    // A real from [lo, hi]. An empty or degenerate range answers its midpoint.
    double uniform_real(double lo, double hi);

    // Fisher-Yates: every order of the elements is equally likely.
    template<typename List>
    void shuffle(List &list)
    {
        for (qint64 i = qint64(list.size()) - 1; i > 0; --i) {
            const qint64 j = uniform_int(0, i);
            using std::swap;
            swap(list[i], list[j]);
        }
    }

private:
    // A draw from [0, range) without modulo bias (multiply-shift with rejection); range > 0.
    quint64 below(quint64 range);

    std::mt19937_64 _engine;
};

} // namespace zk
