/*
 * Turns navigation calls into requests made of a screen id and a parameter map. Calls that pass
 * their guards meet in request(), which records the id and emits the signals; a refused call
 * leaves current_screen untouched and emits nothing. The screens themselves are not created here,
 * only asked for.
 */
#include "services/app_state.h"

#include "core/game_registry.h"
#include "core/request_keys.h"

#include <QDebug>

namespace zk {

AppState::AppState(LevelGate level_unlocked, QObject *parent)
    : QObject(parent)
    , _level_unlocked(std::move(level_unlocked))
{
}

const QString &AppState::current_screen() const
{
    return _current_screen;
}

void AppState::go_home()
{
    request(HOME, {});
}

void AppState::open_levels(const QString &game_id)
{
    if (!known_game(game_id))
        return;
    request(LEVELS, {{request_key::GAME_ID, game_id}});
}

void AppState::open_intro(const QString &game_id, int level)
{
    // The order matters: an unknown game stops at the first test, so it logs one error and the
    // level gate is not asked about it.
    if (!known_game(game_id) || !level_open(game_id, level))
        return;
    request(INTRO, {{request_key::GAME_ID, game_id}, {request_key::LEVEL, level}});
}

void AppState::play(const QString &game_id, int level)
{
    if (!known_game(game_id) || !GameRegistry::is_playable(game_id) || !level_open(game_id, level))
        return;
    request(PLAY, {{request_key::GAME_ID, game_id}, {request_key::LEVEL, level}});
}

void AppState::open_results(const QString &game_id, const QVariantMap &result)
{
    if (!known_game(game_id))
        return;
    request(RESULTS, {{request_key::GAME_ID, game_id}, {request_key::RESULT, result}});
}

void AppState::open_profile()
{
    request(PROFILE, {});
}

void AppState::open_stats()
{
    request(STATS, {});
}

void AppState::open_leaderboards(const QString &game_id)
{
    // The id is passed on unchecked, since the default is an empty one, which known_game would
    // refuse.
    request(LEADERBOARDS, {{request_key::GAME_ID, game_id}});
}

void AppState::open_settings()
{
    request(SETTINGS, {});
}

void AppState::open_privacy()
{
    request(PRIVACY, {});
}

void AppState::open_screen(const QString &screen)
{
    request(screen, {});
}

bool AppState::known_game(const QString &game_id) const
{
    if (!GameRegistry::get_game(game_id).isEmpty())
        return true;
    qCritical().noquote() << QStringLiteral("Unknown game id: %1").arg(game_id);
    return false;
}

bool AppState::level_open(const QString &game_id, int level) const
{
    // Level 0, the default, is outside the ladder and needs no unlocking. Every other level
    // depends on the gate, and with an empty gate they all count as locked.
    if (level == 0)
        return true;
    if (_level_unlocked && _level_unlocked(game_id, level))
        return true;
    qWarning().noquote() << QStringLiteral("Level %1 of %2 is locked.").arg(level).arg(game_id);
    return false;
}

void AppState::request(const QString &screen, const QVariantMap &params)
{
    // The id is stored before either signal, so listeners read the new screen. screen_requested
    // goes out even when the id is unchanged: play(id, 4) during level 3 keeps "play" as the
    // current screen, yet the new level must still be announced.
    const bool changed = _current_screen != screen;
    _current_screen = screen;
    if (changed)
        emit current_screen_changed();
    emit screen_requested(screen, params);
}

} // namespace zk
