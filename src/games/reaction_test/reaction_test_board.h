#pragma once

#include "core/random_source.h"
#include "games/game_board.h"
#include "games/reaction_test/go_colours.h"
#include "games/reaction_test/reaction_look.h"
#include "games/reaction_test/reaction_round.h"

#include <QColor>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <atomic>

class QQuickWindow;

namespace zk {

// The Reaction Test board: one big panel that shows the state of a ReactionRound, takes every
// press inside it as a tap, and times each go signal from the frame that put it on screen.
class ReactionTestBoard : public zk::GameBoard
{
    Q_OBJECT
    QML_ELEMENT
    // The layout's Signal panel: its rectangle is where presses count, its corner the spot's origin.
    Q_PROPERTY(QQuickItem *signal_panel READ signal_panel WRITE set_signal_panel NOTIFY signal_panel_changed)
    Q_PROPERTY(QColor panel_color READ panel_color NOTIFY look_changed)
    Q_PROPERTY(QColor label_color READ label_color NOTIFY look_changed)
    Q_PROPERTY(QString headline READ headline NOTIFY look_changed)
    Q_PROPERTY(QString hint READ hint NOTIFY look_changed)
    Q_PROPERTY(QString false_starts_text READ false_starts_text NOTIFY look_changed)
    // The spot of a spot level, in the panel's coordinates, shown while it is the go signal.
    Q_PROPERTY(bool spot_visible READ spot_visible NOTIFY spot_changed)
    Q_PROPERTY(QPointF spot_center READ spot_center NOTIFY spot_changed)
    Q_PROPERTY(double spot_radius READ spot_radius NOTIFY spot_changed)
    Q_PROPERTY(QColor go_color READ go_color NOTIFY spot_changed)

public:
    // A go frame that has not reached the screen by then (a hidden window) is taken as shown.
    static constexpr qint64 GO_FRAME_WAIT_USEC = 100'000;

    explicit ReactionTestBoard(QQuickItem *parent = nullptr);
    ~ReactionTestBoard() override;

    QQuickItem *signal_panel() const { return _signal; }
    void set_signal_panel(QQuickItem *panel);
    QColor panel_color() const { return _look.color; }
    QColor label_color() const { return _look.label_color(); }
    QString headline() const { return _look.headline; }
    QString hint() const { return _look.hint; }
    QString false_starts_text() const { return _false_starts_text; }
    bool spot_visible() const { return _spot_visible; }
    QPointF spot_center() const { return _spot_center; }
    double spot_radius() const { return _spot_radius; }
    QColor go_color() const { return _go.go; }

    QVariantMap get_result() const override;

    // Moves the round on; a go signal whose frame is not presented within GO_FRAME_WAIT_USEC
    // counts as shown from then.
    void process(double delta) override;
    // Counts inside the signal panel only, on the spot or beside it.
    void touch_pressed(int finger, QPointF scene_pos, qint64 at_usec) override;
    // A tap anywhere on the panel counts, so Space taps its middle, or the spot while one shows.
    std::optional<QPointF> key_tap_point() const override;

    const ReactionRound &round() const { return _round; }
    const QString &shown_key() const { return _shown_key; }
    // When the frame with the current go signal was presented, on the round clock's time base;
    // -1 while none has been (or the wait ran out and the board's own reading stood in for it).
    qint64 go_presented_usec() const { return _go_presented_usec; }

signals:
    void signal_panel_changed();
    void look_changed();
    void spot_changed();
    // The go signal is now timed: reactions count from `at_usec` (round clock's time base).
    void go_marked(qint64 at_usec, bool presented);
    // A tap found the go signal shown and measured this much since it, before judging it.
    void tap_timed(qint64 since_go_usec);

protected:
    void set_up() override;
    void apply(Command command) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    enum GoFrame : int { NO_GO_FRAME, GO_WANTS_SYNC, GO_SYNCED };

    void refresh();
    void place_spot();
    void set_spot_visible(bool visible);
    void after_tap(const ReactionRound::Press &press);
    // Asks the window for the frame that shows the go signal and waits for it to be presented.
    void await_go_frame();
    void mark_go(qint64 at_usec, bool presented);
    void forget_go_frame();
    void watch_window(QQuickWindow *window);
    // Render-thread side: the scene that carries the go signal was synced, then presented.
    void on_synchronized();
    void on_frame_swapped();

    ReactionRound _round;
    RandomSource _spot_rng;
    GoColours _go;
    double _spot_radius = 0.0;
    QPointF _spot_center;
    bool _spot_visible = false;
    QString _shown_key;
    ReactionRound::State _shown_state = ReactionRound::State::READY;
    ReactionLook _look;
    QString _false_starts_text;
    QPointer<QQuickItem> _signal;

    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _sync_connection;
    QMetaObject::Connection _swap_connection;
    // The go frame's request number and phase: set on the GUI thread, advanced on the render thread.
    std::atomic<quint64> _go_frame{0};
    quint64 _go_request = 0;
    qint64 _go_asked_usec = 0;
    qint64 _go_presented_usec = -1;
    QTimer _go_wait;
};

} // namespace zk
