/*
 * Prepares one game's level map: its star total, classic line, expert note and two lists of
 * levels. setup() must run before entered_tree(), which looks up everything in the save by
 * _game_id and then announces it with progress_changed. The open methods pass the game and level
 * on to the intro screen through AppState.
 */
#include "screens/levels/level_map_screen.h"

#include "core/game_record.h"
#include "core/game_registry.h"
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

LevelMapScreen::LevelMapScreen(QQuickItem *parent)
    : Screen(parent)
    , _accent(UiTokens::CYAN)
{
}

void LevelMapScreen::open(AppState &app_state, const OpenArgs &args)
{
    app_state.open_levels(args.game_id);
}

void LevelMapScreen::setup(const QVariantMap &params)
{
    _game_id = record::get_text(params, request_key::GAME_ID);
    _game = GameRegistry::get_game(_game_id);
    _accent = accent_of(_game);
    emit game_changed();
}

void LevelMapScreen::entered_tree()
{
    const SaveManager *save = services().save_manager;
    const ProgressRecorder *progress = services().progress_recorder;
    // Without either service the texts and lists keep their earlier values and no signal is sent.
    if (!save || !progress)
        return;
    const int total = save->total_stars(_game_id);
    // Each level gives up to three stars, so this is the most a game can hold.
    _star_total_text = QStringLiteral("%1 / %2 stars").arg(total).arg(Levels::COUNT * 3);

    _classic_text = QStringLiteral("Classic free play");
    if (const QString best = progress->best_text(_game_id); !best.isEmpty())
        _classic_text += QStringLiteral("  \u00B7  best %1").arg(best);

    _expert_note = save->expert_open(_game_id)
                       ? QStringLiteral("Harder twists. Pass each level to open the next.")
                       : QStringLiteral("Open at %1 stars in this game (you have %2). Replay levels for more stars.")
                             .arg(Levels::EXPERT_STARS)
                             .arg(total);

    // Emptied first, so entering again rebuilds the lists with fresh stars and locks instead of
    // adding each level twice.
    _basic_levels.clear();
    _expert_levels.clear();
    // Levels count from 1, because 0 stands for classic free play.
    for (int level = 1; level <= Levels::COUNT; ++level) {
        const QVariantMap entry{
            {QStringLiteral("level"), level},
            {QStringLiteral("stars"), save->level_stars(_game_id, level)},
            {QStringLiteral("locked"), !save->is_level_unlocked(_game_id, level)},
        };
        (Levels::is_expert(level) ? _expert_levels : _basic_levels).append(entry);
    }
    // Sent last, so the view reads texts and lists that belong together.
    emit progress_changed();
}

void LevelMapScreen::go_home()
{
    if (AppState *app = services().app_state)
        app->go_home();
}

void LevelMapScreen::open_classic()
{
    // Level 0 is what GameIntroScreen::classic() tests for.
    if (AppState *app = services().app_state)
        app->open_intro(_game_id, 0);
}

void LevelMapScreen::open_level(int level)
{
    if (AppState *app = services().app_state)
        app->open_intro(_game_id, level);
}

QString LevelMapScreen::title() const
{
    return record::get_text(_game, game_key::TITLE);
}

} // namespace zk
