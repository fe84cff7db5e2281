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

} // namespace zk
