#pragma once

#include <QString>

namespace zk {

// The board layout of a game, as registered by the boards built into this program; empty for a
// game whose board is not built. The table is generated from the boards' registration lines.
QString board_scene(const QString &game_id);

} // namespace zk
