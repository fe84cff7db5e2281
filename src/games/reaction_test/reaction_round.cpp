/*
 * Runs a round as a state machine over microsecond readings of its clock. start() and each retry
 * go through new_wait(), which draws a delay and restarts the clock, so the stored moments count
 * from the start of the current wait. update() and tap() both call advance() first, which turns a
 * finished wait into GREEN and an unanswered signal into MISSED. tap() then judges the press
 * against the moment the signal was shown, and the last needed reaction sets the average that
 * result() reports.
 */
#include "games/reaction_test/reaction_round.h"

#include "core/level_config_record.h"
#include "core/record.h"
#include "core/round_result.h"

#include <QStringList>

#include <algorithm>

namespace zk {

ReactionRound::ReactionRound(const QVariantMap &config, RoundClock::UsecSource source, quint64 seed)
    : clock(std::move(source)), rng(seed)
{
    configure(config);
}

void ReactionRound::configure(const QVariantMap &config)
{
    const qint64 attempts = record::get_int(config, config_key::ATTEMPTS, 1);
    // Clamped while still 64 bits wide, so that a huge value can't wrap when narrowed to int: 0
    // becomes 1 and 5000 becomes 1000.
    _attempts_needed = int(std::clamp<qint64>(attempts, 1, 1000));
    _random_spot = record::get_bool(config, config_key::RANDOM_SPOT);
    _fake_flash = record::get_bool(config, config_key::FAKE_FLASH);
    _fake_count = int(std::clamp<qint64>(record::get_int(config, config_key::FAKE_COUNT, 1), 1, MAX_FAKES));
    _long_wait = record::get_bool(config, config_key::LONG_WAIT);
}

bool ReactionRound::accepts_presses() const
{
    return _state != State::READY && _state != State::PAUSED && _state != State::FINISHED;
}

void ReactionRound::start()
{
    _false_starts = 0;
    _reaction_usec = 0;
    _attempt_usecs.clear();
    new_wait(clock.now());
}

void ReactionRound::pause()
{
    if (_state == State::READY || _state == State::PAUSED || _state == State::FINISHED)
        return;
    clock.pause();
    _state = State::PAUSED;
}

// A pause discards the wait or signal it interrupted. Resuming draws a new delay, so the player
// can't use the pause to foresee the signal; recorded reactions and false starts stay.
void ReactionRound::resume()
{
    if (_state != State::PAUSED)
        return;
    new_wait(clock.now());
}

void ReactionRound::finish()
{
    clock.pause();
    _state = State::FINISHED;
}

void ReactionRound::new_wait(qint64 t)
{
    _delay_usec = rng.uniform_int(MIN_DELAY_USEC, _long_wait ? LONG_MAX_DELAY_USEC : MAX_DELAY_USEC);
    // Fakes are planned against the delay just drawn, and old ones are dropped first because their
    // times belong to the previous wait.
    _fake_usecs.clear();
    if (_fake_flash)
        _fake_usecs = plan_fakes(_delay_usec, _fake_count, rng);
    _green_at_usec = 0;
    _go_shown = false;
    clock.start_at(t);
    _state = State::WAITING;
}

void ReactionRound::update(std::optional<qint64> at)
{
    advance(moment(at), true);
}

// Makes at most one transition a call, so even a very late frame shows GREEN before the round can
// time out.
void ReactionRound::advance(qint64 t, bool from_frame)
{
    const qint64 now = clock.elapsed_at(t);
    if (_state == State::WAITING) {
        if (now < _delay_usec)
            return;
        _state = State::GREEN;
        // Only a frame shows the signal; a tap that finds the delay over has not seen it.
        _go_shown = from_frame && !await_go_shown;
        // Timed from the frame, not from the end of the delay: with a delay of 2,000,000 and a
        // frame at 2,010,000, the reaction counts from 2,010,000.
        _green_at_usec = _go_shown ? now : 0;
    } else if (_state == State::GREEN && _go_shown) {
        // The timeout runs only once the signal has been shown; a pending GREEN waits for
        // mark_go_shown().
        if (now - _green_at_usec >= TIMEOUT_USEC) {
            _state = State::MISSED;
            _retry_at_usec = now + RETRY_GUARD_USEC;
        }
    }
}

void ReactionRound::mark_go_shown(std::optional<qint64> present_usec)
{
    if (_state != State::GREEN || _go_shown)
        return;
    _go_shown = true;
    // The signal can't count as shown before its delay is over: with a delay of 2,000,000, a
    // moment of 1,999,000 becomes 2,000,000.
    _green_at_usec = std::max(_delay_usec, clock.elapsed_at(moment(present_usec)));
}

ReactionRound::Press ReactionRound::tap(bool on_spot, std::optional<qint64> at)
{
    const qint64 t = moment(at);
    // Catches up to the tap's own moment first. A tap 5 s or more after the signal therefore finds
    // MISSED, and the guard set in that same step swallows it.
    advance(t, false);
    const qint64 now = clock.elapsed_at(t);
    Press press;
    switch (_state) {
    case State::WAITING:
        false_start(now);
        break;
    case State::GREEN: {
        if (!_go_shown) {
            false_start(now);
            break;
        }
        // A tap beside the spot costs nothing: the state stays GREEN and the reaction time keeps
        // running.
        if (_random_spot && !on_spot)
            break;
        const qint64 reaction = now - _green_at_usec;
        press.since_go_usec = reaction;
        // With the signal shown at 2,010,000, a tap at 2,080,000 measures 70,000 and is a false
        // start, while one at 2,260,000 records 250,000.
        if (reaction < MIN_VALID_USEC) {
            false_start(now);
            break;
        }
        _attempt_usecs.append(reaction);
        if (_attempt_usecs.size() >= _attempts_needed) {
            qint64 sum = 0;
            for (const qint64 usec : std::as_const(_attempt_usecs))
                sum += usec;
            _reaction_usec = sum / _attempt_usecs.size();
            clock.pause_at(t);
            _state = State::FINISHED;
            press.ended = true;
            return press;
        }
        _state = State::BETWEEN;
        _retry_at_usec = now + RETRY_GUARD_USEC;
        break;
    }
    case State::TOO_SOON:
    case State::MISSED:
    case State::BETWEEN:
        // The guard keeps a hasty second tap from starting the next wait: after a false start at
        // 1,200,000, taps before 1,700,000 are ignored.
        if (now >= _retry_at_usec)
            new_wait(t);
        break;
    case State::READY:
    case State::PAUSED:
    case State::FINISHED:
        break;
    }
    return press;
}

void ReactionRound::false_start(qint64 now)
{
    ++_false_starts;
    _state = State::TOO_SOON;
    _retry_at_usec = now + RETRY_GUARD_USEC;
}

bool ReactionRound::is_fake_flash_showing(std::optional<qint64> at) const
{
    if (_state != State::WAITING)
        return false;
    const qint64 now = clock.elapsed_at(moment(at));
    // The end is exclusive: a flash planned at 1,000,000 shows up to 1,599,999.
    return std::any_of(_fake_usecs.begin(), _fake_usecs.end(),
                       [now](qint64 s) { return s <= now && now < s + FAKE_FLASH_USEC; });
}

int ReactionRound::last_attempt_ms() const
{
    return _attempt_usecs.isEmpty() ? 0 : rounded_ms(_attempt_usecs.last());
}

ReactionRound::Fakes ReactionRound::plan_fakes(qint64 delay_usec, int wanted_count, RandomSource &rng)
{
    Fakes fakes;
    const qint64 latest = delay_usec - FAKE_SLOT_USEC;
    if (latest <= FAKE_EARLIEST_USEC)
        return fakes;
    // A delay of 3,500,000 gives `latest` 2,500,000, and 2,100,000 / 1,000,000 + 1 makes room for
    // 3 fakes. The shortest delay, 1,500,000, has room for one.
    const qint64 fit = (latest - FAKE_EARLIEST_USEC) / FAKE_SLOT_USEC + 1;
    const qint64 wanted = std::min<qint64>(std::clamp(wanted_count, 1, MAX_FAKES), fit);
    qint64 at = FAKE_EARLIEST_USEC;
    for (qint64 i = 0; i < wanted; ++i) {
        // Leaves a slot for each fake still to come. In the example above the first of three must
        // start between 400,000 and 500,000, or the last would not fit.
        const qint64 room = latest - (wanted - 1 - i) * FAKE_SLOT_USEC;
        at = rng.uniform_int(at, std::max(at, room));
        fakes.append(at);
        at += FAKE_SLOT_USEC;
    }
    return fakes;
}

QPointF ReactionRound::spot_center(RandomSource &rng, double width, double height, double radius)
{
    const double margin = radius + 10.0;
    return {rng.uniform_real(margin, width - margin), rng.uniform_real(margin, height - margin)};
}

int ReactionRound::rounded_ms(qint64 usec)
{
    // Rounds halves away from zero: 249,500 gives 250 and -1,500 gives -2. Integer division
    // truncates toward zero, so negatives are rounded by magnitude.
    const qint64 ms = usec >= 0 ? (usec + 500) / 1000 : -((-usec + 500) / 1000);
    return int(ms);
}

QString ReactionRound::badge_for(int ms)
{
    // Upper bounds are exclusive: 200 is "Super Quick" and 350 is "Warming Up".
    if (ms < 200)
        return QStringLiteral("Lightning");
    if (ms < 260)
        return QStringLiteral("Super Quick");
    if (ms < 350)
        return QStringLiteral("Quick");
    return QStringLiteral("Warming Up");
}

QString ReactionRound::false_start_text(int count)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return QStringLiteral("1 false start");
    return QString::asprintf("%d false starts", count);
}

