/*
 * Holds the play field's geometry and shows it through three sprites. configure() must come before
 * set_up(), which turns the configured speed into a velocity. advance() then moves shrink, drift,
 * decoy and pulse on, while presses are tested against the resulting places and notify_tap()
 * applies the swap and teleport. Changes of place, size or words go through refresh(), which
 * compares a snapshot with the last one shown and touches the sprites only when they differ.
 */
#include "games/fast_tap/tap_target.h"

#include "core/level_config_record.h"
#include "core/record.h"
#include "games/fast_tap/tap_sprite.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

TapTarget::TapTarget(QQuickItem *parent)
    : QQuickItem(parent)
    , _font(QGuiApplication::font())
{
    setTransformOrigin(QQuickItem::Center);
    // Siblings created later are drawn on top, so this order puts the decoy in front. The painters
    // read _words_shown when they paint, so a repaint is enough to change the words.
    _unlit = new TapSprite(this, [this](QPainter &painter, double r) {
        paint_target_disc(painter, QPointF(r, r), r, false, _font, _words_shown);
    });
    _lit = new TapSprite(this, [this](QPainter &painter, double r) {
        paint_target_disc(painter, QPointF(r, r), r, true, _font, _words_shown);
    });
    _decoy = new TapSprite(this, [this](QPainter &painter, double r) { paint_decoy(painter, QPointF(r, r), r, _font); });
}

void TapTarget::configure(const QVariantMap &config)
{
    _move_speed = std::max(0.0, record::get_real(config, config_key::MOVE_SPEED, 0.0));
    _shrink_to = record::get_real(config, config_key::SHRINK_TO, 1.0);
    _decoys_enabled = record::get_bool(config, config_key::DECOYS, false);
    _decoys_fast = record::get_bool(config, config_key::DECOY_FAST, false);
    // Zero, also used for negative input, turns teleporting off and keeps notify_tap() from
    // dividing by zero.
    _jump_every = int(std::max<qint64>(0, record::get_int(config, config_key::JUMP_EVERY, 0)));
    _alternate = record::get_bool(config, config_key::ALTERNATE, false);
    refresh();
}

void TapTarget::set_up(quint64 seed)
{
    _rng.seed(seed);
    const double angle = _rng.uniform_real(0.0, 2 * std::numbers::pi);
    // A unit vector times the speed: the direction is random, the pace is not.
    _velocity = QPointF(std::cos(angle), std::sin(angle)) * _move_speed;
    refresh();
}

double TapTarget::fill_ratio() const
{
    // Alternating wins over moving, as two discs must share the width even when they drift.
    if (_alternate)
        return ALTERNATE_FILL_RATIO;
    if (_move_speed > 0.0 || _jump_every > 0)
        return MOVING_FILL_RATIO;
    return FILL_RATIO;
}

double TapTarget::radius() const
{
    // A resting target on a 600 by 800 field has radius 300 * 0.86 = 258 before shrinking.
    return std::min(width(), height()) / 2.0 * fill_ratio() * _radius_scale;
}

QPointF TapTarget::centre(int index) const
{
    QPointF side;
    if (_alternate)
        side = QPointF(index == 0 ? -width() / 4.0 : width() / 4.0, 0.0);
    // Both discs share one offset, so they drift and teleport together. Without alternation the
    // index makes no difference.
    return QPointF(width() / 2.0, height() / 2.0) + side + _offset;
}

QPointF TapTarget::offset_limit() const
{
    const double r = radius();
    // How far the offset may go with the disc still inside. Alternating discs on a 600 by 800
    // field have radius 120, which leaves 300 - 120 - 150 = 30 sideways and 280 up or down. A disc
    // too big for its room gets 0 and stays centred.
    double x = width() / 2.0 - r;
    if (_alternate)
        x -= width() / 4.0;
    const double y = height() / 2.0 - r;
    return {std::max(0.0, x), std::max(0.0, y)};
}

void TapTarget::advance(double delta, double progress, bool running)
{
    // Set before the offset is clamped, since the limits depend on the radius.
    _radius_scale = 1.0 + (_shrink_to - 1.0) * std::clamp(progress, 0.0, 1.0);

    if (running && _move_speed > 0.0) {
        _offset += _velocity * delta;
        clamp_offset(true);
    } else {
        // A shrinking radius widens the limits; a growing one (shrink_to above 1) must not push
        // a resting target out of the field.
        clamp_offset(false);
    }

    if (running && _decoys_enabled) {
        // Counts down both the gaps and the showings; each time it runs out, the decoy flips
        // between hidden and shown and the timer is set for the new phase.
        _decoy_timer -= delta;
        if (_decoy_timer <= 0.0) {
            _decoy_visible = !_decoy_visible;
            if (_decoy_visible) {
                place_decoy();
                _decoy_timer = _decoys_fast ? FAST_DECOY_SHOW_SECONDS : DECOY_SHOW_SECONDS;
            } else {
                _decoy_timer = _decoys_fast ? _rng.uniform_real(0.35, 0.8) : _rng.uniform_real(0.8, 1.6);
            }
        }
    }
    // The timer keeps its rest, so after a resume the next decoy comes when that has run out.
    if (!running)
        _decoy_visible = false;

    if (_pulse_left > 0.0) {
        // Only delta moves the pulse on, so a call with 0 leaves it as it is, which is why a pause
        // needs stop_pulse().
        _pulse_left = std::max(0.0, _pulse_left - std::max(0.0, delta));
        static const QEasingCurve ease(QEasingCurve::OutBack);
        const double t = 1.0 - _pulse_left / PULSE_SECONDS;
        // Runs from 0.94 back to 1; OutBack goes slightly past 1 before it settles.
        setScale(PULSE_SCALE + (1.0 - PULSE_SCALE) * ease.valueForProgress(t));
    }
    refresh();
}

