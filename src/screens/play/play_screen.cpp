#include "screens/play/play_screen.h"

#include "core/game_record.h"
#include "core/game_registry.h"
#include "core/levels.h"
#include "core/record.h"
#include "core/request_keys.h"
#include "core/round_result.h"
#include "services/app_state.h"
#include "services/round_recording.h"
#include "ui/ui_tokens.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cmath>

namespace zk {

PlayScreen::PlayScreen(QQuickItem *parent)
    : Screen(parent)
{
}

void PlayScreen::open(AppState &app_state, const OpenArgs &args)
{
    app_state.play(args.game_id, args.level);
}

void PlayScreen::setup(const QVariantMap &params)
{
    _game_id = record::get_text(params, request_key::GAME_ID);
    _level = int(record::get_int(params, request_key::LEVEL, 0));
}

void PlayScreen::set_time_source(RoundClock::UsecSource source)
{
    _time_source = source ? std::move(source) : RoundClock::UsecSource(&RoundClock::steady_usec);
    if (_board)
        _board->set_time_source(_time_source);
}

void PlayScreen::set_seed_source(GameBoard::SeedSource source)
{
    _seed_source = std::move(source);
}

void PlayScreen::set_pause_focus(QQuickItem *item)
{
    if (_pause_focus == item)
        return;
    _pause_focus = item;
    emit pause_focus_changed();
}

void PlayScreen::set_game_area(QQuickItem *area)
{
    if (_game_area == area)
        return;
    if (_game_area)
        disconnect(_game_area, nullptr, this, nullptr);
    _game_area = area;
    if (_game_area) {
        connect(_game_area, &QQuickItem::widthChanged, this, &PlayScreen::fit_board);
        connect(_game_area, &QQuickItem::heightChanged, this, &PlayScreen::fit_board);
    }
    fit_board();
    emit game_area_changed();
}

void PlayScreen::entered_tree()
{
    if (_entered)
        return;
    _entered = true;
    if (services().round_clock)
        _time_source = services().round_clock;
    if (services().input_clock)
        _event_age = EventAge(services().input_clock);
    if (services().round_seed && !_seed_source)
        _seed_source = services().round_seed;

    const QVariantMap game = GameRegistry::get_game(_game_id);
    const QString title = record::get_text(game, game_key::TITLE);
    _title = _level == 0 ? title : QString::asprintf("%s \u00B7 Level %d", qUtf8Printable(title), _level);
    emit title_changed();
    _uses_count_in = GameRegistry::counts_in(_game_id);

    build_board(game);
    begin_count_in();
    emit state_changed();
}

void PlayScreen::build_board(const QVariantMap &game)
{
    const QString scene = record::get_text(game, game_key::SCENE);
    QQmlEngine *engine = qmlEngine(this);
    if (scene.isEmpty() || !engine || !_game_area)
        return;
    QQmlComponent component(engine, QUrl(scene), QQmlComponent::PreferSynchronous);
    QQmlContext *context = qmlContext(this) ? qmlContext(this) : engine->rootContext();
    QObject *object = component.isReady() ? component.beginCreate(context) : nullptr;
    auto *board = qobject_cast<GameBoard *>(object);
    if (!board) {
        for (const QQmlError &error : component.errors())
            qCritical().noquote() << error.toString();
        delete object;
        return;
    }
    board->configure(Levels::config(_game_id, _level));
    board->set_time_source(_time_source);
    if (_seed_source)
        board->set_seed_source(_seed_source);
    board->set_feedback(services().feedback);
    connect(board, &GameBoard::finished, this, &PlayScreen::on_board_finished);
    connect(board, &GameBoard::announced, this, &PlayScreen::announce);
    component.completeCreate();

    _board = board;
    board->setParent(this);
    // Rearmost child: the big label and the pause overlay stay in front of it.
    const QList<QQuickItem *> children = _game_area->childItems();
    board->setParentItem(_game_area);
    if (!children.isEmpty())
        board->stackBefore(children.first());
    fit_board();
    // Space and Enter tap the board, so the keyboard starts there rather than on Pause.
    set_first_focus(board);
}

void PlayScreen::fit_board()
{
    if (_board && _game_area)
        _board->setSize(_game_area->size());
}

void PlayScreen::begin_count_in()
{
    if (!_uses_count_in) {
        show_big(QString(), false, 1.0);
        start_or_resume_board();
        return;
    }
    set_state(COUNT_IN);
    _count_left = COUNT_IN_SECONDS;
    _fade_time = -1.0;
    show_big(QStringLiteral("3"), true, 1.0, true);
    announce(QStringLiteral("3"));
    play_sound(QStringLiteral("countdown"));
}

void PlayScreen::frame()
{
    process(_last_frame_usec < 0 ? 0.0 : double(_time_source() - _last_frame_usec) / 1e6);
}

void PlayScreen::process(double delta)
{
    // Frames before the screen is in the tree would eat into a count-in nobody has seen.
    if (!needs_frames())
        return;
    delta = std::max(0.0, delta);
    // Whoever steps a frame, the frame clock's next one counts from here.
    _last_frame_usec = _time_source();

    // The fade belongs to the frames after GO, so it is advanced before this frame can start one.
    if (_fade_time >= 0.0) {
        _fade_time += delta;
        if (_fade_time >= GO_HOLD_SECONDS + GO_FADE_SECONDS - TIME_EPSILON) {
            _fade_time = -1.0;
            show_big(_big_text, false, 0.0, _big_large);
        } else if (_fade_time > GO_HOLD_SECONDS) {
            show_big(_big_text, true, 1.0 - (_fade_time - GO_HOLD_SECONDS) / GO_FADE_SECONDS, _big_large);
        }
    }

    if (_state == COUNT_IN) {
        _count_left -= delta;
        if (_count_left > TIME_EPSILON) {
            const QString wanted = QString::number(int(std::ceil(_count_left - TIME_EPSILON)));
            if (wanted != _big_text) {
                show_big(wanted, true, 1.0, true);
                announce(wanted);
                play_sound(QStringLiteral("countdown"));
            }
        } else {
            go();
        }
    } else if (_state == ENDING) {
        _end_left -= delta;
        if (_end_left <= TIME_EPSILON) {
            _frames_wanted = false;
            emit state_changed();
            // The next screen is built before this one goes, and reads the save state.
            write_end();
            if (AppState *app = services().app_state)
                app->open_results(_game_id, _result);
            return;
        }
    }

    if (_board)
        _board->process(delta);
}

void PlayScreen::go()
{
    start_or_resume_board();
    play_sound(QStringLiteral("go"));
    show_big(QStringLiteral("GO!"), true, 1.0, true);
    announce(QStringLiteral("GO!"));
    _fade_time = 0.0;
}

void PlayScreen::start_or_resume_board()
{
    set_state(RUNNING);
    if (!_board)
        return;
    if (_started) {
        _board->resume();
    } else {
        _started = true;
        _board->start();
    }
}

void PlayScreen::pause()
{
    if (_state == RUNNING && _board)
        _board->pause();
    if (_state != COUNT_IN && _state != RUNNING)
        return;
    set_state(PAUSED);
    if (_pause_focus)
        set_first_focus(_pause_focus);
    _last_frame_usec = -1;
    _fade_time = -1.0;
    show_big(_big_text, false, _big_opacity, _big_large);
}

void PlayScreen::resume()
{
    if (_state != PAUSED)
        return;
    if (_board)
        set_first_focus(_board);
    begin_count_in();
}

void PlayScreen::restart()
{
    write_end();
    if (AppState *app = services().app_state)
        app->play(_game_id, _level);
}

void PlayScreen::open_levels()
{
    write_end();
    if (AppState *app = services().app_state)
        app->open_levels(_game_id);
}

void PlayScreen::go_home()
{
    write_end();
    if (AppState *app = services().app_state)
        app->go_home();
}

bool PlayScreen::handle_back()
{
    if (_state == COUNT_IN || _state == RUNNING)
        pause();
    else if (_state == PAUSED)
        resume();
    return true;
}

void PlayScreen::app_paused()
{
    // A game sent away may be closed before its next frame.
    write_end();
    if (_state == COUNT_IN || _state == RUNNING)
        pause();
}

void PlayScreen::touch_pressed(const TouchPoint &point)
{
    if (_board)
        _board->touch_pressed(point.finger, point.scene_position, stamp(point.timestamp_usec));
}

void PlayScreen::touch_released(const TouchPoint &point)
{
    if (_board)
        _board->touch_released(point.finger, point.scene_position, stamp(point.timestamp_usec));
}

qint64 PlayScreen::stamp(qint64 event_usec)
{
    return _time_source() - _event_age.age_usec(event_usec);
}

void PlayScreen::on_board_finished(const QVariantMap &board_record)
{
    if (_state == ENDING)
        return;
    using namespace round_key;

    // Recorded before the end hold, so a round whose hold is cut short is already counted; its
    // write waits only for the frame that shows the end.
    RoundRecording *recording = services().round_recording;
    hold_end_write();
    _result = recording ? recording->record_round(_game_id, _level, board_record) : board_record;

    _end_left = END_HOLD_SECONDS;
    set_state(ENDING);
    play_sound(record::get_text(board_record, END_SOUND, DEFAULT_END_SOUND));
    const QString message = record::get_text(board_record, END_MESSAGE, DEFAULT_END_MESSAGE);
    _fade_time = -1.0;
    show_big(message, !message.isEmpty(), 1.0);
    // The end as a reader hears it: the message, then the result with its unit ("57 taps").
    QStringList spoken;
    if (!message.isEmpty())
        spoken << message;
    const QString value = QStringList{record::get_text(_result, VALUE_TEXT), record::get_text(_result, UNIT_TEXT)}
                              .join(QLatin1Char(' '))
                              .trimmed();
    if (!value.isEmpty())
        spoken << value;
    announce(spoken.join(QStringLiteral(". ")));
}

void PlayScreen::hold_end_write()
{
    QQuickWindow *view = window();
    if (!view)
        return;
    _end_write.emplace(services().save_manager);
    // Queued: it runs once the frame has its items and the render thread draws it; a window that
    // draws nothing for a while writes all the same.
    connect(view, &QQuickWindow::afterSynchronizing, this, &PlayScreen::write_end,
            Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
    QTimer::singleShot(END_WRITE_LATEST_MS, this, &PlayScreen::write_end);
}

void PlayScreen::write_end()
{
    _end_write.reset();
}

void PlayScreen::announce(const QString &text)
{
    // The same news again is news too: the reader hears a change of name, so it is cleared first.
    if (text == _announcement && !text.isEmpty()) {
        _announcement.clear();
        emit announcement_changed();
    }
    if (text == _announcement)
        return;
    _announcement = text;
    emit announcement_changed();
}

void PlayScreen::set_state(State state)
{
    if (_state == state)
        return;
    _state = state;
    emit state_changed();
    update_board_behind();
}

void PlayScreen::show_big(const QString &text, bool visible, double opacity, bool large)
{
    if (text == _big_text && visible == _big_visible && opacity == _big_opacity && large == _big_large)
        return;
    _big_text = text;
    _big_visible = visible;
    _big_opacity = opacity;
    _big_large = large;
    emit big_label_changed();
    update_board_behind();
}

void PlayScreen::update_board_behind()
{
    // A board that ends without a message (its own result on show) stays in front to be read.
    const bool behind = (_state == COUNT_IN || _state == ENDING) && _big_visible;
    if (behind == _board_behind)
        return;
    _board_behind = behind;
    emit board_behind_changed();
}

int PlayScreen::big_size() const
{
    return _big_large ? 2 * UiTokens::FONT_BIG : UiTokens::FONT_BIG;
}

} // namespace zk
