/*
 * Turns the game definitions into a list of variant maps, built once on first use and then shared.
 * get_game searches those records, while is_playable, counts_in and ids go straight to the
 * definitions, so both views rest on the same source and order.
 */
#include "core/game_registry.h"

#include "core/game_definition.h"
#include "core/game_record.h"
#include "core/record.h"

namespace zk {

namespace {

QVariantList build_catalogue()
{
    QVariantList catalogue;
    for (const GameDefinition &game : game_definitions()) {
        QVariantMap record{
            {game_key::ID, game.id},
            {game_key::TITLE, game.title},
            {game_key::TAGLINE, game.tagline},
            {game_key::INSTRUCTION, game.instruction},
            {game_key::ACCENT, game.accent},
            {game_key::SCENE, game.scene},
        };
        // Absent means the game counts in.
        if (!game.counts_in)
            record.insert(game_key::COUNTDOWN, false);
        catalogue.append(record);
    }
    return catalogue;
}

} // namespace

const QVariantList &GameRegistry::all()
{
    static const QVariantList catalogue = build_catalogue();
    return catalogue;
}

QVariantMap GameRegistry::get_game(const QString &id)
{
    for (const QVariant &game : all()) {
        // The local does not hide the namespace of the same name, since only namespaces, types and
        // templates are looked up before "::".
        const QVariantMap record = game.toMap();
        if (record::get_text(record, game_key::ID) == id)
            return record;
    }
    return {};
}

bool GameRegistry::is_playable(const QString &id)
{
    const GameDefinition *game = game_definition(id);
    return game && !game->scene.isEmpty();
}

// An unknown id counts in, matching the default for a record without the key, although is_playable
// refuses it.
bool GameRegistry::counts_in(const QString &id)
{
    const GameDefinition *game = game_definition(id);
    return !game || game->counts_in;
}

QStringList GameRegistry::ids()
{
    QStringList ids;
    for (const GameDefinition &game : game_definitions())
        ids << game.id;
    return ids;
}

} // namespace zk
