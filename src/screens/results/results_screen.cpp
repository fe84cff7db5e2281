#include "screens/results/results_screen.h"

#include "core/game_registry.h"
#include "core/levels.h"
#include "core/profile.h"
#include "core/record.h"
#include "core/request_keys.h"
#include "core/round_result.h"
#include "core/scheduler.h"
#include "services/ads.h"
#include "services/app_state.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "services/share_manager.h"
#include "ui/game_accent.h"
#include "ui/ui_tokens.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace zk {

using T = UiTokens;

ResultsScreen::ResultsScreen(QQuickItem *parent)
    : Screen(parent)
{
}

void ResultsScreen::open(AppState &app_state, const OpenArgs &args)
{
    app_state.open_results(args.game_id, {{QString(request_key::LEVEL), args.level}});
}

void ResultsScreen::setup(const QVariantMap &params)
{
    _game_id = record::get_text(params, request_key::GAME_ID);
    _result = record::get_map(params, request_key::RESULT);
    _level = int(record::get_int(_result, round_key::LEVEL));
    _stars = int(std::clamp<qint64>(record::get_int(_result, round_key::STARS), 0, 3));
}

QVariantList ResultsScreen::confetti_colors()
{
    return {T::CYAN, T::PINK, T::YELLOW, T::GREEN, T::PURPLE, T::ORANGE};
}

QVariantList ResultsScreen::confetti_shares() const
{
    const int colours = int(confetti_colors().size());
    QVariantList shares;
    for (int i = 0; i < colours; ++i)
        shares << _confetti_pieces / colours + (i < _confetti_pieces % colours ? 1 : 0);
    return shares;
}

void ResultsScreen::entered_tree()
{
    if (_entered)
        return;
    _entered = true;

    const QVariantMap game = GameRegistry::get_game(_game_id);
    const QString title = record::get_text(game, QStringLiteral("title"));
    _game_title = _level == 0 ? title : QString::asprintf("%s \u00B7 Level %d", qUtf8Printable(title), _level);
    _accent = accent_of(game);
    _value_text = record::get_text(_result, round_key::VALUE_TEXT);
    _unit_text = record::get_text(_result, round_key::UNIT_TEXT);
    _detail_text = record::get_text(_result, round_key::DETAIL_TEXT);
    _note = record::get_text(_result, round_key::NOTE);
    _share_status.clear();
    _unlock_visible = false;

    bool celebrate = _level == 0 ? fill_classic() : fill_level();
    celebrate = fill_rewards() || celebrate;
    _celebrating = celebrate;
    emit content_changed();

    _locked = true;
    emit buttons_changed();
    after(INPUT_LOCK_SECONDS, [this] {
        _locked = false;
        emit buttons_changed();
    });

    if (celebrate) {
        _confetti_pieces = CELEBRATION_PIECES;
        play_sound(QStringLiteral("new_best"));
    }
    // A failed level celebrates a new player level with its sound alone.
    if (_level == 0 || _stars > 0) {
        _confetti_emitting = true;
        after(CONFETTI_BURST_SECONDS, [this] {
            _confetti_emitting = false;
            emit confetti_changed();
        });
    }
    emit confetti_changed();
}

bool ResultsScreen::fill_classic()
{
    _heading = QStringLiteral("Challenge complete!");
    _heading_color = T::YELLOW;
    _badge_text = record::get_text(_result, round_key::BADGE);
    const bool new_best = record::get_bool(_result, round_key::IS_NEW_BEST);
    _new_best_visible = new_best;
    _new_best_text = QStringLiteral("NEW BEST!");
    if (new_best) {
        const QString previous = record::get_text(_result, round_key::PREVIOUS_BEST_TEXT);
        _best_line = previous.isEmpty() ? QStringLiteral("Your first record!") : QStringLiteral("Previous best: %1").arg(previous);
    } else {
        const QString best = record::get_text(_result, round_key::BEST_TEXT);
        _best_line = best.isEmpty() ? QString() : QStringLiteral("Your best: %1").arg(best);
    }
    _best_line_color = T::TEXT_MUTED;
    _primary_text = QStringLiteral("Play Again");
    _replay_visible = false;
    return new_best;
}

