/*
 * Lets an ad through once the session's rounds, the rounds since the last ad and the time since it
 * all suffice.
 */
#include "core/ad_pacing.h"

namespace zk {

bool AdPacing::in_grace_period(qint64 seconds_since_first_launch)
{
    return seconds_since_first_launch < GRACE_SECONDS;
}

void AdPacing::record_round()
{
    ++_rounds_this_session;
    ++_rounds_since_ad;
}

bool AdPacing::should_show(double now_seconds) const
{
    if (_rounds_this_session < FIRST_AD_AFTER_ROUNDS)
        return false;
    if (_rounds_since_ad < ROUNDS_BETWEEN_ADS)
        return false;
    // Minus infinity passes before the first ad; after one at 300 s, 420 s is the earliest.
    return now_seconds - _last_ad_at >= SECONDS_BETWEEN_ADS;
}

void AdPacing::mark_shown(double now_seconds)
{
    _rounds_since_ad = 0;
    _last_ad_at = now_seconds;
}

} // namespace zk
