#include "home/home_screen.h"

#include "core/game_registry.h"
#include "core/levels.h"
#include "core/profile.h"
#include "core/record.h"
#include "core/save_key.h"
#include "services/app_state.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "ui/bottom_nav_tabs.h"
#include "ui/ui_tokens.h"

namespace zk {

namespace {

QVariantMap tile(const QString &icon, int icon_size, qint64 value, const QString &caption, const QColor &color)
{
    return {{QStringLiteral("icon"), icon},
            {QStringLiteral("icon_size"), icon_size},
            {QStringLiteral("value"), value},
            {QStringLiteral("caption"), caption},
            {QStringLiteral("color"), color}};
}

} // namespace

HomeScreen::HomeScreen(QQuickItem *parent)
    : Screen(parent)
{
}

void HomeScreen::open(AppState &app_state, const OpenArgs &)
{
    app_state.go_home();
}

QString HomeScreen::title_markup()
{
    return QStringLiteral("<font color=\"%1\">ZORP</font> <font color=\"%2\">KIX!</font>")
        .arg(UiTokens::YELLOW.name(), UiTokens::PINK.name());
}

int HomeScreen::levels_cleared(const SaveManager &save)
{
    int cleared = 0;
    for (const QString &game : GameRegistry::ids()) {
        for (int level = 1; level <= Levels::COUNT; ++level)
            cleared += save.level_stars(game, level) > 0;
    }
    return cleared;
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
    if (!save || !progress)
        return;
    read_player(*save);

    _cards.clear();
    for (const QVariant &entry : GameRegistry::all()) {
        const QVariantMap game = entry.toMap();
        const QString id = record::get_text(game, QStringLiteral("id"));
        _cards << QVariantMap{{QStringLiteral("game"), game}, {QStringLiteral("best_text"), progress->best_text(id)}};
    }

    const QVariantMap stats = progress->profile_stats();
    _stats_tiles = {
        tile(QStringLiteral("star"), 36, record::get_int(stats, QStringLiteral("total_stars")),
             QStringLiteral("Total Stars"), UiTokens::YELLOW),
        tile(QStringLiteral("medal"), 34, levels_cleared(*save), QStringLiteral("Levels Cleared"), UiTokens::CYAN),
        tile(QStringLiteral("trophy"), 34, record::get_int(stats, QStringLiteral("rounds")),
             QStringLiteral("Rounds Played"), UiTokens::YELLOW),
    };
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
    _xp_percent = Profile::level_progress(xp) * 100.0;
    _xp_text = QStringLiteral("%1 / %2 XP").arg(xp).arg(Profile::xp_for_level(level + 1));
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
