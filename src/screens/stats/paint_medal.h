#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace zk {

// Half the medal's height: the ribbons reach this far above `centre` and the disc this far below.
inline constexpr double MEDAL_HALF_HEIGHT = 38.0;

// Draws a badge medal about `centre`: two ribbons, a disc with an inner ring and, when earned, a
// star in the medal colour's ink; a locked medal is pale and carries a padlock instead.
void paint_medal(QPainter &painter, QPointF centre, const QColor &colour, bool earned);

} // namespace zk
