#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QFont;
class QPainter;

namespace zk {

// How one number tile looks at one moment; the tile paints it on screen, a bench or a picture
// tool can paint the same look into an image.
struct NumberTileLook
{
    QString label;
    QColor color;
    bool mirror = false;
    // Done and not kept lit: a dark box with a faint label.
    bool dimmed = false;
    // Strength of the wrong-tap flash, 0 to 1.
    double flash = 0.0;

    bool operator==(const NumberTileLook &) const = default;
};

// Room around the box for its shadow: the box sits this far inside the tile on every side, so
// the shadow is never cut off by the tile's own bounds and the box stays centred on the pivot.
inline constexpr double NUMBER_TILE_SHADOW_ROOM = 10.0;

// Draws the box with its shadow (or dimmed), the flash border and the label, the label alone
// mirrored left to right when asked. `font` is the theme's typeface; its size is set here.
void paint_number_tile(QPainter &painter, const QRectF &box, const NumberTileLook &look, const QFont &font);

// The box's fill: the tile colour moved toward the wrong colour by the flash strength.
QColor number_tile_fill(const QColor &color, double flash);
// What a wrong tap flashes a tile of `color` toward: a colour that stands out from it.
QColor number_tile_wrong_color(const QColor &color);

// The flash as two layers at full strength: laid over the tile without its flash at the flash's
// strength as opacity, first the wrong-coloured box with its label, then the border, they give
// the picture paint_number_tile draws for that strength, the border too. A tile paints them once
// and fades them on screen, instead of painting itself again at every step of the flash.
void paint_number_tile_flash_box(QPainter &painter, const QRectF &box, const NumberTileLook &look, const QFont &font);
void paint_number_tile_flash_border(QPainter &painter, const QRectF &box);

} // namespace zk
