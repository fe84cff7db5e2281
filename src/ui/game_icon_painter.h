#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace zk {

// What a game's symbol is drawn with: on a disc of `radius` about `centre`, already filled with
// `disc`. `number` is transparent unless the caller picked a colour for digits.
struct GameIconLook
{
    QPointF centre;
    double radius;
    QColor disc;
    QColor symbol;
    QColor number;
    QFont font;
};

// Draws one game's symbol; each registered game's folder holds one.
using GameIconPainter = void (*)(QPainter &painter, const GameIconLook &look);

// The painter of a registered game; null for an id of no game. The table is generated from the
// games' registration lines.
GameIconPainter game_icon_painter(const QString &game_id);

} // namespace zk
