/*
 * Gathers what the first screen shows from the save store and the progress recorder into fields
 * that the view reads as properties. entered_tree fills them and then emits entered, the notify
 * signal they share, so a field changed at another time would not reach the view by itself. The
 * save note has its own signal and follows the save manager while the screen lives. Navigation is
 * handed to the app state, and nothing happens when there is none.
 */
#include "home/home_screen.h"

#include "core/game_record.h"
#include "core/game_registry.h"
#include "core/profile.h"
#include "screens/save_status.h"
#include "core/record.h"
#include "core/save_key.h"
#include "screens/headline_tiles.h"
#include "services/app_state.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "ui/bottom_nav_tabs.h"
#include "ui/ui_tokens.h"

namespace zk {

void HomeScreen::open(AppState &app_state, const OpenArgs &)
{
    app_state.go_home();
}

QString HomeScreen::title_markup()
{
    return QStringLiteral("<font color=\"%1\">ZORP</font> <font color=\"%2\">KIX!</font>")
        .arg(UiTokens::YELLOW.name(), UiTokens::PINK.name());
}

BoxStyle HomeScreen::star_pill_box()
{
    BoxStyle box;
    box.fill = UiTokens::with_alpha(UiTokens::SURFACE, 0.9);
    box.set_radius_all(28);
    box.set_border_all(1);
    box.border_color = UiTokens::with_alpha(UiTokens::YELLOW, 0.5);
    box.set_margins(16, 10, 20, 10);
    return box;
}

void HomeScreen::entered_tree()
{
    const SaveManager *save = services().save_manager;
    const ProgressRecorder *progress = services().progress_recorder;
    // With either service missing the fields keep their earlier values and entered is not emitted.
    if (!save || !progress)
        return;
    read_player(*save);
    // Runs both on the save manager's signal and once directly, and stays silent when the text is
    // unchanged.
    const auto follow_saving = [this, save] {
        const QString note = save_status_text(save);
        if (note == _save_note)
            return;
        _save_note = note;
        emit save_note_changed();
    };
    // The signal reports only later changes, so the present state is read by the direct call
    // below. Passing this as the context ends the connection with the screen, which the captured
    // pointer relies on.
    connect(save, &SaveManager::saving_changed, this, follow_saving);
    follow_saving();

    // Emptied first, or entering again would list each game twice.
    _cards.clear();
    for (const QVariant &entry : GameRegistry::all()) {
        const QVariantMap game = entry.toMap();
        const QString id = record::get_text(game, game_key::ID);
        _cards << QVariantMap{{QStringLiteral("game"), game}, {QStringLiteral("best_text"), progress->best_text(id)}};
    }

    _stats_tiles = headline_tiles(*progress, 36, 34);
    emit entered();
}

void HomeScreen::read_player(const SaveManager &save)
{
    _avatar_index = int(save.get_value(save_key::AVATAR).toLongLong());
    const QString nickname = save.get_value(save_key::NICKNAME).toString();
    _player_name = nickname.isEmpty() ? DEFAULT_NAME : nickname;
    const qint64 xp = save.get_value(save_key::XP).toLongLong();
    const int level = Profile::level_for_xp(xp);
    _player_title = QStringLiteral("Level %1  •  %2").arg(level).arg(Profile::title_for_level(level));
    // The property runs from 0 to 100, so a progress of 0.25 becomes 25.
    _xp_percent = Profile::level_progress(xp) * 100.0;
    // The second figure belongs to the level after the current one: at level 4 it is the value for
    // level 5.
    _xp_text = QStringLiteral("%1 / %2 XP").arg(xp).arg(Profile::xp_for_level(level + 1));
    // Reset before summing, because a repeated read would otherwise add to the earlier total.
    _star_count = 0;
    for (const QString &game : GameRegistry::ids())
        _star_count += save.total_stars(game);
}

void HomeScreen::open_settings()
{
    if (services().app_state)
        services().app_state->open_settings();
}

void HomeScreen::open_profile()
{
    if (services().app_state)
        services().app_state->open_profile();
}

void HomeScreen::open_stats()
{
    if (services().app_state)
        services().app_state->open_stats();
}

void HomeScreen::open_leaderboards()
{
    if (services().app_state)
        services().app_state->open_leaderboards(QString());
}

void HomeScreen::open_levels(const QString &game_id)
{
    if (services().app_state)
        services().app_state->open_levels(game_id);
}

void HomeScreen::open_tab(const QString &screen_id)
{
    if (services().app_state)
        BottomNavTabs::open_tab(*services().app_state, screen_id);
}

} // namespace zk
