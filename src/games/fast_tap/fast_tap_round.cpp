/*
 * Keeps the state, score and held fingers of a round, with time taken from its clock. Presses and
 * frames both pass through update(), which ends the round once the time is used up, so a late
 * press cannot score even if no frame came in between. start() may begin a fresh round from any
 * state, while pause() and resume() act only from the state they expect.
 */
#include "games/fast_tap/fast_tap_round.h"

#include "core/round_result.h"

#include <algorithm>

namespace zk {

FastTapRound::FastTapRound(RoundClock::UsecSource source) : clock(std::move(source)) {}

void FastTapRound::start()
{
    _score = 0;
    _decoys_hit = 0;
    // A finger left over from an earlier round would otherwise block the first tap.
    _held.clear();
    clock.start();
    _state = State::RUNNING;
}

void FastTapRound::pause()
{
    if (_state != State::RUNNING)
        return;
    clock.pause();
    // Lifts during the pause may never reach the round, so no finger may stay held past it.
    _held.clear();
    _state = State::PAUSED;
}

void FastTapRound::resume()
{
    if (_state != State::PAUSED)
        return;
    clock.resume();
    _state = State::RUNNING;
}

void FastTapRound::finish()
{
    finish_at(clock.now());
}

void FastTapRound::finish_at(qint64 t)
{
    // The first end stands: a later call does not move the clock's stopping moment.
    if (_state == State::FINISHED)
        return;
    clock.pause_at(t);
    _state = State::FINISHED;
}

void FastTapRound::update(std::optional<qint64> at)
{
    if (_state != State::RUNNING)
        return;
    const qint64 t = moment(at);
    // The limit itself is already over: a press at exactly 10,000,000 usec ends the round and does
    // not count.
    if (clock.elapsed_at(t) >= DURATION_USEC)
        finish_at(t);
}

qint64 FastTapRound::remaining_usec(std::optional<qint64> at) const
{
    // Outside running time `at` is ignored and the clock's stopped total is used. An end noticed
    // late, say at 10,016,000 usec, still leaves 0 and not a negative rest.
    const qint64 elapsed = clock.is_running() ? clock.elapsed_at(moment(at)) : clock.elapsed_usec();
    return std::max<qint64>(0, DURATION_USEC - elapsed);
}

double FastTapRound::progress(std::optional<qint64> at) const
{
    return 1.0 - double(remaining_usec(at)) / double(DURATION_USEC);
}

FastTapRound::Press FastTapRound::touch_down(int index, bool on_target, std::optional<qint64> at)
{
    const bool was_running = _state == State::RUNNING;
    update(at);
    // `ended` is set for a miss as well, if this press found the time over. A miss is not held, so
    // it does not block other fingers.
    if (_state != State::RUNNING || !on_target)
        return {false, was_running && _state == State::FINISHED};
    // With finger 0 down, finger 1 scores nothing but is held too; lifting 0 alone does not free
    // the target until 1 lifts as well.
    const bool counts = _held.isEmpty();
    if (!is_held(index))
        _held.append(index);
    if (counts)
        ++_score;
    return {counts, false};
}

FastTapRound::Press FastTapRound::decoy_touch(int index, std::optional<qint64> at)
{
    const bool was_running = _state == State::RUNNING;
    update(at);
    if (_state != State::RUNNING)
        return {false, was_running && _state == State::FINISHED};
    // The finger on the decoy blocks target taps until it lifts. The penalty itself applies even
    // while other fingers are held.
    if (!is_held(index))
        _held.append(index);
    ++_decoys_hit;
    // The score stops at zero: 1 becomes 0, not -1.
    _score = std::max(0, _score - DECOY_PENALTY);
    return {true, false};
}

void FastTapRound::touch_up(int index)
{
    const auto it = std::find(_held.begin(), _held.end(), index);
    // A finger that missed was never held, so its lift finds nothing to remove.
    if (it != _held.end())
        _held.erase(it);
}

void FastTapRound::touch_cancel()
{
    _held.clear();
}

bool FastTapRound::is_held(int index) const
{
    return std::find(_held.begin(), _held.end(), index) != _held.end();
}

QString FastTapRound::badge_for(int taps)
{
    // Tested from the highest down, so the first match is the best: 55 gives "Turbo Thumbs", 54
    // "Quick Fingers".
    if (taps >= 75)
        return QStringLiteral("Tap Legend");
    if (taps >= 55)
        return QStringLiteral("Turbo Thumbs");
    if (taps >= 35)
        return QStringLiteral("Quick Fingers");
    return QStringLiteral("Warming Up");
}

QString FastTapRound::detail_text(int decoys_hit)
{
    if (decoys_hit <= 0)
        return {};
    if (decoys_hit == 1)
        return QString::asprintf("1 decoy hit (-%d)", DECOY_PENALTY);
    // The penalty shown is hits times DECOY_PENALTY: three hits read "3 decoys hit (-6)".
    return QString::asprintf("%d decoys hit (-%d)", decoys_hit, decoys_hit * DECOY_PENALTY);
}

QVariantMap FastTapRound::result() const
{
    return {
        {round_key::GAME_ID, QStringLiteral("fast_tap")},
        {round_key::SCORE, _score},
        {round_key::VALUE_TEXT, QString::number(_score)},
        {round_key::UNIT_TEXT, QStringLiteral("taps in 10 seconds")},
        {round_key::DETAIL_TEXT, detail_text(_decoys_hit)},
        {round_key::BADGE, badge_for(_score)},
        {round_key::END_MESSAGE, QStringLiteral("Time's up!")},
        {round_key::END_SOUND, QStringLiteral("end")},
    };
}

} // namespace zk
