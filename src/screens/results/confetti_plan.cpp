/*
 * Sets the piece count and, for a thrown burst, raises both flags at once and lowers each through
 * its own delayed call.
 */
#include "screens/results/confetti_plan.h"

#include "ui/ui_tokens.h"

namespace zk {

ConfettiPlan::ConfettiPlan(QObject *parent)
    : QObject(parent)
{
}

QVariantList ConfettiPlan::colors()
{
    using T = UiTokens;
    return {T::CYAN, T::PINK, T::YELLOW, T::GREEN, T::PURPLE, T::ORANGE};
}

QVariantList ConfettiPlan::shares() const
{
    const int colours = int(colors().size());
    QVariantList shares;
    // The first colours take the remainder, one piece each, so the sum stays exact: 160 over six
    // gives 27 four times and 26 twice.
    for (int i = 0; i < colours; ++i)
        shares << _pieces / colours + (i < _pieces % colours ? 1 : 0);
    return shares;
}

void ConfettiPlan::start(bool celebrate, bool thrown, const AfterSeconds &after)
{
    if (celebrate)
        _pieces = CELEBRATION_PIECES;
    if (thrown) {
        _emitting = true;
        _flying = true;
        if (after) {
            after(BURST_SECONDS, [this] {
                _emitting = false;
                emit changed();
            });
            // Counted from the start, not from the end of the burst: 0.5 + 3.5 = 4 seconds.
            after(BURST_SECONDS + FALL_SECONDS, [this] {
                _flying = false;
                emit changed();
            });
        }
    }
    emit changed();
}

} // namespace zk
