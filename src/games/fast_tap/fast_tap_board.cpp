/*
 * Joins the round's rules, which keep time and score, to the play field, which knows where the
 * discs are. A frame updates the round first, then advances the field by the round's progress. A
 * press is located by the field and judged by the round, and a counted hit on the target goes back
 * to the field as a swap, teleport or pulse. The end is reported from the frame or the press that
 * finds it.
 */
#include "games/fast_tap/fast_tap_board.h"

#include "games/fast_tap/tap_target.h"

namespace zk {

FastTapBoard::FastTapBoard(QQuickItem *parent)
    : GameBoard(parent)
{
    // Touch moments are compared with this clock, so they must be readings of the same source as
    // now_usec().
    _round.clock.time_source = [this] { return now_usec(); };
    refresh_labels();
}

void FastTapBoard::set_target(TapTarget *target)
{
    if (_target == target)
        return;
    _target = target;
    // A target that arrives after set-up has missed set_up() and is configured and seeded here; an
    // earlier one waits for set_up().
    if (is_set_up() && _target) {
        _target->configure(config());
        _target->set_up(take_seed());
        refresh_labels();
    }
    emit target_changed();
}

void FastTapBoard::set_up()
{
    if (_target) {
        _target->configure(config());
        _target->set_up(take_seed());
        _target->advance(0.0, _round.progress(), false);
    }
    refresh_labels();
}

void FastTapBoard::apply(Command command)
{
    pass_on(_round, command);
    if (_target && (command == Command::PAUSE || command == Command::FINISH)) {
        // No frames come while paused or after the end: hide the decoy and settle the discs now.
        _target->advance(0.0, _round.progress(), false);
        if (command == Command::PAUSE)
            _target->stop_pulse();
    }
    refresh_labels();
}

QVariantMap FastTapBoard::get_result() const
{
    return _round.result();
}

void FastTapBoard::process(double delta)
{
    // One reading serves both the end check and the progress, so the two agree within a frame.
    const qint64 now = _round.clock.now();
    _round.update(now);
    const bool running = _round.state() == FastTapRound::State::RUNNING;
    if (_target)
        _target->advance(delta, _round.progress(now), running);
    refresh_labels();
    if (_round.is_finished())
        report();
}

std::optional<QPointF> FastTapBoard::key_tap_point() const
{
    if (!_target)
        return std::nullopt;
    return _target->mapToScene(_target->centre(_target->active()));
}

void FastTapBoard::touch_pressed(int finger, QPointF scene_pos, qint64 at_usec)
{
    // A drifting target can slide over a decoy; the press then costs points and never reaches the
    // target.
    if (_target && _target->decoy_contains(scene_pos)) {
        const FastTapRound::Press press = _round.decoy_touch(finger, at_usec);
        if (press.counted) {
            play_sound(QStringLiteral("wrong"));
            refresh_labels();
        }
        after_press(press);
        return;
    }
    const bool on_target = _target && _target->contains_point(scene_pos);
    const FastTapRound::Press press = _round.touch_down(finger, on_target, at_usec);
    if (press.counted) {
        emit tap_counted(_round.score());
        // The score already includes this tap, as the teleport rule needs. A counted press was on
        // the target, so _target was set when it was judged.
        _target->notify_tap(_round.score());
        _target->pulse();
        play_sound(QStringLiteral("tap"));
        refresh_labels();
    }
    after_press(press);
}

void FastTapBoard::after_press(const FastTapRound::Press &press)
{
    if (!press.ended)
        return;
    if (_target)
        _target->advance(0.0, _round.progress(), false);
    refresh_labels();
    report();
}

void FastTapBoard::touch_released(int finger, QPointF, qint64)
{
    _round.touch_up(finger);
}

void FastTapBoard::touch_cancelled()
{
    _round.touch_cancel();
}

void FastTapBoard::refresh_labels()
{
    // The count-in's digits and the end message stand over the stepped-back board: the discs
    // carry "TAP!" and "WAIT" only while presses count, so a digit is read alone.
    if (_target)
        _target->set_words_shown(_round.accepts_presses());
    const QString time = QString::asprintf("%.1f", double(_round.remaining_usec()) / 1e6);
    const QString score = QString::number(_round.score());
    // Frames come far more often than the tenths change, so equal texts send no signal.
    if (time == _time_text && score == _score_text)
        return;
    _time_text = time;
    _score_text = score;
    emit labels_changed();
}

} // namespace zk
