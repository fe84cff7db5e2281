#pragma once

#include <QString>

namespace zk {

// What the command line can hand a screen's request: the game of --game and the level of --level.
struct OpenArgs
{
    QString game_id;
    int level = 0;
};

} // namespace zk
