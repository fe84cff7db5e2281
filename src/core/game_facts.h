#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

namespace zk {

// The facts about each game that layers other than its board need: how it is named, what its
// numbers count, which way is better and the leaderboard it feeds. One row per game, catalogue order.
struct GameFacts
{
    QLatin1StringView id;
    QLatin1StringView title;
    // The word after a target or a leaderboard score: "taps", "ms", "pts".
    QLatin1StringView unit;
    bool lower_is_better = false;
    // The leaderboard board the game's classic bests go to.
    QLatin1StringView board;

    // A reaction under this is a guess, not a reaction: no best, no badge, no star.
    static constexpr qint64 MIN_VALID_REACTION_USEC = 100'000;

    static const std::array<GameFacts, 3> &all();
    // The row of `id`, or an empty row (no id, no title) for an unknown id.
    static const GameFacts &of(const QString &id);

    bool is_known() const { return !id.isEmpty(); }
};

} // namespace zk