bool ResultsScreen::fill_level()
{
    const bool passed = _stars > 0;
    _heading = passed ? QStringLiteral("Level %1 passed!").arg(_level) : QStringLiteral("Not this time!");
    _heading_color = passed ? T::YELLOW : T::CORAL;
    _badge_text.clear();
    _stars_filled = 0;
    fill_star_animation(_stars);

    const bool next_unlocked = record::get_bool(_result, round_key::NEXT_UNLOCKED);
    // A first pass of a level is no star record.
    const bool star_record = record::get_bool(_result, round_key::STARS_IMPROVED)
                          && record::get_int(_result, round_key::PREVIOUS_STARS) > 0;
    _new_best_visible = next_unlocked || star_record;
    _new_best_text = next_unlocked ? QStringLiteral("LEVEL %1 UNLOCKED!").arg(_level + 1)
                                   : QStringLiteral("NEW STAR RECORD!");

    QString hint = record::get_text(_result, round_key::STAR_HINT);
    if (hint.isEmpty() && _level == Levels::COUNT)
        hint = QStringLiteral("You beat the final level. Legend!");
    SaveManager *save = services().save_manager;
    if (passed && _level == Levels::BASIC_COUNT && save && !save->expert_open(_game_id)) {
        hint = QStringLiteral("Expert Levels 11\u201320 open at %1 stars in this game. You have %2.")
                   .arg(Levels::EXPERT_STARS)
                   .arg(save->total_stars(_game_id));
    }
    _best_line = hint;
    _best_line_color = T::YELLOW;

    if (passed && next_level_open()) {
        _primary_text = QStringLiteral("Next Level");
        _primary_opens_next = true;
        _replay_text = QStringLiteral("Replay Level %1").arg(_level);
        _replay_visible = true;
    } else {
        _primary_text = passed ? QStringLiteral("Play Again") : QStringLiteral("Try Again");
        _replay_visible = false;
    }

    if (!passed && _level < Levels::COUNT && _level != Levels::BASIC_COUNT && save
        && !save->is_level_unlocked(_game_id, _level + 1))
        offer_unlock();
    return next_unlocked;
}

bool ResultsScreen::fill_rewards()
{
    const qint64 gained = record::get_int(_result, round_key::XP_GAINED);
    const qint64 before = record::get_int(_result, round_key::PLAYER_LEVEL_BEFORE, 1);
    const qint64 after = record::get_int(_result, round_key::PLAYER_LEVEL, before);
    const bool levelled_up = after > before;
    if (gained <= 0)
        _xp_line.clear();
    else if (levelled_up)
        _xp_line = QStringLiteral("+%1 XP \u00B7 LEVEL UP! You're now Level %2 \u00B7 %3")
                       .arg(gained)
                       .arg(after)
                       .arg(Profile::title_for_level(int(after)));
    else
        _xp_line = QStringLiteral("+%1 XP").arg(gained);

    QStringList names;
    for (const QVariant &id : record::get_list(_result, round_key::NEW_BADGES)) {
        const QString name = record::get_text(Profile::badge(id.toString()), QStringLiteral("name"));
        names << (name.isEmpty() ? id.toString() : name);
    }
    _badge_line = names.isEmpty() ? QString()
                                  : (names.size() == 1 ? QStringLiteral("New badge: ") : QStringLiteral("New badges: "))
                                        + names.join(QStringLiteral(", "));
    return levelled_up;
}

void ResultsScreen::fill_star_animation(int remaining)
{
    if (remaining <= 0)
        return;
    after(STAR_STEP_SECONDS, [this, remaining] {
        ++_stars_filled;
        emit stars_filled_changed();
        play_sound(QStringLiteral("correct"));
        fill_star_animation(remaining - 1);
    });
}

void ResultsScreen::offer_unlock()
{
    Ads *ads = services().ads;
    _unlock_text = QStringLiteral("Watch an ad to unlock Level %1").arg(_level + 1);
    _unlock_visible = ads && ads->is_rewarded_ready();
    // Only a screen that made the offer follows the ad service; the connection ends with it.
    if (ads)
        connect(ads, &Ads::rewarded_availability_changed, this, &ResultsScreen::on_rewarded_availability);
}