QString ReactionRound::unit_text() const
{
    if (_attempts_needed == 1)
        return QStringLiteral("milliseconds");
    return QString::asprintf("ms average of %d", _attempts_needed);
}

QString ReactionRound::detail_text() const
{
    QStringList parts;
    // A single reaction is left out because it equals the result itself. Two reactions and a slip
    // read "250 · 301 ms   1 false start".
    if (_attempt_usecs.size() > 1) {
        QStringList times;
        for (const qint64 usec : _attempt_usecs)
            times.append(QString::number(rounded_ms(usec)));
        parts.append(times.join(QStringLiteral(" · ")) + QStringLiteral(" ms"));
    }
    const QString starts = false_start_text(_false_starts);
    if (!starts.isEmpty())
        parts.append(starts);
    return parts.join(QStringLiteral("   "));
}

QVariantMap ReactionRound::result() const
{
    const int ms = reaction_ms();
    return {
        {round_key::GAME_ID, QStringLiteral("reaction_test")},
        {round_key::SCORE, ms},
        {round_key::VALUE_TEXT, QString::number(ms)},
        {round_key::UNIT_TEXT, unit_text()},
        {round_key::DETAIL_TEXT, detail_text()},
        {round_key::BADGE, badge_for(ms)},
        {round_key::NOTE, QStringLiteral("Just for fun: a casual game measurement, not a scientific test.")},
        {round_key::END_MESSAGE, QString()},
        {round_key::END_SOUND, QStringLiteral("result")},
    };
}

} // namespace zk
