#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QFont;

namespace zk {

struct ShareCardColors
{
    inline static const QColor GRADIENT_TOP_LEFT{0x2A, 0x0B, 0x5E};
    inline static const QColor GRADIENT_MIDDLE{0x0B, 0x0B, 0x1E};
    inline static const QColor GRADIENT_BOTTOM_RIGHT{0x3A, 0x0A, 0x4A};
};

// The card's backdrop: colours blended from its four corners, then two soft glows.
void paint_card_background(QPainter &painter, const QSizeF &size);
// The colour the corner blend gives at a point, without the glows.
QColor card_gradient_at(const QSizeF &size, const QPointF &point);

// "ZORP KIX!" on one line centred in `box`, the first word in yellow and the second in white.
void paint_card_title(QPainter &painter, const QRectF &box, const QFont &font);

// A game icon: a disc in `disc` with the game's symbol in `symbol`.
void paint_card_game_icon(QPainter &painter, const QRectF &box, const QString &game_id, const QColor &disc,
                          const QColor &symbol);

// `count` stars of `star_size` with `gap` between them from the left of `box`, the first `filled` lit.
void paint_card_star_row(QPainter &painter, const QRectF &box, int count, int filled, qreal star_size, qreal gap);

} // namespace zk
