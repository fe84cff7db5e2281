/*
 * Draws each icon from filled polygons, discs and stroked arcs given in units of half the icon's
 * size, with y pointing down, so one set of numbers serves all sizes around a centre. A small name
 * table links kinds and their text names in both directions. A caller can use one icon's method
 * directly, go through the dispatch by kind, or hand over a rectangle, which is turned into a
 * centre and a size before the same dispatch.
 */
#include "ui/icons.h"

#include "ui/drawing.h"
#include "ui/star.h"
#include "ui/ui_tokens.h"

#include <QPainter>

#include <cmath>

namespace zk {

namespace {

struct Named
{
    Icons::Kind kind;
    const char *name;
};

// Both lookups walk this table, so a kind left out of it could still be drawn, but would have no
// name and could not be found by one.
constexpr Named NAMES[] = {
    {Icons::Kind::STAR, "star"},       {Icons::Kind::CROWN, "crown"},     {Icons::Kind::TROPHY, "trophy"},
    {Icons::Kind::MEDAL, "medal"},     {Icons::Kind::CHEVRON, "chevron"}, {Icons::Kind::HOME, "home"},
    {Icons::Kind::BARS, "bars"},       {Icons::Kind::PERSON, "person"},
};

// A filled axis-aligned rectangle whose top-left corner and size are in multiples of `s`.
void fill_box(QPainter &painter, QPointF centre, double s, double left, double top, double width, double height,
              const QColor &color)
{
    // The corners run clockwise on screen from the top left; left -0.5 with width 1 spans -0.5 to
    // 0.5, centred on the icon.
    fill_polygon(painter, centre, s,
                 {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}}, color);
}

} // namespace

// The match is exact and case-sensitive: "Star" gives nullopt, as does an empty name.
std::optional<Icons::Kind> Icons::kind_named(const QString &name)
{
    for (const Named &entry : NAMES) {
        if (name == QLatin1String(entry.name))
            return entry.kind;
    }
    return std::nullopt;
}

