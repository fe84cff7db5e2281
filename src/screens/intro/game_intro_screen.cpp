/*
 * Prepares the page shown before a round. setup takes the game id and level from the request and
 * looks up their records, then entered_tree adds what the player has achieved so far. setup has to
 * come first, since the progress, the texts and the navigation all use the id and level it stores.
 * Game data is announced by game_changed and the player's progress by progress_changed.
 */
#include "screens/intro/game_intro_screen.h"

#include "core/game_record.h"
#include "core/game_registry.h"
#include "core/level_record.h"
#include "core/levels.h"
#include "core/record.h"
#include "core/request_keys.h"
#include "screens/screen_services.h"
#include "services/app_state.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "ui/game_accent.h"
#include "ui/ui_tokens.h"

namespace zk {

// The registry's own check applies until another is set, and cyan is the accent until setup picks
// the game's.
GameIntroScreen::GameIntroScreen(QQuickItem *parent)
    : Screen(parent)
    , _playable_check(&GameRegistry::is_playable)
    , _accent(UiTokens::CYAN)
{
}

void GameIntroScreen::open(AppState &app_state, const OpenArgs &args)
{
    app_state.open_intro(args.game_id, args.level);
}

void GameIntroScreen::set_playable_check(PlayableCheck check)
{
    _playable_check = std::move(check);
    // An empty check counts as not playable and is not called.
    const bool playable = _playable_check && _playable_check(_game_id);
    if (playable == _playable)
        return;
    _playable = playable;
    emit game_changed();
}

void GameIntroScreen::setup(const QVariantMap &params)
{
    _game_id = record::get_text(params, request_key::GAME_ID);
    _level = int(record::get_int(params, request_key::LEVEL));
    _game = GameRegistry::get_game(_game_id);
    _level_record = Levels::get_level(_game_id, _level);
    _accent = accent_of(_game);
    _playable = _playable_check && _playable_check(_game_id);
    // Sent last, so that a reader woken by it finds the records, accent and playable flag all
    // belonging to the same request.
    emit game_changed();
}

bool GameIntroScreen::handle_back()
{
    // Back leads to this game's level list, and the result is true even when there is no app state
    // to navigate.
    open_levels();
    return true;
}

void GameIntroScreen::entered_tree()
{
    const SaveManager *save = services().save_manager;
    const ProgressRecorder *progress = services().progress_recorder;
    // An early return leaves the earlier best text and targets in place and emits nothing.
    if (!save || !progress)
        return;
    _targets.clear();
    // Classic play has no star tiers, so its target list stays empty and a best-score line is set
    // instead.
    if (classic()) {
        const QString best = progress->best_text(_game_id);
        _best_text = best.isEmpty() ? QStringLiteral("No best score yet. Set one!")
                                    : QStringLiteral("Your best: %1").arg(best);
    } else {
        const int earned = save->level_stars(_game_id, _level);
        const QVariantList thresholds = record::get_list(_level_record, level_key::STAR_TARGETS);
        for (int i = 0; i < thresholds.size(); ++i) {
            // Stars are earned from the first tier up: with 2 earned out of three targets, indexes
            // 0 and 1 are marked earned and index 2 is drawn muted.
            const bool tier_earned = i < earned;
            // The row's own star count, one more than its index, so the third target shows 3
            // whether earned or not.
            _targets.append(QVariantMap{
                {QStringLiteral("filled"), i + 1},
                {QStringLiteral("earned"), tier_earned},
                {QStringLiteral("star_color"),
                 tier_earned ? UiTokens::YELLOW : UiTokens::with_alpha(UiTokens::YELLOW, 0.75)},
                {QStringLiteral("text"), Levels::target_text(_game_id, thresholds.at(i).toLongLong())},
                {QStringLiteral("text_color"), tier_earned ? UiTokens::TEXT : UiTokens::TEXT_MUTED},
            });
        }
    }
    emit progress_changed();
}

void GameIntroScreen::start()
{
    if (AppState *app = services().app_state)
        app->play(_game_id, _level);
}

void GameIntroScreen::open_levels()
{
    if (AppState *app = services().app_state)
        app->open_levels(_game_id);
}

void GameIntroScreen::go_home()
{
    if (AppState *app = services().app_state)
        app->go_home();
}

QString GameIntroScreen::title() const
{
    return record::get_text(_game, game_key::TITLE);
}

QString GameIntroScreen::instruction() const
{
    return Levels::instruction(_game_id, _level);
}

QString GameIntroScreen::level_text() const
{
    if (classic())
        return QStringLiteral("Classic free play");
    return QStringLiteral("Level %1 of %2").arg(_level).arg(Levels::COUNT);
}

QString GameIntroScreen::twist() const
{
    return record::get_text(_level_record, level_key::TWIST);
}

} // namespace zk
