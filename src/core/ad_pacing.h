#pragma once

#include <QtGlobal>

#include <limits>

namespace zk {

// When an interstitial may appear: the grace period after the first launch, and the counters of
// one run that space interstitials out by finished rounds and running time.
class AdPacing
{
public:
    static constexpr int FIRST_AD_AFTER_ROUNDS = 3;
    static constexpr int ROUNDS_BETWEEN_ADS = 3;
    static constexpr double SECONDS_BETWEEN_ADS = 120.0;
    static constexpr int GRACE_DAYS = 2;
    static constexpr qint64 GRACE_SECONDS = qint64(GRACE_DAYS) * 24 * 3600;

    static bool in_grace_period(qint64 seconds_since_first_launch);

    void record_round();
    // Times are the app's running time in seconds, not wall-clock time.
    bool should_show(double now_seconds) const;
    void mark_shown(double now_seconds);

    int rounds_this_session() const { return _rounds_this_session; }
    int rounds_since_ad() const { return _rounds_since_ad; }
    // Minus infinity until the first interstitial of the run.
    double last_ad_at() const { return _last_ad_at; }

private:
    int _rounds_this_session = 0;
    int _rounds_since_ad = 0;
    double _last_ad_at = -std::numeric_limits<double>::infinity();
};

} // namespace zk
