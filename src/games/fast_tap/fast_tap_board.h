#pragma once

#include "core/round_clock.h"
#include "games/fast_tap/fast_tap_round.h"
#include "games/fast_tap/tap_target.h"
#include "games/game_board.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>


namespace zk {

// The Fast Tap board: runs one round of FastTapRound, judges every press against the decoy and
// then the lit target, plays `tap` and `wrong`, and shows the remaining time and the score.
class FastTapBoard : public zk::GameBoard
{
    Q_OBJECT
    QML_ELEMENT
    // The play field of the layout; the board hands it the level's twists when it enters the tree.
    Q_PROPERTY(zk::TapTarget *target READ target WRITE set_target NOTIFY target_changed)
    // Remaining seconds with one decimal, "10.0" down to "0.0".
    Q_PROPERTY(QString time_text READ time_text NOTIFY labels_changed)
    Q_PROPERTY(QString score_text READ score_text NOTIFY labels_changed)

public:
    explicit FastTapBoard(QQuickItem *parent = nullptr);

    TapTarget *target() const { return _target; }
    void set_target(TapTarget *target);
    QString time_text() const { return _time_text; }
    QString score_text() const { return _score_text; }

    QVariantMap get_result() const override;

    // Moves the round's time on, and the discs with it.
    void process(double delta) override;
    // Judged against the decoy first, then the lit target; a finger counts once until it lifts.
    void touch_pressed(int finger, QPointF scene_pos, qint64 at_usec) override;
    // The target: Space taps the middle of its lit disc.
    std::optional<QPointF> key_tap_point() const override;
    void touch_released(int finger, QPointF scene_pos, qint64 at_usec) override;
    void touch_cancelled() override;

    const FastTapRound &round() const { return _round; }

signals:
    void target_changed();
    void labels_changed();
    // A press counted: the round's score has just gone up, before any sound or label follows.
    void tap_counted(int score);

protected:
    void set_up() override;
    // A pause or the end also hides the decoy and settles the discs (a pause the pulse too), as
    // no frames come then.
    void apply(Command command) override;

private:
    // The time and score texts and the discs' words, after any change of the round.
    void refresh_labels();
    // A press that found the ten seconds over ends the round now, not at the next frame.
    void after_press(const FastTapRound::Press &press);

    FastTapRound _round;
    QPointer<TapTarget> _target;
    QString _time_text;
    QString _score_text;
};

} // namespace zk
