#pragma once

#include "core/record_key.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <limits>

namespace zk {

// One number of a game's classic best, kept in its own save field.
struct BestField
{
    // How a field ranks two rounds whose earlier fields tie; CARRIED only travels with the best.
    enum class Rank { HIGHER_WINS, LOWER_WINS, CARRIED };

    const char *key;
    // The round result key the value comes from.
    RecordKey round_key;
    qint64 high;
    Rank rank;
    // The field whose zero means no best yet; a round without it set is never a best.
    bool marks_best = false;
    // Values from 1 up to this (exclusive) are a guess, kept as no best at all.
    qint64 void_below = 0;
};

// A badge one round of a game earns by its score alone.
struct ScoreBadge
{
    const char *id;
    const char *name;
    const char *how;
    qint64 at_least = 1;
    qint64 below = std::numeric_limits<qint64>::max();

    bool earned_by(qint64 score) const { return score >= at_least && score < below; }
};

// The words of the star hint: the gap to the next target in the game's unit.
struct StarHintWords
{
    QString one;  // "%1 more tap"
    QString many; // "%1 more taps"
    // Said instead when a lower-is-better round has no valid score at all.
    QString no_score;
};

// Everything one game is to the layers that do not draw its board: texts, look, bests, ladder,
// hints, sharing, badges. Each game's folder answers one; the registration line of the game adds
// what the build decides (its board layout and its leaderboard id).
struct GameDefinition
{
    QString id;
    QString title;
    QString tagline;
    QString instruction;
    QString accent; // "#RRGGBB"
    // The word after a leaderboard score: "taps", "ms", "pts"; after a score of one, `unit_one`
    // when it is set ("tap").
    QString unit;
    QString unit_one;
    bool counts_in = true;

    // The classic best, score first: the leaderboard, the badges and the game's direction read it.
    QList<BestField> bests;
    // The best as shown, given the values of `bests` in order; asked only while a best is held.
    QString (*best_text)(const QList<qint64> &best) = nullptr;

    // One record per ladder level, level 1 first (see `ladder_level`).
    QVariantList levels;
    // The instruction for a level's config, where its twists change what the player does; null
    // keeps `instruction` for every level.
    QString (*level_instruction)(const QVariantMap &config) = nullptr;
    // A star target as the intro shows it: "%1 taps".
    QString target_format;
    StarHintWords hint;

    // The challenge line of a classic round; `value` is the round's shown value.
    QString (*share_line)(const QString &value, const QVariantMap &result) = nullptr;
    QList<ScoreBadge> score_badges;
    // The stats screen draws the spread of the kept results as a histogram of times.
    bool time_histogram = false;

    // Set by the registration.
    QString scene;
    QString leaderboard_id;
    QByteArray stars_key;
    QByteArray unlocked_key;
    QByteArray rounds_key;
    QByteArray history_key;

    const BestField &score_field() const { return bests.front(); }
    bool lower_is_better() const { return score_field().rank == BestField::Rank::LOWER_WINS; }
};

// A ladder level record: "stars" (three targets, easiest first), "config" (the board's twists)
// and "twist" (the intro line).
QVariantMap ladder_level(int one, int two, int three, const QVariantMap &config = {}, const QString &twist = {});

// The definition with what its registration line adds: the board layout and the leaderboard id;
// the ladder, round-counter and history save keys follow from the id.
GameDefinition registered_game(GameDefinition definition, const QString &scene, const QString &leaderboard_id);

// The games built into this program, in catalogue order (the order of their registration).
const QList<GameDefinition> &game_definitions();
// Null for an id of no game.
const GameDefinition *game_definition(const QString &id);

} // namespace zk
