#pragma once

#include <QColor>
#include <QVariantMap>

namespace zk {

// The colour of a game record's "accent"; cyan for a record without one or with one that is no
// colour, so every screen shows the same game in the same colour.
QColor accent_of(const QVariantMap &game);

} // namespace zk
