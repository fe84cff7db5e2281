/*
 * Gives every board its shared frame: round commands, set-up, keyboard taps, sound, news and the
 * single report. A board overrides the empty hooks, and the public commands reach it through
 * apply. Space and Enter are turned into touches of a reserved finger, so a board judges them in
 * the same place as real touches. Configuration has to be stored before the board enters a window,
 * because that is when set-up runs and reads it.
 */
#include "games/game_board.h"

#include "services/feedback.h"

#include <QDateTime>
#include <QKeyEvent>

namespace zk {

GameBoard::GameBoard(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The keyboard reaches the board with Tab like any control, so it can play without a pointer.
    setActiveFocusOnTab(true);
}

void GameBoard::configure(const QVariantMap &config)
{
    _config = config;
}

void GameBoard::finish()
{
    // The round ends before the report, because report reads get_result() at that moment.
    apply(Command::FINISH);
    report();
}

void GameBoard::apply(Command) {}

QVariantMap GameBoard::get_result() const
{
    return {};
}

void GameBoard::process(double) {}

void GameBoard::touch_pressed(int, QPointF, qint64) {}

void GameBoard::touch_released(int, QPointF, qint64) {}

void GameBoard::touch_cancelled() {}

void GameBoard::set_time_source(RoundClock::UsecSource source)
{
    // now_usec() calls the source unchecked, and calling an empty std::function throws, so a null
    // source is swapped for the default.
    _time_source = source ? std::move(source) : RoundClock::UsecSource(&RoundClock::steady_usec);
}

void GameBoard::set_seed_source(SeedSource source)
{
    _seed_source = source ? std::move(source) : SeedSource(&GameBoard::time_seed);
}

void GameBoard::set_feedback(Feedback *feedback)
{
    _feedback = feedback;
}

quint64 GameBoard::time_seed()
{
    // Wall time and the steady clock together: two boards built in one millisecond still differ.
    return quint64(QDateTime::currentMSecsSinceEpoch()) * 1'000'003ULL ^ quint64(RoundClock::steady_usec());
}

void GameBoard::play_sound(const QString &event)
{
    // The QPointer turns null when the service is destroyed, so a board may outlive it.
    if (_feedback)
        _feedback->play(event);
}

void GameBoard::announce(const QString &text)
{
    _announcement = text;
    emit announced(text);
}

void GameBoard::set_up() {}

std::optional<QPointF> GameBoard::key_tap_point() const
{
    return std::nullopt;
}

bool GameBoard::key_move(int, int)
{
    return false;
}

namespace {

bool is_tap_key(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void GameBoard::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (is_tap_key(key)) {
        // A held key repeats; only its first press is a tap.
        if (!event->isAutoRepeat() && !_key_press) {
            // The point is kept for the whole hold, so arrows pressed meanwhile don't move the
            // release. With no point nothing is held, and the release does nothing.
            _key_press = key_tap_point();
            if (_key_press)
                touch_pressed(KEY_FINGER, *_key_press, now_usec());
        }
        // Accepted even when no tap came of it, so that repeats and idle presses don't travel on
        // to a parent item.
        event->accept();
        return;
    }
    const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    if ((dx || dy) && key_move(dx, dy)) {
        event->accept();
        return;
    }
    QQuickItem::keyPressEvent(event);
}

void GameBoard::keyReleaseEvent(QKeyEvent *event)
{
    if (!is_tap_key(event->key())) {
        QQuickItem::keyReleaseEvent(event);
        return;
    }
    // A held key's repeats can bring release events too; taking those would lift the finger early.
    if (!event->isAutoRepeat())
        lift_key();
    event->accept();
}

void GameBoard::focusOutEvent(QFocusEvent *event)
{
    // The release will go to another control, so the finger is lifted now or it would stay down.
    lift_key();
    QQuickItem::focusOutEvent(event);
}

void GameBoard::lift_key()
{
    if (!_key_press)
        return;
    const QPointF at = *_key_press;
    // Cleared before the call, so code reached from touch_released finds no key held and cannot
    // lift twice.
    _key_press.reset();
    touch_released(KEY_FINGER, at, now_usec());
}

void GameBoard::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // The window is null when the item leaves a scene. The flag keeps a move to a second window
    // from setting up again, and is_set_up() already answers true inside set_up().
    if (change == ItemSceneChange && value.window && !_set_up) {
        _set_up = true;
        set_up();
    }
}

bool GameBoard::report()
{
    if (_reported)
        return false;
    // Set before emitting: a slot that calls finish() again must find the board reported.
    _reported = true;
    emit reported_changed();
    emit finished(get_result());
    return true;
}

} // namespace zk
