/*
 * Turns a settings map into an ordered list of targets and judges taps against it while a clock
 * runs. configure() builds the list, start() sets the round running at its first entry, and
 * tap_number() moves along it until the last entry ends the round. Taps count only in the RUNNING
 * state. The shuffled layout is separate from the targets and plays no part in judging a tap.
 * result() passes the clock's time and the mistake count to the static scoring functions, which
 * depend on their arguments alone.
 */
#include "games/number_rush/number_rush_round.h"

#include "core/level_config_record.h"
#include "core/record.h"
#include "core/round_result.h"

#include <algorithm>

namespace zk {

NumberRushRound::NumberRushRound(const QVariantMap &config, RoundClock::UsecSource source, quint64 seed)
    : clock(std::move(source)), rng(seed)
{
    configure(config);
}

void NumberRushRound::configure(const QVariantMap &config)
{
    const qint64 tiles = record::get_int(config, config_key::TILES, DEFAULT_TILES);
    // Clamped as 64 bits before the narrowing, so a huge stored count becomes 36 instead of
    // wrapping. The floor of 4 also leaves at least two even targets.
    _tile_count = int(std::clamp<qint64>(tiles, MIN_TILES, MAX_TILES));
    _countdown = record::get_bool(config, config_key::COUNTDOWN);
    _shuffle_on_correct = record::get_bool(config, config_key::SHUFFLE);
    _only_even = record::get_bool(config, config_key::ONLY_EVEN);

    _targets.clear();
    // With 20 tiles and only even numbers the targets are 2, 4 and so on to 20; a countdown starts
    // at 20 instead. The odd tiles stay in the layout, and a tap on one is a mistake.
    for (int n = 1; n <= _tile_count; ++n) {
        if (!_only_even || n % 2 == 0)
            _targets.append(n);
    }
    if (_countdown)
        std::reverse(_targets.begin(), _targets.end());
    _target_index = 0;
    _next_number = _targets.isEmpty() ? 1 : _targets.first();
}

void NumberRushRound::shuffle_layout()
{
    _layout.resize(_tile_count);
    for (int i = 0; i < _tile_count; ++i)
        _layout[i] = i + 1;
    rng.shuffle(_layout);
}

void NumberRushRound::start()
{
    _target_index = 0;
    _next_number = _targets.isEmpty() ? 1 : _targets.first();
    _mistakes = 0;
    // Marks left from an earlier round would make tap_number() ignore those numbers.
    _done.fill(false);
    clock.start();
    _state = State::RUNNING;
}

void NumberRushRound::pause()
{
    if (_state != State::RUNNING)
        return;
    clock.pause();
    _state = State::PAUSED;
}

void NumberRushRound::resume()
{
    if (_state != State::PAUSED)
        return;
    clock.resume();
    _state = State::RUNNING;
}

void NumberRushRound::finish()
{
    if (_state == State::FINISHED)
        return;
    clock.pause();
    _state = State::FINISHED;
}

bool NumberRushRound::is_done(int number) const
{
    return number >= 0 && number <= MAX_TILES && _done[size_t(number)];
}

NumberRushRound::Press NumberRushRound::tap_number(int number, std::optional<qint64> at)
{
    if (_state != State::RUNNING || is_done(number))
        return {};
    // A number outside the table never reads as done, so it counts as a mistake here too. The
    // target stays the same.
    if (number != _next_number) {
        ++_mistakes;
        return {Tap::WRONG, false};
    }
    _done[size_t(number)] = true;
    ++_target_index;
    if (_target_index >= _targets.size()) {
        // The time stops at the tap itself, not at whenever the board got to it.
        clock.pause_at(at ? *at : clock.now());
        _state = State::FINISHED;
        return {Tap::CORRECT, true};
    }
    _next_number = _targets[_target_index];
    return {Tap::CORRECT, false};
}

int NumberRushRound::score_for(qint64 elapsed_usec, int mistake_count)
{
    // At 12.34 s the penalty is 246 points, the fraction dropped; two mistakes take 50 more and
    // leave 704.
    const qint64 time_penalty = std::max<qint64>(0, elapsed_usec) * POINTS_PER_SECOND / 1'000'000;
    const qint64 points = BASE_SCORE - time_penalty - qint64(std::max(0, mistake_count)) * MISTAKE_PENALTY;
    return int(std::clamp<qint64>(points, 0, BASE_SCORE));
}

QString NumberRushRound::badge_for(int points)
{
    // Tested from the highest threshold down, so 704 fails here and gets the next badge.
    if (points >= 750)
        return QStringLiteral("Number Ninja");
    if (points >= 600)
        return QStringLiteral("Sharp Eyes");
    if (points >= 400)
        return QStringLiteral("Quick Counter");
    return QStringLiteral("Warming Up");
}

QString NumberRushRound::label_for(int number, bool letters)
{
    if (letters && number >= 1 && number <= 26)
        return QString(QChar(u'A' + (number - 1)));
    return QString::number(number);
}

QString NumberRushRound::detail_text(qint64 elapsed_usec, int mistake_count)
{
    const QString seconds = QString::asprintf("%.2f s", double(elapsed_usec) / 1e6);
    const QString misses = mistake_count == 1 ? QStringLiteral("1 miss")
                                              : QString::asprintf("%d misses", mistake_count);
    return seconds + QStringLiteral(" · ") + misses;
}

QVariantMap NumberRushRound::result() const
{
    // Read once, so the score, time and detail text agree even while the clock runs.
    const qint64 elapsed = elapsed_usec();
    const int points = score_for(elapsed, _mistakes);
    return {
        {round_key::GAME_ID, QStringLiteral("number_rush")},
        {round_key::SCORE, points},
        {round_key::TIME_MS, elapsed / 1000},
        {round_key::MISTAKES, _mistakes},
        {round_key::VALUE_TEXT, QString::number(points)},
        {round_key::UNIT_TEXT, QStringLiteral("points")},
        {round_key::DETAIL_TEXT, detail_text(elapsed, _mistakes)},
        {round_key::BADGE, badge_for(points)},
        {round_key::END_MESSAGE, QStringLiteral("Done!")},
        {round_key::END_SOUND, QStringLiteral("result")},
    };
}

} // namespace zk
