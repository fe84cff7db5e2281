#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace zk {

// Pure rules of the player profile: experience, player levels, titles, badges and the nickname.
class Profile
{
public:
    static constexpr int AVATAR_COUNT = 12;
    static constexpr int NICKNAME_MAX = 16;
    // Scale of the level curve: level L begins at XP_PER_LEVEL_STEP * (L - 1)^2.
    static constexpr int XP_PER_LEVEL_STEP = 50;

    struct Title
    {
        int lowest_level;
        const char *title;
    };
    static constexpr Title TITLES[] = {
        {1, "Rookie"}, {3, "Challenger"}, {6, "Pro"}, {10, "Champion"}, {15, "Master"}, {20, "Legend"},
    };

    // The badge catalogue in display order: records with "id", "name" and "how".
    static const QVariantList BADGES;

    // The twelve badge ids, in display order.
    static const QStringList &badge_ids();
    static bool is_badge_id(const QString &id);
    // The catalogue record of the id; empty for any other text.
    static QVariantMap badge(const QString &id);

    // XP a round earns. Stars and the opened level count only on a ladder level (level > 0),
    // the new best only in classic play (level 0).
    static int xp_for_round(int level, int stars, bool next_unlocked, bool is_new_best);
    static int level_for_xp(qint64 xp);
    static qint64 xp_for_level(int level);
    // Fraction of the current level done, in [0, 1).
    static double level_progress(qint64 xp);
    static QString title_for_level(int level);

    // Ids whose condition holds for the profile stats record and the round info record
    // ("game_id", "score"), in evaluation order, whether or not the player owns them already.
    static QStringList qualifying_badges(const QVariantMap &stats, const QVariantMap &round_info);

    // Trims, keeps only ASCII letters, digits, space, "_" and "-" up to NICKNAME_MAX characters,
    // then trims spaces again. The result may be empty: no nickname.
    static QString clean_nickname(const QString &text);

    Profile() = delete;
};

} // namespace zk
