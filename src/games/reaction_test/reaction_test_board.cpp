/*
 * Feeds frames, touches and commands to the round and shows the outcome through refresh(). When
 * refresh() finds a new go signal, await_go_frame() asks the window for a frame; the synchronize
 * and swap handlers then advance the atomic `_go_frame`, and mark_go() hands the presentation time
 * to the round. If no frame is reported in time, the timer or process() marks the signal with the
 * current time instead. The window handlers may run on the render thread, so they change nothing
 * but that atomic word and leave the rest to the item's thread.
 */
#include "games/reaction_test/reaction_test_board.h"

#include "core/level_config_record.h"
#include "core/record.h"
#include "games/reaction_test/spot_painter.h"

#include <QLineF>
#include <QQuickWindow>
#include <QThread>

#include <cmath>

namespace zk {

namespace {

// The go-frame word packs the request's number with its phase, so the render thread never pairs
// a phase with the wrong request.
constexpr quint64 PHASE_MASK = 3;

// `phase` must fit in the low two bits: request 5 with phase 1 gives 21, and 21 >> 2 gives 5 back.
quint64 go_word(quint64 request, int phase)
{
    return (request << 2) | quint64(phase);
}

} // namespace

ReactionTestBoard::ReactionTestBoard(QQuickItem *parent)
    : GameBoard(parent)
{
    _round.clock.time_source = [this] { return now_usec(); };
    // From here on a reaction can't be timed until mark_go() runs, so each path that waits for a
    // go frame needs a fallback ending there.
    _round.await_go_shown = true;
    _go = GoColours::from_config({});
    _spot_radius = SPOT_RADIUS;
    _look = ReactionLook::row(ReactionRound::State::READY);
    _go_wait.setSingleShot(true);
    _go_wait.setTimerType(Qt::PreciseTimer);
    _go_wait.setInterval(int(GO_FRAME_WAIT_USEC / 1000));
    connect(&_go_wait, &QTimer::timeout, this, [this] {
        if (_round.is_go_pending())
            mark_go(now_usec(), false);
    });
}

// Cuts the direct connections while the members their handlers use still exist.
ReactionTestBoard::~ReactionTestBoard()
{
    watch_window(nullptr);
}

void ReactionTestBoard::set_signal_panel(QQuickItem *panel)
{
    if (_signal == panel)
        return;
    _signal = panel;
    emit signal_panel_changed();
}

void ReactionTestBoard::set_up()
{
    // Separate generators, so that placing spots doesn't shift the sequence of delays and fakes.
    _round.rng.seed(take_seed());
    _spot_rng.seed(take_seed());
    _round.configure(config());
    _go = GoColours::from_config(config());
    const double scale = record::get_real(config(), config_key::SPOT_SCALE, 1.0);
    // A spot without size could never be hit, and the round would never end.
    _spot_radius = SPOT_RADIUS * (std::isfinite(scale) && scale > 0.0 ? scale : 1.0);
    _spot_visible = false;
    emit spot_changed();
    refresh();
}

void ReactionTestBoard::itemChange(ItemChange change, const ItemChangeData &value)
{
    GameBoard::itemChange(change, value);
    // The window is null when the item leaves its scene, which only disconnects the old one.
    if (change == ItemSceneChange)
        watch_window(value.window);
}

void ReactionTestBoard::watch_window(QQuickWindow *window)
{
    if (_window == window)
        return;
    disconnect(_sync_connection);
    disconnect(_swap_connection);
    _window = window;
    if (!_window)
        return;
    // Direct: with a threaded render loop these arrive on the render thread, and the moment a
    // frame was presented is only worth something if it is read there and then.
    _sync_connection = connect(_window, &QQuickWindow::afterSynchronizing, this,
                               [this] { on_synchronized(); }, Qt::DirectConnection);
    _swap_connection = connect(_window, &QQuickWindow::frameSwapped, this,
                               [this] { on_frame_swapped(); }, Qt::DirectConnection);
}

void ReactionTestBoard::apply(Command command)
{
    pass_on(_round, command);
    refresh();
}

QVariantMap ReactionTestBoard::get_result() const
{
    return _round.result();
}

void ReactionTestBoard::process(double)
{
    const qint64 now = now_usec();
    _round.update(now);
    refresh();
    // refresh() may have asked for the frame just now, which resets `_go_asked_usec`; the fallback
    // then waits for a later call.
    if (_round.is_go_pending() && now - _go_asked_usec >= GO_FRAME_WAIT_USEC)
        mark_go(now, false);
    if (_round.is_finished())
        report();
}

std::optional<QPointF> ReactionTestBoard::key_tap_point() const
{
    if (!_signal)
        return std::nullopt;
    // Aims a key press at the visible spot, since the middle of the panel could miss it.
    const QPointF local = _spot_visible ? _spot_center : QPointF(_signal->width() / 2, _signal->height() / 2);
    return _signal->mapToScene(local);
}

void ReactionTestBoard::touch_pressed(int, QPointF scene_pos, qint64 at_usec)
{
    if (!_signal || !_round.accepts_presses())
        return;
    const QPointF local = _signal->mapFromScene(scene_pos);
    if (!QRectF(0, 0, _signal->width(), _signal->height()).contains(local))
        return;
    // Computed even with no spot showing; tap() looks at it only on a random-spot level with the
    // signal shown.
    const bool on_spot = QLineF(local, _spot_center).length() <= _spot_radius;
    after_tap(_round.tap(on_spot, at_usec));
}

void ReactionTestBoard::after_tap(const ReactionRound::Press &press)
{
    if (press.since_go_usec)
        emit tap_timed(*press.since_go_usec);
    refresh();
    if (press.ended)
        report();
}

void ReactionTestBoard::refresh()
{
    using State = ReactionRound::State;
    const qint64 now = now_usec();
    const State state = _round.state();
    const bool fake = _round.is_fake_flash_showing(now);
    const bool spot_mode = _round.random_spot() && state == State::GREEN;
    const QString key = ReactionLook::key(state, fake, spot_mode, _round.attempt_usecs().size());
    // Called on every frame, so an unchanged key ends it before any text is built or signal
    // emitted.
    if (key == _shown_key)
        return;
    const bool state_changed = _shown_key.isEmpty() || state != _shown_state;
    _shown_key = key;
    _shown_state = state;

    if (state_changed && (state == State::TOO_SOON || state == State::MISSED))
        play_sound(QStringLiteral("wrong"));
    // Placed once, on the way into GREEN, so the spot stays put while shown, and before it becomes
    // visible, so it never appears at its old place.
    if (spot_mode && !_spot_visible)
        place_spot();
    set_spot_visible(spot_mode);

    const ReactionLook look = ReactionLook::of(_round, fake, spot_mode, _go);
    const QString starts = ReactionRound::false_start_text(_round.false_starts());
    if (look != _look || starts != _false_starts_text) {
        // Only a new, non-empty headline is announced; a change of hint or colour alone stays
        // silent.
        if (look.headline != _look.headline && !look.headline.isEmpty())
            announce(look.headline);
        _look = look;
        _false_starts_text = starts;
        emit look_changed();
    }
    // Done last, after look_changed, so that the requested frame can carry the go look. Any other
    // new state cancels a request still open.
    if (state_changed) {
        if (_round.is_go_pending())
            await_go_frame();
        else
            forget_go_frame();
    }
}

void ReactionTestBoard::place_spot()
{
    const double w = _signal ? _signal->width() : width();
    const double h = _signal ? _signal->height() : height();
    _spot_center = ReactionRound::spot_center(_spot_rng, w, h, _spot_radius);
    emit spot_changed();
}

void ReactionTestBoard::set_spot_visible(bool visible)
{
    if (visible == _spot_visible)
        return;
    _spot_visible = visible;
    emit spot_changed();
}

void ReactionTestBoard::await_go_frame()
{
    _go_asked_usec = now_usec();
    _go_presented_usec = -1;
    // Without a window no frame will ever be reported, so the signal counts as shown at once.
    if (!_window) {
        mark_go(_go_asked_usec, false);
        return;
    }
    ++_go_request;
    // Stored before update(), or the frame could synchronize without seeing the request.
    _go_frame.store(go_word(_go_request, GO_WANTS_SYNC));
    _go_wait.start();
    _window->update();
}

// Only a frame synchronized after the request can contain the go look. Without this step, the swap
// of a frame already under way would count as showing it.
void ReactionTestBoard::on_synchronized()
{
    quint64 word = _go_frame.load();
    if ((word & PHASE_MASK) == GO_WANTS_SYNC)
        _go_frame.compare_exchange_strong(word, (word & ~PHASE_MASK) | GO_SYNCED);
}

void ReactionTestBoard::on_frame_swapped()
{
    quint64 word = _go_frame.load();
    if ((word & PHASE_MASK) != GO_SYNCED)
        return;
    // Read before the exchange and the hand-over, whose delays would otherwise lengthen the
    // presentation time and shorten the reaction.
    const qint64 presented = time_source()();
    // Succeeds only if the word is unchanged, so a request is delivered once and a cancelled one
    // not at all.
    if (!_go_frame.compare_exchange_strong(word, (word & ~PHASE_MASK) | NO_GO_FRAME))
        return;
    const quint64 request = word >> 2;
    auto deliver = [this, request, presented] {
        // Checked again on arrival, because a queued call may come after the request was dropped:
        // request 7 no longer matches once the counter is at 8.
        if (request == _go_request && _round.is_go_pending())
            mark_go(presented, true);
    };
    if (QThread::currentThread() == thread())
        deliver();
    else
        QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

void ReactionTestBoard::mark_go(qint64 at_usec, bool presented)
{
    // Comes first, so that neither the timer nor a frame on its way can mark the same signal
    // twice.
    forget_go_frame();
    _round.mark_go_shown(at_usec);
    _go_presented_usec = presented ? at_usec : -1;
    emit go_marked(at_usec, presented);
}

void ReactionTestBoard::forget_go_frame()
{
    _go_wait.stop();
    // Stopping the timer isn't enough: the new number also invalidates a delivery already queued.
    ++_go_request;
    _go_frame.store(go_word(_go_request, NO_GO_FRAME));
}

} // namespace zk
