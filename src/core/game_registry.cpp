#include "core/game_registry.h"

#include "core/game_definition.h"

namespace zk {

namespace {

QVariantList build_catalogue()
{
    QVariantList catalogue;
    for (const GameDefinition &game : game_definitions()) {
        QVariantMap record{
            {"id", game.id},
            {"title", game.title},
            {"tagline", game.tagline},
            {"instruction", game.instruction},
            {"accent", game.accent},
            {"scene", game.scene},
        };
        // Absent means the game counts in.
        if (!game.counts_in)
            record.insert("countdown", false);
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
        QVariantMap record = game.toMap();
        if (record.value("id").toString() == id)
            return record;
    }
    return {};
}

bool GameRegistry::is_playable(const QString &id)
{
    const GameDefinition *game = game_definition(id);
    return game && !game->scene.isEmpty();
}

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
