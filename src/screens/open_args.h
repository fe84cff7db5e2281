#pragma once

#include <QString>

namespace zk {

// What the command line hands a screen's request: the id it registered under (the name given to
// --open), the game of --game and the level of --level.
struct OpenArgs
{
    QString screen;
    QString game_id;
    int level = 0;
};

} // namespace zk