void TapTarget::clamp_offset(bool bounce)
{
    const QPointF limit = offset_limit();
    if (_offset.x() > limit.x() || _offset.x() < -limit.x()) {
        // With a limit of 30, an offset of 35 becomes 30 and the drift turns round. The strict
        // comparison means that resting on the limit is not another bounce.
        _offset.setX(_offset.x() > 0 ? limit.x() : -limit.x());
        if (bounce)
            _velocity.setX(-_velocity.x());
    }
    if (_offset.y() > limit.y() || _offset.y() < -limit.y()) {
        _offset.setY(_offset.y() > 0 ? limit.y() : -limit.y());
        if (bounce)
            _velocity.setY(-_velocity.y());
    }
}

QPointF TapTarget::to_field(QPointF scene_position) const
{
    // Through the parent, so the target's own pulse scale is left out.
    const QPointF in_parent = parentItem() ? parentItem()->mapFromScene(scene_position) : scene_position;
    return in_parent - position();
}

bool TapTarget::contains_point(QPointF scene_position) const
{
    // The edge itself counts as a hit. Only the active disc is tested, so a press on the unlit one
    // is a miss.
    return QLineF(to_field(scene_position), centre(_active)).length() <= radius();
}

bool TapTarget::decoy_contains(QPointF scene_position) const
{
    return _decoy_visible && QLineF(to_field(scene_position), _decoy_centre).length() <= DECOY_RADIUS;
}

void TapTarget::notify_tap(int total_taps)
{
    if (_alternate)
        _active = 1 - _active;
    // The total is the score, which decoys lower: with a jump every 6, a player at 6 who hits a
    // decoy drops to 4 and teleports again on reaching 6.
    if (_jump_every > 0 && total_taps % _jump_every == 0) {
        const QPointF limit = offset_limit();
        _offset = QPointF(_rng.uniform_real(-limit.x(), limit.x()), _rng.uniform_real(-limit.y(), limit.y()));
    }
    refresh();
}

void TapTarget::pulse()
{
    _pulse_left = PULSE_SECONDS;
    setScale(PULSE_SCALE);
}

void TapTarget::stop_pulse()
{
    _pulse_left = 0.0;
    setScale(1.0);
}

void TapTarget::set_offset(QPointF offset)
{
    _offset = offset;
    refresh();
}

void TapTarget::show_decoy_at(QPointF centre)
{
    _decoy_visible = true;
    _decoy_centre = centre;
    refresh();
}

void TapTarget::place_decoy()
{
    const double w = width();
    const double h = height();
    // Measured between centres: a target of radius 156 needs more than 156 + 70 + 20 = 246, which
    // leaves over 20 between the edges.
    const double clearance = radius() + DECOY_RADIUS + DECOY_CLEARANCE;
    const QPointF lit = centre(_active);
    const QPointF unlit = centre(1 - _active);
    for (int i = 0; i < DECOY_TRIES; ++i) {
        // Staying a decoy radius from the borders keeps the whole disc inside.
        const QPointF spot(_rng.uniform_real(DECOY_RADIUS, w - DECOY_RADIUS),
                           _rng.uniform_real(DECOY_RADIUS, h - DECOY_RADIUS));
        if (QLineF(spot, lit).length() <= clearance)
            continue;
        if (_alternate && QLineF(spot, unlit).length() <= clearance)
            continue;
        _decoy_centre = spot;
        return;
    }
    // A large target may leave no free spot, so the tries are limited and the top left corner is
    // taken without a distance test.
    _decoy_centre = QPointF(DECOY_RADIUS, DECOY_RADIUS);
}

TapTargetPicture TapTarget::picture() const
{
    TapTargetPicture p;
    p.field = size();
    p.radius = radius();
    p.centres = {centre(0), centre(1)};
    p.active = _active;
    p.alternate = _alternate;
    p.decoy_visible = _decoy_visible;
    p.decoy_centre = _decoy_centre;
    p.decoy_radius = DECOY_RADIUS;
    p.words = _words_shown;
    return p;
}

void TapTarget::refresh()
{
    // The picture holds everything the sprites are placed by; a new drawn property must join it,
    // or its change would be skipped here.
    const TapTargetPicture now = picture();
    if (now == _shown)
        return;
    _shown = now;
    // Swapping the lit side moves the two discs; neither is painted again.
    _lit->show_at(now.centres[std::size_t(now.active)], now.radius);
    if (now.alternate)
        _unlit->show_at(now.centres[std::size_t(1 - now.active)], now.radius);
    else
        _unlit->hide();
    if (now.decoy_visible)
        _decoy->show_at(now.decoy_centre, now.decoy_radius);
    else
        _decoy->hide();
}

void TapTarget::set_words_shown(bool shown)
{
    if (shown == _words_shown)
        return;
    _words_shown = shown;
    // Same places and sizes, new looks: paint the two discs again.
    _lit->update();
    _unlit->update();
    refresh();
}

void TapTarget::geometryChange(const QRectF &new_geometry, const QRectF &old_geometry)
{
    QQuickItem::geometryChange(new_geometry, old_geometry);
    // Places are relative to the field, so moving the field alone changes nothing.
    if (new_geometry.size() == old_geometry.size())
        return;
    // The limits follow the size, so a smaller field may leave the offset outside them; the drift
    // did not cause this, so it keeps its direction.
    clamp_offset(false);
    refresh();
}

} // namespace zk
