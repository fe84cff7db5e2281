/*
 * Reads one game's stars and unlock count from the save values and works out from them which
 * ladder levels are open, with the expert door resting on the star total.
 */
#include "core/ladder_progress.h"

#include "core/levels.h"
#include "core/save_schema.h"

namespace zk {

LadderProgress::LadderProgress(const QString &stars, int unlocked)
    : _stars(stars)
    , _unlocked(unlocked)
{
}

LadderProgress LadderProgress::of(const QVariantMap &save_values, const QString &game_id)
{
    const SaveSchema::GameFields *fields = SaveSchema::game_fields(game_id);
    if (!fields)
        return {QString(), 1};
    return {save_values.value(fields->stars.key).toString(),
            int(save_values.value(fields->unlocked.key).toLongLong())};
}

int LadderProgress::level_stars(int level) const
{
    if (level < 1 || level > _stars.size())
        return 0;
    return _stars.at(level - 1).unicode() - '0';
}

bool LadderProgress::is_level_unlocked(int level) const
{
    if (level < 1 || level > Levels::COUNT)
        return false;
    if (Levels::is_expert(level) && !expert_open())
        return false;
    // For level 1 this asks about level 0, which has 0 stars, so level 1 rests on the unlock count
    // alone.
    return level <= _unlocked || level_stars(level - 1) >= 1;
}

bool LadderProgress::expert_open() const
{
    return total_stars() >= Levels::EXPERT_STARS;
}

int LadderProgress::total_stars() const
{
    int total = 0;
    for (int level = 1; level <= Levels::COUNT; ++level)
        total += level_stars(level);
    return total;
}

int LadderProgress::current_level() const
{
    int level = 1;
    // With an unlock count of 1 and stars "32", levels 2 and 3 are open and 4 is not, so the walk
    // ends at 3.
    while (level < Levels::COUNT && is_level_unlocked(level + 1))
        ++level;
    return level;
}

} // namespace zk
