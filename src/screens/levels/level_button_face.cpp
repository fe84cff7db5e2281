/*
 * Paints a level button's number with its stars or padlock, and derives the box look of the button
 * around it. The setters ignore an unchanged value, otherwise store it and emit their signals.
 * Values that are drawn also ask for a repaint, after which paint() passes the current state to
 * paint_level_button(). The accent and the base look go through update_look() too, which keeps the
 * tinted result in _look.
 */
#include "screens/levels/level_button_face.h"

#include "ui/star_row.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

constexpr int NUMBER_FONT_SIZE = 64;
// The two middles are fractions of the button's height: at a height of 200 the number sits around
// 92 and the row at 160. The font and star sizes are fixed.
constexpr qreal NUMBER_MIDDLE = 0.46;
constexpr qreal ROW_MIDDLE = 0.8;
constexpr qreal STAR_RADIUS = 16.0;
constexpr qreal STAR_SPACING = 40.0;

// The body's top edge and the ends of the shackle both lie 8 above the row's centre, so the two
// parts meet there. drawArc() counts in sixteenths of a degree, hence the 180 * 16 for a half
// turn.
void paint_padlock(QPainter &painter, QPointF row_centre, const QColor &ink)
{
    const QColor color = UiTokens::with_alpha(ink, ink.alphaF() * 0.6);
    QPen pen(color, 4.0);
    // Flat ends stop at the body's edge. Longer caps would overlap the translucent body and show
    // as darker patches.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF shackle = row_centre + QPointF(0, -8);
    const qreal r = 10.0;
    // The upper half of the circle: from the left point over the top to the right.
    painter.drawArc(QRectF(shackle - QPointF(r, r), QSizeF(2 * r, 2 * r)), 0, 180 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(QRectF(row_centre + QPointF(-14, -8), QSizeF(28, 22)));
}

} // namespace

void paint_level_button(QPainter &painter, QSizeF size, int level, int stars, bool locked, const QColor &accent,
                        const QFont &font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const qreal h = size.height();
    const qreal cx = size.width() / 2;
    // A locked level ignores the accent; the number and the padlock share the muted ink.
    const QColor ink = locked ? UiTokens::TEXT_MUTED : accent;

    QFont number_font = font;
    number_font.setPixelSize(NUMBER_FONT_SIZE);
    const QFontMetricsF metrics(number_font);
    const QString number = QString::number(level);
    painter.setFont(number_font);
    painter.setPen(ink);
    painter.drawText(QPointF(cx - metrics.horizontalAdvance(number) / 2, NUMBER_MIDDLE * h + metrics.ascent() / 2 - 6),
                     number);

    const QPointF row(cx, ROW_MIDDLE * h);
    if (locked) {
        paint_padlock(painter, row, ink);
    } else {
        // The offsets are -40, 0 and 40, which centres the row. With 2 stars, i = 0 and 1 are
        // yellow and i = 2 is faint.
        for (int i = 0; i < 3; ++i) {
            const QColor color = i < stars ? UiTokens::YELLOW : UiTokens::with_alpha(UiTokens::TEXT, 0.18);
            StarRow::draw_star(painter, row + QPointF((i - 1) * STAR_SPACING, 0), STAR_RADIUS, color);
        }
    }
    painter.restore();
}

ButtonStyle level_button_look(const ButtonStyle &game_card, const QColor &accent)
{
    ButtonStyle look = game_card;
    const auto tint = [&accent](BoxStyle &box, qreal fill_alpha, qreal border_alpha) {
        box.fill = UiTokens::with_alpha(accent, fill_alpha);
        box.border_color = UiTokens::with_alpha(accent, border_alpha);
        box.shadow_color = UiTokens::with_alpha(accent, 0.35);
        box.shadow_size = 10;
        // No offset, so the shadow spreads evenly on all sides like a glow.
        box.shadow_offset = QPointF();
    };
    // Hover differs from normal only in its full-strength border; pressed also has a stronger
    // fill.
    tint(look.normal, 0.12, 0.85);
    tint(look.hover, 0.12, 1.0);
    tint(look.pressed, 0.30, 1.0);
    return look;
}

LevelButtonFace::LevelButtonFace(QQuickItem *parent)
    : ScaledPaintedItem(parent)
{
    // Tints the default base look, so look() already carries the accent before any setter runs.
    update_look();
}

void LevelButtonFace::set_level(int level)
{
    if (level == _level)
        return;
    _level = level;
    update();
    emit level_changed();
    emit accessible_name_changed();
}

void LevelButtonFace::set_stars(int stars)
{
    // Clamped before the comparison, so setting 5 on a face that shows 3 changes nothing and emits
    // nothing.
    stars = std::clamp(stars, 0, 3);
    if (stars == _stars)
        return;
    _stars = stars;
    update();
    emit stars_changed();
    emit accessible_name_changed();
}

void LevelButtonFace::set_locked(bool locked)
{
    if (locked == _locked)
        return;
    _locked = locked;
    update();
    emit locked_changed();
    emit accessible_name_changed();
}

void LevelButtonFace::set_accent(const QColor &accent)
{
    if (accent == _accent)
        return;
    _accent = accent;
    // The accent colours both the button's boxes and the drawn number, so it needs a new look as
    // well as a repaint.
    update_look();
    update();
    emit accent_changed();
}

void LevelButtonFace::set_font(const QFont &font)
{
    if (font == _font)
        return;
    _font = font;
    update();
    emit font_changed();
}

// Asks for no repaint, because paint() doesn't use the look; only the button around the face does.
void LevelButtonFace::set_base_look(const ButtonStyle &look)
{
    if (look == _base_look)
        return;
    _base_look = look;
    update_look();
    emit base_look_changed();
}

QString LevelButtonFace::accessible_name() const
{
    // The star count is left out while locked, just as the drawing leaves out the stars.
    if (_locked)
        return QStringLiteral("Level %1, locked").arg(_level);
    return QStringLiteral("Level %1, %2 of 3 stars").arg(_level).arg(_stars);
}

void LevelButtonFace::paint(QPainter *painter)
{
    paint_level_button(*painter, size(), _level, _stars, _locked, _accent, _font);
}

void LevelButtonFace::geometryChange(const QRectF &new_geometry, const QRectF &old_geometry)
{
    ScaledPaintedItem::geometryChange(new_geometry, old_geometry);
    // The drawing is laid out by the height, so a new size paints afresh at its texture size.
    if (new_geometry.size() != old_geometry.size()) {
        polish();
        update();
    }
}

// Emits only when the tinted result really differs, so the button isn't restyled for nothing.
void LevelButtonFace::update_look()
{
    const ButtonStyle look = level_button_look(_base_look, _accent);
    if (look == _look)
        return;
    _look = look;
    emit look_changed();
}

} // namespace zk