void ResultsScreen::on_rewarded_availability(bool available)
{
    if (!is_shown() || _watching_ad)
        return;
    const bool visible = available && !next_level_open();
    if (visible == _unlock_visible)
        return;
    _unlock_visible = visible;
    emit content_changed();
}

bool ResultsScreen::next_level_open() const
{
    SaveManager *save = services().save_manager;
    return _level < Levels::COUNT && save && save->is_level_unlocked(_game_id, _level + 1);
}

bool ResultsScreen::is_shown() const
{
    return _entered && parentItem() != nullptr;
}

void ResultsScreen::press_unlock()
{
    if (!buttons_enabled() || !_unlock_visible)
        return;
    _watching_ad = true;
    emit buttons_changed();

    // The reward may be reported after the close, even after the screen went: the level opens
    // anyway, and a screen still on display shows it.
    ProgressRecorder *progress = services().progress_recorder;
    const QString game = _game_id;
    const int level = _level;
    QPointer<ResultsScreen> self(this);
    const auto on_reward = [progress, game, level, self] {
        if (progress)
            progress->unlock_next_level(game, level);
        if (self && self->is_shown() && !self->_watching_ad && self->next_level_open())
            self->show_next_level_unlocked();
    };
    const auto on_closed = [self] {
        if (self)
            self->on_unlock_ad_closed();
    };
    if (Ads *ads = services().ads)
        ads->show_rewarded(on_reward, on_closed);
    else
        on_closed();
}

void ResultsScreen::on_unlock_ad_closed()
{
    _watching_ad = false;
    if (!is_shown())
        return;
    emit buttons_changed();
    if (next_level_open())
        show_next_level_unlocked();
}

void ResultsScreen::show_next_level_unlocked()
{
    _unlock_visible = false;
    _new_best_text = QStringLiteral("LEVEL %1 UNLOCKED!").arg(_level + 1);
    _new_best_visible = true;
    _primary_text = QStringLiteral("Next Level");
    _primary_opens_next = true;
    emit content_changed();
}

void ResultsScreen::press_share()
{
    if (_sharing || !share_enabled())
        return;
    ShareManager *share = services().share_manager;
    if (!share)
        return;
    _sharing = true;
    _share_status.clear();
    emit share_changed();
    emit buttons_changed();

    QPointer<ResultsScreen> self(this);
    share->share_result(_game_id, _result, [self](ShareManager::Outcome outcome) {
        if (!self || !self->is_shown())
            return;
        self->_sharing = false;
        if (outcome == ShareManager::COPIED)
            self->_share_status = COPIED_MESSAGE;
        emit self->share_changed();
        emit self->buttons_changed();
    });
}

void ResultsScreen::leave(std::function<void()> destination)
{
    if (!buttons_enabled())
        return;
    _leaving = true;
    emit buttons_changed();
    if (Ads *ads = services().ads)
        ads->show_interstitial_then(std::move(destination));
    else
        destination();
}

void ResultsScreen::press_primary()
{
    AppState *app = services().app_state;
    if (!app)
        return;
    const QString game = _game_id;
    const int level = _level;
    if (_primary_opens_next)
        leave([app, game, level] { app->open_intro(game, level + 1); });
    else
        leave([app, game, level] { app->play(game, level); });
}

void ResultsScreen::press_replay()
{
    AppState *app = services().app_state;
    if (!app || !_replay_visible)
        return;
    const QString game = _game_id;
    const int level = _level;
    leave([app, game, level] { app->play(game, level); });
}

void ResultsScreen::press_levels()
{
    AppState *app = services().app_state;
    if (!app)
        return;
    const QString game = _game_id;
    leave([app, game] { app->open_levels(game); });
}

void ResultsScreen::press_home()
{
    AppState *app = services().app_state;
    if (!app)
        return;
    leave([app] { app->go_home(); });
}

bool ResultsScreen::handle_back()
{
    // Acts only while the levels button could be pressed: not locked, leaving or watching an ad.
    if (buttons_enabled())
        press_levels();
    return true;
}

void ResultsScreen::after(double seconds, std::function<void()> action)
{
    const qint64 ms = std::llround(seconds * 1000.0);
    if (Scheduler *scheduler = services().scheduler)
        scheduler->call_after(ms, this, std::move(action));
    else
        QTimer::singleShot(ms, this, std::move(action));
}

} // namespace zk
