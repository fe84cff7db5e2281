/*
 * Finds level records in a game's definition and judges scores against their star targets.
 * Configs, stars and hints are all read through get_level, which answers an empty record for an
 * unknown game or a number off the ladder. The hint takes the star count as the index of the next
 * target, so each level's targets must run from easiest to hardest.
 */
#include "core/levels.h"

#include "core/game_definition.h"
#include "core/level_record.h"
#include "core/record.h"

#include <algorithm>
#include <cstdlib>

namespace zk {

const QVariantList &Levels::for_game(const QString &game_id)
{
    // The answer is a reference, so the empty list has to outlive the call.
    static const QVariantList none;
    const GameDefinition *game = game_definition(game_id);
    return game ? game->levels : none;
}

QVariantMap Levels::get_level(const QString &game_id, int number)
{
    const QVariantList &levels = for_game(game_id);
    if (number < 1 || number > levels.size())
        return {};
    return levels.at(number - 1).toMap();
}

QVariantMap Levels::config(const QString &game_id, int number)
{
    return record::get_map(get_level(game_id, number), level_key::CONFIG);
}

bool Levels::lower_is_better(const QString &game_id)
{
    const GameDefinition *game = game_definition(game_id);
    return game && game->lower_is_better();
}

int Levels::stars_for(const QString &game_id, int number, qint64 score)
{
    const QVariantList targets = record::get_list(get_level(game_id, number), level_key::STAR_TARGETS);
    const bool lower = lower_is_better(game_id);
    // A reaction score of 0 means no valid reaction, which would otherwise beat every target.
    if (lower && score <= 0)
        return 0;
    int stars = 0;
    for (const QVariant &target : targets) {
        const qint64 value = target.toLongLong();
        // A score equal to the target earns the star. With targets 10, 20 and 30, a score of 25
        // earns two; where lower is better, 300 against 400, 300 and 250 also earns two.
        if (lower ? score <= value : score >= value)
            ++stars;
    }
    return stars;
}

namespace {

// Cheering a near miss only rings true near the target: within a quarter of it either way.
constexpr qint64 NEAR_DIVISOR = 4;

bool is_near(qint64 score, qint64 target)
{
    // Multiplying the distance keeps the quarter exact in whole numbers: for a target of 30, a
    // score of 23 is near (7 * 4 = 28), while 22 is not (8 * 4 = 32).
    return score > 0 && std::llabs(target - score) * NEAR_DIVISOR <= target;
}

} // namespace

QString Levels::next_star_hint(const QString &game_id, int number, qint64 score)
{
    const QVariantList targets = record::get_list(get_level(game_id, number), level_key::STAR_TARGETS);
    const int stars = stars_for(game_id, number, score);
    if (targets.isEmpty() || stars >= targets.size())
        return {};

    const qint64 next = targets.at(stars).toLongLong();
    // Targets were found above and come only from a game's definition, so the pointer is not null
    // here.
    const StarHintWords &words = game_definition(game_id)->hint;
    QString amount;
    if (lower_is_better(game_id)) {
        // A gap of 0 is kept for a round without a valid score and picks the no_score words.
        const qint64 gap = score > 0 ? std::max<qint64>(score - next, 1) : 0;
        amount = gap > 0 ? (gap == 1 ? words.one : words.many).arg(gap) : words.no_score;
    } else {
        const qint64 gap = std::llabs(next - score);
        amount = (gap == 1 ? words.one : words.many).arg(gap);
    }
    if (stars == 0) {
        const QString pass = QStringLiteral("%1 to pass Level %2.").arg(amount).arg(number);
        return is_near(score, next) ? QStringLiteral("So close! ") + pass : pass;
    }
    return QStringLiteral("%1 for %2 stars.").arg(amount).arg(stars + 1);
}

QString Levels::instruction(const QString &game_id, int number)
{
    const GameDefinition *game = game_definition(game_id);
    if (!game)
        return {};
    const QVariantMap level_config = config(game_id, number);
    // Classic free play has no level record, so its empty config leads to the game's general
    // instruction.
    if (!game->level_instruction || level_config.isEmpty())
        return game->instruction;
    return game->level_instruction(level_config);
}

QString Levels::target_text(const QString &game_id, qint64 value)
{
    const GameDefinition *game = game_definition(game_id);
    return game ? game->target_format.arg(value) : QString::number(value);
}

} // namespace zk
