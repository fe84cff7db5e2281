/*
 * Builds ladder level records, completes each game's definition with what its registration adds,
 * and finds a game by id.
 */
#include "core/game_definition.h"

#include "core/level_record.h"

namespace zk {

QVariantMap ladder_level(int one, int two, int three, const QVariantMap &config, const QString &twist)
{
    return {
        {level_key::STAR_TARGETS, QVariantList{one, two, three}},
        {level_key::CONFIG, config},
        {level_key::TWIST, twist},
    };
}

GameDefinition registered_game(GameDefinition definition, const QString &scene, const QString &leaderboard_id)
{
    definition.scene = scene;
    definition.leaderboard_id = leaderboard_id;
    // An id "tap" gives "tap_stars", "tap_unlocked", "tap_rounds" and "tap_history"; changing an
    // id therefore leaves earlier progress under the old save keys.
    const QByteArray id = definition.id.toLatin1();
    definition.stars_key = id + "_stars";
    definition.unlocked_key = id + "_unlocked";
    definition.rounds_key = id + "_rounds";
    definition.history_key = id + "_history";
    return definition;
}

const GameDefinition *game_definition(const QString &id)
{
    for (const GameDefinition &game : game_definitions()) {
        if (game.id == id)
            return &game;
    }
    return nullptr;
}

} // namespace zk
