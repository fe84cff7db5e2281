/*
 * Holds the rules of the player's profile: the badge list, the XP a round earns, the curve from XP
 * to level and title, and the cleaning of nicknames. The badge list is built once from the
 * profile's own badges and each game's score badges, and the lookups read from it.
 * qualifying_badges tests stored totals for the first kind and the given round's score for the
 * second. The level functions all rest on xp_for_level, so a change to that curve carries through
 * to levels and progress.
 */
#include "core/profile.h"

#include "core/badge_record.h"
#include "core/game_definition.h"
#include "core/profile_stats_record.h"
#include "core/record.h"
#include "core/round_result.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

QVariantMap badge_row(const char *id, const char *name, const char *how)
{
    return {{badge_key::ID, id}, {badge_key::NAME, name}, {badge_key::HOW, how}};
}

} // namespace

namespace {

// The badges of the whole profile, around which each game's score badges sit in catalogue order.
QVariantList build_badges()
{
    QVariantList badges{
        badge_row("first_round", "First Steps", "Finish your first round."),
        badge_row("rounds_10", "Getting Hooked", "Finish 10 rounds."),
        badge_row("rounds_50", "Dedicated", "Finish 50 rounds."),
        badge_row("all_games", "All-Rounder", "Play all three games."),
        badge_row("first_star", "Star Collector", "Earn your first level star."),
        badge_row("three_stars", "Perfect!", "Get 3 stars on any level."),
        badge_row("stars_30", "Constellation", "Collect 30 stars."),
        // Earned with a star on level 20, the last level of a ladder.
        badge_row("final_level", "Final Boss", "Pass Level 20 of any game."),
    };
    for (const GameDefinition &game : game_definitions()) {
        for (const ScoreBadge &badge : game.score_badges)
            badges << badge_row(badge.id, badge.name, badge.how);
    }
    badges << badge_row("sharer", "Show-off", "Share a challenge.");
    return badges;
}

} // namespace

// Built during static initialisation, so game_definitions() has to work that early, and other
// static initialisers must not count on this list being ready.
const QVariantList Profile::BADGES = build_badges();

const QStringList &Profile::badge_ids()
{
    // Filled at the first call rather than at start-up, as it reads BADGES.
    static const QStringList ids = [] {
        QStringList list;
        for (const QVariant &badge : BADGES)
            list << record::get_text(badge.toMap(), badge_key::ID);
        return list;
    }();
    return ids;
}

bool Profile::is_badge_id(const QString &id)
{
    return badge_ids().contains(id);
}

QVariantMap Profile::badge(const QString &id)
{
    for (const QVariant &entry : BADGES) {
        const QVariantMap record = entry.toMap();
        if (record::get_text(record, badge_key::ID) == id)
            return record;
    }
    return {};
}

int Profile::xp_for_round(int level, int stars, bool next_unlocked, bool is_new_best)
{
    // A ladder round with 2 stars that opens the next level earns 10 + 20 + 20 = 50. Level 0 is
    // free play, where a new best earns 30 in all and stars count for nothing.
    int xp = 10;
    if (level > 0) {
        xp += 10 * std::clamp(stars, 0, 3);
        if (next_unlocked)
            xp += 20;
    } else if (is_new_best) {
        xp += 20;
    }
    return xp;
}

namespace {
// Far beyond any XP the store keeps; holds the curve's products inside 64 bits.
constexpr qint64 XP_CEILING = 1'000'000'000'000;
// Keeps the square of the steps below 10^16, which leaves room in 64 bits for a step factor of up
// to 922.
constexpr int LEVEL_CEILING = 100'000'000;
} // namespace

qint64 Profile::xp_for_level(int level)
{
    const qint64 steps = std::clamp(level, 1, LEVEL_CEILING) - 1;
    // Level 1 starts at 0 XP, and levels 2, 3 and 4 at 1, 4 and 9 times XP_PER_LEVEL_STEP, so each
    // level takes longer than the one before.
    return XP_PER_LEVEL_STEP * steps * steps;
}

