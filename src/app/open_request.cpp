#include "app/open_request.h"

#include "services/app_state.h"

namespace zk {

bool open_requested_screen(AppState &app_state, const AppOptions &options)
{
    bool passed = false;
    const QMetaObject::Connection watch =
        QObject::connect(&app_state, &AppState::screen_requested, &app_state, [&passed] { passed = true; });
    const QString &screen = options.open_screen;
    const QString &game = options.open_game;
    const int level = options.open_level;
    if (screen == AppState::HOME)
        app_state.go_home();
    else if (screen == AppState::LEVELS)
        app_state.open_levels(game);
    else if (screen == AppState::INTRO)
        app_state.open_intro(game, level);
    else if (screen == AppState::PLAY)
        app_state.play(game, level);
    else if (screen == AppState::RESULTS)
        app_state.open_results(game, {{"level", level}});
    else if (screen == AppState::PROFILE)
        app_state.open_profile();
    else if (screen == AppState::STATS)
        app_state.open_stats();
    else if (screen == AppState::LEADERBOARDS)
        app_state.open_leaderboards(game);
    else if (screen == AppState::SETTINGS)
        app_state.open_settings();
    else if (screen == AppState::PRIVACY)
        app_state.open_privacy();
    QObject::disconnect(watch);
    return passed;
}

} // namespace zk
