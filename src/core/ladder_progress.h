#pragma once

#include <QString>
#include <QVariantMap>

namespace zk {

// Where one game stands on its level ladder: the stars of each level and the levels opened
// without stars, and the rules that answer which levels are open.
class LadderProgress
{
public:
    // `stars`: a digit 0 to 3 per level, level 1 first; `unlocked`: levels 1 to it are open.
    LadderProgress(const QString &stars, int unlocked);
    // A game's progress in the save's values; an id that names no game has only level 1 open.
    static LadderProgress of(const QVariantMap &save_values, const QString &game_id);

    // 0 for a level outside the ladder or not played yet.
    int level_stars(int level) const;
    // A level is open up to the unlock count or after a starred level; an expert level also
    // needs the expert door.
    bool is_level_unlocked(int level) const;
    bool expert_open() const;
    int total_stars() const;
    // The last level of the unbroken run of open levels from level 1.
    int current_level() const;

private:
    QString _stars;
    int _unlocked;
};

} // namespace zk
