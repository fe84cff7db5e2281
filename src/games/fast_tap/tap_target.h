#pragma once

#include "core/random_source.h"
#include "games/fast_tap/tap_target_picture.h"

#include <QFont>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zk {

class TapSprite;

// The Fast Tap play field: a drawn bull's-eye (or two, one lit) and the decoys, with every twist
// of a level: drifting, shrinking, teleporting, alternating targets and decoys. Hits are judged
// on the unscaled geometry, so the hit pulse never moves the edge of the target. The discs are
// painted items of their own that the field only moves and scales.
class TapTarget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double FILL_RATIO = 0.86;
    static constexpr double MOVING_FILL_RATIO = 0.52;
    static constexpr double ALTERNATE_FILL_RATIO = 0.4;
    static constexpr double DECOY_RADIUS = 70.0;
    static constexpr double DECOY_SHOW_SECONDS = 1.1;
    static constexpr double FAST_DECOY_SHOW_SECONDS = 0.65;
    static constexpr double FIRST_DECOY_SECONDS = 1.5;
    static constexpr double DECOY_CLEARANCE = 20.0;
    static constexpr int DECOY_TRIES = 12;
    static constexpr double PULSE_SCALE = 0.94;
    static constexpr double PULSE_SECONDS = 0.12;

    explicit TapTarget(QQuickItem *parent = nullptr);

    // Reads the six twist keys of a level config record; every other key is ignored.
    void configure(const QVariantMap &config);
    // Seeds the generator and draws the drift direction; called when the board enters the tree.
    void set_up(quint64 seed);

    // One frame: shrink, drift, decoy cycle and the hit pulse.
    void advance(double delta, double progress, bool running);
    // Positions are in scene coordinates, as touches arrive.
    bool contains_point(QPointF scene_position) const;
    bool decoy_contains(QPointF scene_position) const;
    // After a counted press, with the score it brought: swap and teleport rules.
    void notify_tap(int total_taps);
    void pulse();
    // Ends a running pulse at once (a pause must not freeze the target shrunken).
    void stop_pulse();
    // "TAP!" and "WAIT" on the discs; the board shows them only while its round runs.
    void set_words_shown(bool shown);
    bool words_shown() const { return _words_shown; }

    double move_speed() const { return _move_speed; }
    double shrink_to() const { return _shrink_to; }
    bool decoys_enabled() const { return _decoys_enabled; }
    bool decoys_fast() const { return _decoys_fast; }
    int jump_every() const { return _jump_every; }
    bool alternate() const { return _alternate; }

    double fill_ratio() const;
    double radius() const;
    QPointF centre(int index) const;
    QPointF offset_limit() const;
    QPointF offset() const { return _offset; }
    QPointF velocity() const { return _velocity; }
    double radius_scale() const { return _radius_scale; }
    int active() const { return _active; }
    bool decoy_visible() const { return _decoy_visible; }
    QPointF decoy_centre() const { return _decoy_centre; }
    double decoy_timer() const { return _decoy_timer; }
    bool is_pulsing() const { return _pulse_left > 0.0; }

    // Test and tool hooks: place the target or the decoy without going through the cycle.
    void set_offset(QPointF offset);
    void show_decoy_at(QPointF centre);

    TapTargetPicture picture() const;
    // Scene positions into the field's unscaled coordinates.
    QPointF to_field(QPointF scene_position) const;
    // The drawn discs, back to front: the unlit target, the lit one, the decoy.
    TapSprite *unlit_sprite() const { return _unlit; }
    TapSprite *lit_sprite() const { return _lit; }
    TapSprite *decoy_sprite() const { return _decoy; }

protected:
    void geometryChange(const QRectF &new_geometry, const QRectF &old_geometry) override;

private:
    void place_decoy();
    void clamp_offset(bool bounce);
    // Moves and scales the discs to the current picture; nothing happens when nothing changed.
    void refresh();

    double _move_speed = 0.0;
    double _shrink_to = 1.0;
    bool _decoys_enabled = false;
    bool _decoys_fast = false;
    int _jump_every = 0;
    bool _alternate = false;

    QPointF _offset;
    QPointF _velocity;
    double _radius_scale = 1.0;
    int _active = 0;
    bool _decoy_visible = false;
    QPointF _decoy_centre;
    double _decoy_timer = FIRST_DECOY_SECONDS;
    double _pulse_left = 0.0;
    bool _words_shown = true;
    RandomSource _rng;
    QFont _font;
    TapSprite *_unlit = nullptr;
    TapSprite *_lit = nullptr;
    TapSprite *_decoy = nullptr;
    TapTargetPicture _shown;
};

} // namespace zk
