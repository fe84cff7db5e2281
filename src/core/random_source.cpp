#include "core/random_source.h"

#include <cmath>

namespace zk {

quint64 RandomSource::below(quint64 range)
{
    using u128 = unsigned __int128;
    u128 product = u128(_engine()) * range;
    auto low = quint64(product);
    if (low < range) {
        // Rejecting the first (2^64 mod range) low parts leaves every result equally often.
        const quint64 threshold = (0 - range) % range;
        while (low < threshold) {
            product = u128(_engine()) * range;
            low = quint64(product);
        }
    }
    return quint64(product >> 64);
}

qint64 RandomSource::uniform_int(qint64 lo, qint64 hi)
{
    if (hi < lo) {
        // In unsigned steps: the distance of the widest reversed range does not fit a qint64.
        const quint64 distance = quint64(lo) - quint64(hi);
        return qint64(quint64(lo) - distance / 2);
    }
    const quint64 span = quint64(hi) - quint64(lo);
    if (span == ~quint64(0))
        return qint64(_engine());
    return qint64(quint64(lo) + below(span + 1));
}

double RandomSource::uniform_real(double lo, double hi)
{
    if (!(hi > lo))
        return lo + (hi - lo) / 2.0;
    // 53 random bits give every representable step of [0, 1) the same weight.
    const double unit = double(_engine() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

} // namespace zk
