#include "core/game_registry.h"

#include "core/board_scenes.h"
#include "core/game_facts.h"
#include "core/record.h"

namespace zk {

namespace {

QVariantList build_catalogue()
{
    // "scene" is the board's QML layout inside the ZorpKix.Games module, empty while its board is
    // not built.
    return {
        QVariantMap{
            {"id", GameRegistry::FAST_TAP},
            {"title", QString(GameFacts::of(GameRegistry::FAST_TAP).title)},
            {"tagline", "How many taps in 10 seconds?"},
            {"instruction", "Tap the big target as many times as you can before the 10-second timer runs out."},
            {"accent", "#00E5FF"},
            {"scene", board_scene(GameRegistry::FAST_TAP)},
        },
        QVariantMap{
            {"id", GameRegistry::REACTION_TEST},
            {"title", QString(GameFacts::of(GameRegistry::REACTION_TEST).title)},
            {"tagline", "Wait for green, then tap!"},
            {"instruction", "Wait for the screen to turn green, then tap as fast as you can. Tap too early and it doesn't count."},
            {"accent", "#39FF14"},
            {"scene", board_scene(GameRegistry::REACTION_TEST)},
            {"countdown", false},
        },
        QVariantMap{
            {"id", GameRegistry::NUMBER_RUSH},
            {"title", QString(GameFacts::of(GameRegistry::NUMBER_RUSH).title)},
            {"tagline", "Tap 1 to 20 in order, fast."},
            {"instruction", "Tap the numbers from 1 to 20 in order. Wrong taps cost points, so stay sharp."},
            {"accent", "#FF7A00"},
            {"scene", board_scene(GameRegistry::NUMBER_RUSH)},
        },
    };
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
        const QVariantMap record = game.toMap();
        if (record::get_text(record, "id") == id)
            return record;
    }
    return {};
}

bool GameRegistry::is_playable(const QString &id)
{
    return !record::get_text(get_game(id), "scene").isEmpty();
}

bool GameRegistry::counts_in(const QString &id)
{
    return record::get_bool(get_game(id), "countdown", true);
}

QStringList GameRegistry::ids()
{
    return {FAST_TAP, REACTION_TEST, NUMBER_RUSH};
}

} // namespace zk