QString Icons::name_of(Kind kind)
{
    for (const Named &entry : NAMES) {
        if (entry.kind == kind)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

void Icons::star(QPainter &painter, QPointF centre, double size, const QColor &color)
{
    paint_star(painter, centre, size / 2, color);
}

void Icons::crown(QPainter &painter, QPointF centre, double size, const QColor &color)
{
    fill_polygon(painter, centre, size / 2,
                 {{-1, 0.7}, {-1, -0.3}, {-0.45, 0.1}, {0, -0.8}, {0.45, 0.1}, {1, -0.3}, {1, 0.7}}, color);
}

void Icons::trophy(QPainter &painter, QPointF centre, double size, const QColor &color)
{
    const double s = size / 2;
    // Checked once before the first part, as the icon is built from several separate calls.
    if (!drawable(s))
        return;
    fill_polygon(painter, centre, s, {{-0.6, -1}, {0.6, -1}, {0.5, -0.1}, {0.2, 0.25}, {-0.2, 0.25}, {-0.5, -0.1}},
                 color);
    // Handles bulge outward: the left one through the angle pi (left), the right one through 0.
    draw_arc(painter, centre + QPointF(-0.6, -0.55) * s, 0.35 * s, M_PI / 2, 3 * M_PI / 2, 8, color, size * 0.08);
    draw_arc(painter, centre + QPointF(0.6, -0.55) * s, 0.35 * s, -M_PI / 2, M_PI / 2, 8, color, size * 0.08);
    // The stem runs from the cup's bottom at 0.25 down to 0.55, just where the base begins, so the
    // three pieces join.
    fill_box(painter, centre, s, -0.12, 0.25, 0.24, 0.3, color);
    fill_box(painter, centre, s, -0.5, 0.55, 1, 0.22, color);
}

void Icons::medal(QPainter &painter, QPointF centre, double size, const QColor &color)
{
    const double s = size / 2;
    if (!drawable(s))
        return;
    // The ribbon keeps 60% of the colour's own opacity, so a colour at 0.5 gives a ribbon at 0.3.
    const QColor ribbon = UiTokens::with_alpha(color, color.alphaF() * 0.6);
    fill_polygon(painter, centre, s, {{-0.45, -1}, {-0.1, -1}, {0, -0.2}, {-0.35, -0.2}}, ribbon);
    fill_polygon(painter, centre, s, {{0.1, -1}, {0.45, -1}, {0.35, -0.2}, {0, -0.2}}, ribbon);
    // Drawn after the ribbons to cover their lower ends: the disc's top is at 0.35 - 0.6 = -0.25,
    // while they reach down to -0.2.
    fill_disc(painter, centre + QPointF(0, 0.35) * s, 0.6 * s, color);
    paint_star(painter, centre + QPointF(0, 0.35) * s, 0.32 * s, UiTokens::TEXT_ON_ACCENT);
}

void Icons::chevron(QPainter &painter, QPointF centre, double size, const QColor &color, double line_width)
{
    // The points scale with the size but the line width is passed on as given, so a larger chevron
    // doesn't ask for a thicker line.
    draw_polyline(painter, centre, size / 2, {{-0.4, -1}, {0.4, 0}, {-0.4, 1}}, color, line_width);
}

void Icons::home(QPainter &painter, QPointF centre, double size, const QColor &color)
{
    const double s = size / 2;
    if (!drawable(s))
        return;
    fill_polygon(painter, centre, s, {{0, -1}, {1, 0}, {-1, 0}}, color);
    fill_box(painter, centre, s, -0.7, 0, 1.4, 0.95, color);
    // The door is painted over the wall in the background colour, not cut out, so it must come
    // last. It ends at 0.35 + 0.6 = 0.95, level with the wall's foot.
    fill_box(painter, centre, s, -0.18, 0.35, 0.36, 0.6, UiTokens::BG);
}

void Icons::bars(QPainter &painter, QPointF centre, double size, const QColor &color)
{
    const double s = size / 2;
    if (!drawable(s))
        return;
    const double lefts[] = {-1, -0.25, 0.5};
    // Each top is 1 minus the height, so the bars share a foot at 1: the 0.9 bar starts at 0.1,
    // the 1.8 bar at -0.8.
    const double heights[] = {0.9, 1.8, 1.3};
    for (int i = 0; i < 3; ++i)
        fill_box(painter, centre, s, lefts[i], 1 - heights[i], 0.5, heights[i], color);
}

void Icons::person(QPainter &painter, QPointF centre, double size, const QColor &color)
{
    const double s = size / 2;
    if (!drawable(s))
        return;
    fill_disc(painter, centre + QPointF(0, -0.45) * s, 0.42 * s, color);
    // From pi to 2 pi with y downward is the upper half: the shoulders' curve rises to the head.
    draw_arc(painter, centre + QPointF(0, 0.9) * s, 0.85 * s, M_PI, 2 * M_PI, 16, color, 0.55 * s);
}

void Icons::draw(QPainter &painter, Kind kind, QPointF centre, double size, const QColor &color, double line_width)
{
    switch (kind) {
    case Kind::STAR: return star(painter, centre, size, color);
    case Kind::CROWN: return crown(painter, centre, size, color);
    case Kind::TROPHY: return trophy(painter, centre, size, color);
    case Kind::MEDAL: return medal(painter, centre, size, color);
    case Kind::CHEVRON: return chevron(painter, centre, size, color, line_width);
    case Kind::HOME: return home(painter, centre, size, color);
    case Kind::BARS: return bars(painter, centre, size, color);
    case Kind::PERSON: return person(painter, centre, size, color);
    }
}

void paint_icon(QPainter &painter, Icons::Kind kind, const QRectF &rect, const QColor &color, double size,
                double line_width)
{
    // An empty rectangle draws nothing, even when an explicit size is given.
    if (!drawable(rect.width()) || !drawable(rect.height()))
        return;
    // A 60 by 40 rectangle without a size gives 40. An explicit size is not limited to the
    // rectangle, so the icon may reach past it.
    const double side = size > 0 ? size : std::min(rect.width(), rect.height());
    Icons::draw(painter, kind, rect.center(), side, color, line_width);
}

} // namespace zk