int Profile::level_for_xp(qint64 xp)
{
    xp = std::clamp<qint64>(xp, 0, XP_CEILING);
    // Turns the curve around: XP of 4 times the step gives a root of 2, hence level 3.
    int level = static_cast<int>(std::sqrt(static_cast<double>(xp) / XP_PER_LEVEL_STEP)) + 1;
    // The square root may land a hair off a level's start; the integer curve decides.
    while (level > 1 && xp_for_level(level) > xp)
        --level;
    while (xp_for_level(level + 1) <= xp)
        ++level;
    return level;
}

double Profile::level_progress(qint64 xp)
{
    // level_for_xp clamps only its own copy, so the same clamp is needed here; otherwise a
    // negative XP would give a negative share.
    xp = std::clamp<qint64>(xp, 0, XP_CEILING);
    const int level = level_for_xp(xp);
    const qint64 start = xp_for_level(level);
    const qint64 next = xp_for_level(level + 1);
    // XP of 5 times the step lies in level 3, which runs from 4 to 9 times it, so the share is (5
    // - 4) / (9 - 4) = 0.2.
    return static_cast<double>(xp - start) / static_cast<double>(next - start);
}

QString Profile::title_for_level(int level)
{
    const char *title = TITLES[0].title;
    // The last row that fits wins, so TITLES must run from the lowest level to the highest. A
    // level below every row keeps the first title.
    for (const Title &row : TITLES) {
        if (row.lowest_level <= level)
            title = row.title;
    }
    return QString::fromLatin1(title);
}

QStringList Profile::qualifying_badges(const QVariantMap &stats, const QVariantMap &round_info)
{
    using record::get_bool;
    using record::get_int;
    const qint64 rounds = get_int(stats, stats_key::ROUNDS);
    const qint64 total_stars = get_int(stats, stats_key::TOTAL_STARS);
    const QString game = record::get_text(round_info, round_key::GAME_ID);
    const qint64 score = get_int(round_info, round_key::SCORE);

    // These ids must match the ones in build_badges, or a badge would be earned that the list does
    // not know. Every condition that holds now is reported, including those already met in earlier
    // rounds.
    const std::pair<const char *, bool> checks[] = {
        {"first_round", rounds >= 1},
        {"rounds_10", rounds >= 10},
        {"rounds_50", rounds >= 50},
        {"all_games", get_int(stats, stats_key::GAMES_TRIED) >= game_definitions().size()},
        {"first_star", total_stars >= 1},
        {"three_stars", get_int(stats, stats_key::BEST_LEVEL_STARS) >= 3},
        {"stars_30", total_stars >= 30},
        {"final_level", get_bool(stats, stats_key::PASSED_FINAL)},
        {"sharer", get_int(stats, stats_key::SHARES) >= 1},
    };
    QStringList ids;
    for (const auto &[id, holds] : checks) {
        if (holds)
            ids << QString::fromLatin1(id);
    }
    // The score badges judge only the round just recorded, never stored bests.
    if (const GameDefinition *definition = game_definition(game)) {
        for (const ScoreBadge &badge : definition->score_badges) {
            if (badge.earned_by(score))
                ids << QString::fromLatin1(badge.id);
        }
    }
    return ids;
}

QString Profile::clean_nickname(const QString &text)
{
    // Whitespace and control characters at either end; the kept set below is pure ASCII, so
    // counting kept characters counts code points.
    auto is_trimmed = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_trimmed(text.at(begin)))
        ++begin;
    while (end > begin && is_trimmed(text.at(end - 1)))
        --end;

    QString kept;
    // The limit counts kept characters, so dropped ones do not use it up. A character outside the
    // basic plane arrives as two surrogates, and both are dropped.
    for (qsizetype i = begin; i < end && kept.size() < NICKNAME_MAX; ++i) {
        const char16_t c = text.at(i).unicode();
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                             || c == u' ' || c == u'_' || c == u'-';
        if (allowed)
            kept.append(QChar(c));
    }
    // Dropping characters can bring spaces to the ends: "! Ann !" is kept as " Ann " and becomes
    // "Ann". A text with nothing to keep comes out empty.
    while (kept.startsWith(u' '))
        kept.remove(0, 1);
    while (kept.endsWith(u' '))
        kept.chop(1);
    return kept;
}

} // namespace zk
