/*
 * Holds a fixed table of per-game facts and finds rows by id with a linear search; an id without a
 * match gets a shared blank row, so a reference can be returned either way.
 */
#include "core/game_facts.h"

namespace zk {

const std::array<GameFacts, 3> &GameFacts::all()
{
    static constexpr std::array<GameFacts, 3> rows{{
        {QLatin1StringView("fast_tap"), QLatin1StringView("Fast Tap"), QLatin1StringView("taps"), false,
         QLatin1StringView("fast_tap")},
        {QLatin1StringView("reaction_test"), QLatin1StringView("Reaction Test"), QLatin1StringView("ms"), true,
         QLatin1StringView("reaction_test")},
        {QLatin1StringView("number_rush"), QLatin1StringView("Number Rush"), QLatin1StringView("pts"), false,
         QLatin1StringView("number_rush")},
    }};
    return rows;
}

const GameFacts &GameFacts::of(const QString &id)
{
    // Static, because the reference handed back must outlive the call.
    static const GameFacts unknown{};
    for (const GameFacts &row : all()) {
        if (row.id == id)
            return row;
    }
    return unknown;
}

} // namespace zk
