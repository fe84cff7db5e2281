#pragma once

#include "core/round_clock.h"
#include "games/game_board.h"
#include "screens/play/event_age.h"
#include "screens/screen.h"
#include "services/ads.h"
#include "services/app_state.h"
#include "services/feedback.h"
#include "services/play_games.h"
#include "services/save_batch.h"
#include "services/save_manager.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zk {

// Runs one round of one game: builds the game's board, counts the round in, lets the player
// pause, records the round with every service that keeps it, holds the end and hands the merged
// record to the results screen. Time comes only from per-frame steps (process) and the injected
// round clock, so a test plays a round without waiting.
class PlayScreen : public zk::Screen
{
    Q_OBJECT
    QML_ELEMENT
    // The layout's GameArea, which the board fills as its rearmost child.
    Q_PROPERTY(QQuickItem *game_area READ game_area WRITE set_game_area NOTIFY game_area_changed)
    // The pause panel's first choice, which takes the keyboard while the round is paused.
    Q_PROPERTY(QQuickItem *pause_focus READ pause_focus WRITE set_pause_focus NOTIFY pause_focus_changed)
    Q_PROPERTY(QString title READ title NOTIFY title_changed)
    Q_PROPERTY(State state READ state NOTIFY state_changed)
    // BigLabel: the count-in digit, "GO!" as it fades, or the end message.
    Q_PROPERTY(QString big_text READ big_text NOTIFY big_label_changed)
    Q_PROPERTY(bool big_visible READ big_visible NOTIFY big_label_changed)
    // The count-in digits and "GO!" stand out larger than an end message.
    Q_PROPERTY(int big_size READ big_size NOTIFY big_label_changed)
    Q_PROPERTY(double big_opacity READ big_opacity NOTIFY big_label_changed)
    Q_PROPERTY(bool overlay_visible READ overlay_visible NOTIFY state_changed)
    // The board steps back while big text is up over it: the count-in digits or an end message.
    Q_PROPERTY(bool board_behind READ board_behind NOTIFY board_behind_changed)
    Q_PROPERTY(bool pause_enabled READ pause_enabled NOTIFY state_changed)
    // Whether the frame clock should run: never while paused, never after the results request.
    Q_PROPERTY(bool needs_frames READ needs_frames NOTIFY state_changed)
    // What a screen reader is told as the round goes: the count-in, the board's news, the result.
    Q_PROPERTY(QString announcement READ announcement NOTIFY announcement_changed)

public:
    enum State { COUNT_IN, RUNNING, PAUSED, ENDING };
    Q_ENUM(State)

    static constexpr double COUNT_IN_SECONDS = 3.0;
    static constexpr double END_HOLD_SECONDS = 0.9;
    // The round's write waits for the frame that shows its end at most this long.
    static constexpr int END_WRITE_LATEST_MS = 200;
    // "GO!" stays for a moment, then fades out.
    static constexpr double GO_HOLD_SECONDS = 0.15;
    static constexpr double GO_FADE_SECONDS = 0.45;
    // Frame times are sums of many small reals; a microsecond left is none left.
    static constexpr double TIME_EPSILON = 1e-6;

    explicit PlayScreen(QQuickItem *parent = nullptr);
    static void open(AppState &app_state, const OpenArgs &args);

    void setup(const QVariantMap &params) override;
    bool handle_back() override;
    void entered_tree() override;
    void touch_pressed(const zk::TouchPoint &point) override;
    void touch_released(const zk::TouchPoint &point) override;
    void app_paused() override;

    // One frame of the frame clock: its elapsed time is read from the round clock, so the count-in,
    // the end hold and the round move on one time line.
    Q_INVOKABLE void frame();
    // One frame with its elapsed seconds.
    Q_INVOKABLE void process(double delta);
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void open_levels();
    Q_INVOKABLE void go_home();

    GameBoard *get_game() const { return _board; }
    const QString &game_id() const { return _game_id; }
    int level() const { return _level; }
    bool is_started() const { return _started; }
    const QVariantMap &result() const { return _result; }

    // The clock the rounds run on (µs); touches are stamped on it and the board runs on it.
    void set_time_source(RoundClock::UsecSource source);
    // Where the board's random generators get their seed; the board's own time seed by default.
    void set_seed_source(GameBoard::SeedSource source);
    // The clock that input events are measured against when their age is worked out.
    void set_event_age(EventAge age) { _event_age = std::move(age); }

    QQuickItem *game_area() const { return _game_area; }
    void set_game_area(QQuickItem *area);
    QQuickItem *pause_focus() const { return _pause_focus; }
    void set_pause_focus(QQuickItem *item);

    QString title() const { return _title; }
    State state() const { return _state; }
    QString big_text() const { return _big_text; }
    bool big_visible() const { return _big_visible; }
    int big_size() const;
    double big_opacity() const { return _big_opacity; }
    bool overlay_visible() const { return _state == PAUSED; }
    bool board_behind() const { return _board_behind; }
    bool pause_enabled() const { return _state != ENDING; }
    bool needs_frames() const { return _entered && _frames_wanted && _state != PAUSED; }
    QString announcement() const { return _announcement; }

signals:
    void game_area_changed();
    void pause_focus_changed();
    void title_changed();
    void state_changed();
    void big_label_changed();
    void board_behind_changed();
    void announcement_changed();

private:
    void build_board(const QVariantMap &game);
    void fit_board();
    void begin_count_in();
    void go();
    void start_or_resume_board();
    void on_board_finished(const QVariantMap &board_record);
    void set_state(State state);
    void show_big(const QString &text, bool visible, double opacity, bool large = false);
    void update_board_behind();
    void announce(const QString &text);
    void hold_end_write();
    void write_end();
    qint64 stamp(qint64 event_usec);

    QPointer<QQuickItem> _game_area;
    QPointer<QQuickItem> _pause_focus;
    QPointer<GameBoard> _board;

    RoundClock::UsecSource _time_source{&RoundClock::steady_usec};
    GameBoard::SeedSource _seed_source;
    EventAge _event_age;

    QString _game_id;
    int _level = 0;
    bool _uses_count_in = true;
    bool _entered = false;
    bool _started = false;
    bool _frames_wanted = true;
    State _state = COUNT_IN;
    double _count_left = COUNT_IN_SECONDS;
    double _end_left = END_HOLD_SECONDS;
    // The round clock at the last frame; none after a pause, whose time no frame may take.
    qint64 _last_frame_usec = -1;
    // Seconds since GO while "GO!" is on its way out; negative when no fade is under way.
    double _fade_time = -1.0;
    QString _title;
    QString _big_text;
    bool _big_visible = false;
    bool _board_behind = false;
    bool _big_large = false;
    double _big_opacity = 1.0;
    QVariantMap _result;
    // The round's one write to the save file, held until the frame that shows the end has been
    // synchronised, so the press that ends a round never waits for the disk.
    std::optional<SaveBatch> _end_write;
    QString _announcement;
};

} // namespace zk
