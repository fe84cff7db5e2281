#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

class QFont;
class QPainter;

namespace zk {

// What the tap target shows at one moment, in the play field's own coordinates. The board
// paints it on screen and a bench or a share card can paint the same picture into an image.
struct TapTargetPicture
{
    QSizeF field;
    double radius = 0.0;
    // Target 0 is the only one without "alternate"; with it 0 is the left one, 1 the right one.
    std::array<QPointF, 2> centres{};
    int active = 0;
    bool alternate = false;
    bool decoy_visible = false;
    QPointF decoy_centre;
    double decoy_radius = 70.0;
    // "TAP!" and "WAIT" on the discs; off while the round is not running, so the count-in's digits
    // are read alone over the stepped-back board.
    bool words = true;

    bool operator==(const TapTargetPicture &other) const;
    bool operator!=(const TapTargetPicture &other) const { return !(*this == other); }

};

// Draws the unlit target (with "alternate"), the lit one and a shown decoy. `font` is the
// theme's typeface; its size is set here from the radius.
void paint_tap_target(QPainter &painter, const TapTargetPicture &picture, const QFont &font);

// One lit bull's-eye ("TAP!") or one unlit target ("WAIT") of radius `radius` at `centre`.
void paint_target_disc(QPainter &painter, QPointF centre, double radius, bool lit, const QFont &font,
                       bool with_word = true);
// One decoy ("NO!") of radius `radius` at `centre`.
void paint_decoy(QPainter &painter, QPointF centre, double radius, const QFont &font);

} // namespace zk
