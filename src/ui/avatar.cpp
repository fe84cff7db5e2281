/*
 * Draws an avatar face from a row of a fixed table, both as a free function and as an item holding
 * an index and a ring flag. Painting runs from back to front: optional ring, disc, eyes, mouth,
 * extra. The features are placed as fractions of one radius, so a face scales with its rectangle.
 * Indices are clamped before they reach the tables, and the setters repaint and signal only when
 * the held value changes.
 */
#include "ui/avatar.h"

#include "core/profile.h"
#include "ui/drawing.h"
#include "ui/ui_tokens.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zk {

using Eyes = AvatarFace::Eyes;
using Mouth = AvatarFace::Mouth;
using Extra = AvatarFace::Extra;

const std::array<QColor, 6> Avatar::COLORS = {UiTokens::CYAN,  UiTokens::PINK,   UiTokens::YELLOW,
                                              UiTokens::GREEN, UiTokens::ORANGE, UiTokens::PURPLE};

const std::array<AvatarFace, 12> Avatar::FACES = {{
    {Eyes::DOT, Mouth::SMILE, Extra::NONE},
    {Eyes::HAPPY, Mouth::GRIN, Extra::CHEEKS},
    {Eyes::COOL, Mouth::SMILE, Extra::NONE},
    {Eyes::WINK, Mouth::TONGUE, Extra::NONE},
    {Eyes::DOT, Mouth::OPEN, Extra::BOLT},
    {Eyes::HAPPY, Mouth::SMILE, Extra::CROWN},
    {Eyes::COOL, Mouth::GRIN, Extra::BOLT},
    {Eyes::DOT, Mouth::TONGUE, Extra::CHEEKS},
    {Eyes::WINK, Mouth::GRIN, Extra::CROWN},
    {Eyes::HAPPY, Mouth::OPEN, Extra::NONE},
    {Eyes::DOT, Mouth::GRIN, Extra::CROWN},
    {Eyes::COOL, Mouth::OPEN, Extra::CHEEKS},
}};

// clamped_index() limits by AVATAR_COUNT, not by the size of FACES, so this equality is what keeps
// FACES[shown] within the table.
static_assert(Profile::AVATAR_COUNT == 12, "one face per avatar");

namespace {

void paint_eyes(QPainter &painter, QPointF c, double r, Eyes eyes, const QColor &ink)
{
    const QPointF left = c + QPointF(-0.32 * r, -0.18 * r);
    const QPointF right = c + QPointF(0.32 * r, -0.18 * r);
    switch (eyes) {
    case Eyes::HAPPY:
        // Pi to 2 pi runs over the top with y downward: an upturned, smiling eye.
        for (const QPointF &eye : {left, right})
            draw_arc(painter, eye, 0.12 * r, M_PI, 2 * M_PI, 12, ink, 0.07 * r);
        break;
    case Eyes::WINK:
        draw_polyline(painter, left, r, {{-0.12, 0}, {0.12, 0}}, ink, 0.07 * r);
        fill_disc(painter, right, 0.09 * r, ink);
        break;
    case Eyes::COOL:
        for (const QPointF &eye : {left, right})
            fill_polygon(painter, eye, r, {{-0.17, -0.09}, {0.17, -0.09}, {0.17, 0.09}, {-0.17, 0.09}}, ink);
        // left - c and right - c already contain r, so the scale here is 1.0 where the other
        // shapes pass r.
        draw_polyline(painter, c, 1.0, {left - c, right - c}, ink, 0.05 * r);
        break;
    case Eyes::DOT:
        fill_disc(painter, left, 0.09 * r, ink);
        fill_disc(painter, right, 0.09 * r, ink);
        break;
    }
}

void paint_mouth(QPainter &painter, QPointF c, double r, Mouth mouth, const QColor &ink)
{
    const QPointF at = c + QPointF(0, 0.28 * r);
    // Angles between 0 and pi lie below the arc's centre with y downward, so each arc is a smile.
    switch (mouth) {
    case Mouth::SMILE:
        // Raising the arc's centre by 0.12 r puts its lowest point 0.28 - 0.12 + 0.24 = 0.4 r
        // below the face's centre.
        draw_arc(painter, at - QPointF(0, 0.12 * r), 0.24 * r, 0.2 * M_PI, 0.8 * M_PI, 16, ink, 0.07 * r);
        break;
    case Mouth::GRIN:
        draw_arc(painter, at - QPointF(0, 0.1 * r), 0.3 * r, 0.15 * M_PI, 0.85 * M_PI, 16, ink, 0.08 * r);
        break;
    case Mouth::OPEN:
        fill_disc(painter, at, 0.13 * r, ink);
        break;
    case Mouth::TONGUE:
        draw_arc(painter, at - QPointF(0, 0.08 * r), 0.24 * r, 0.1 * M_PI, 0.9 * M_PI, 16, ink, 0.07 * r);
        // Painted after the arc, whose lowest point is 0.44 r below the face's centre; the tongue,
        // centred at 0.42 r, covers that part of the line.
        fill_disc(painter, at + QPointF(0, 0.14 * r), 0.08 * r, UiTokens::CORAL);
        break;
    }
}

void paint_extra(QPainter &painter, QPointF c, double r, Extra extra, int index, const QColor &ink)
{
    switch (extra) {
    case Extra::NONE:
        break;
    case Extra::CHEEKS: {
        const QColor cheek = UiTokens::with_alpha(UiTokens::CORAL, 0.55);
        fill_disc(painter, c + QPointF(-0.52 * r, 0.12 * r), 0.11 * r, cheek);
        fill_disc(painter, c + QPointF(0.52 * r, 0.12 * r), 0.11 * r, cheek);
        break;
    }
    case Extra::CROWN:
        // The base lies 0.62 r above the centre and the middle spike rises 0.38 r more, so its tip
        // just touches the disc's rim.
        fill_polygon(painter, c + QPointF(0, -0.62 * r), r,
                     {{-0.34, 0}, {-0.34, -0.3}, {-0.17, -0.12}, {0, -0.38}, {0.17, -0.12}, {0.34, -0.3}, {0.34, 0}},
                     Avatar::crown_color(index));
        break;
    case Extra::BOLT:
        fill_polygon(painter, c + QPointF(0.55 * r, -0.5 * r), r,
                     {{0.05, -0.28}, {-0.14, 0.04}, {-0.01, 0.04}, {-0.06, 0.28}, {0.14, -0.06}, {0.01, -0.06}}, ink);
        break;
    }
}

} // namespace

