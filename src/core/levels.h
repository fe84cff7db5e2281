#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace zk {

// The level ladders: 20 levels per game, their configs, star targets and twist texts, and the
// star rules that judge a score against a level.
class Levels
{
public:
    static constexpr int COUNT = 20;
    static constexpr int BASIC_COUNT = 10;
    // Stars a game needs before its expert levels 11 to 20 can open.
    static constexpr int EXPERT_STARS = 20;

    static constexpr bool is_expert(int level) { return level > BASIC_COUNT; }

    // The game's level records, level 1 first (see `ladder_level`); empty for a text that names
    // no game.
    static const QVariantList &for_game(const QString &game_id);
    // Empty for a number outside the ladder (level 0 is classic free play).
    static QVariantMap get_level(const QString &game_id, int number);
    static QVariantMap config(const QString &game_id, int number);
    static bool lower_is_better(const QString &game_id);

    static int stars_for(const QString &game_id, int number, qint64 score);
    // How far the next star is; empty once all three are earned or without a level.
    static QString next_star_hint(const QString &game_id, int number, qint64 score);
    static QString target_text(const QString &game_id, qint64 value);
    // What the player does in this level (0: classic free play), as the intro says it.
    static QString instruction(const QString &game_id, int number);

    Levels() = delete;
};

} // namespace zk