void paint_avatar(QPainter &painter, const QRectF &rect, int index, bool ring)
{
    if (!drawable(rect.width()) || !drawable(rect.height()))
        return;
    const int shown = Avatar::clamped_index(index);
    const QPointF c = rect.center();
    // Half the shorter side keeps the circle inside a rect that is not square.
    double r = std::min(rect.width(), rect.height()) / 2;
    if (ring) {
        draw_ring(painter, c, r - 2, 48, UiTokens::TEXT, 4);
        // In a rect of 96 by 96, r starts at 48: the ring gets radius 46 and the face 41, which
        // leaves a gap between them.
        r -= 7;
    }
    // A second check is needed because the ring may have used up the radius: a rect 12 wide leaves
    // 6 - 7 = -1.
    if (!drawable(r))
        return;
    const QColor ink = UiTokens::TEXT_ON_ACCENT;
    const AvatarFace &face = Avatar::FACES[shown];
    fill_disc(painter, c, r, Avatar::disc_color(shown));
    paint_eyes(painter, c, r, face.eyes, ink);
    paint_mouth(painter, c, r, face.mouth, ink);
    paint_extra(painter, c, r, face.extra, shown, ink);
}

Avatar::Avatar(QQuickItem *parent)
    : DrawnItem(parent)
{
    setImplicitSize(DEFAULT_SIZE, DEFAULT_SIZE);
}

int Avatar::clamped_index(int index)
{
    // Out-of-range values go to the nearest end: -1 becomes 0 and 12 becomes 11.
    return std::clamp(index, 0, Profile::AVATAR_COUNT - 1);
}

QColor Avatar::disc_color(int index)
{
    // Twelve faces share six colours, so 2 and 8 are both yellow. Clamping first matters: size()
    // is unsigned, and a negative index would be converted to a huge number before the remainder
    // is taken.
    return COLORS[clamped_index(index) % COLORS.size()];
}

QColor Avatar::crown_color(int index)
{
    // Face 8 is the crowned one this is for: 8 % 6 = 2 gives it a yellow disc, so its crown turns
    // orange.
    return disc_color(index) == UiTokens::YELLOW ? UiTokens::ORANGE : UiTokens::YELLOW;
}

void Avatar::set_index(int index)
{
    // Clamping before the comparison means that setting 20 while 11 is held changes nothing and
    // emits nothing.
    const int held = clamped_index(index);
    if (held == _index)
        return;
    _index = held;
    update();
    emit index_changed();
}

void Avatar::set_ring(bool ring)
{
    if (ring == _ring)
        return;
    _ring = ring;
    update();
    emit ring_changed();
}

void Avatar::paint(QPainter *painter)
{
    paint_avatar(*painter, box(), _index, _ring);
}

} // namespace zk
