/*
 * Holds one tile's look and runs its tap animations from the time steps handed to advance().
 * mark_done() and flash_wrong() only set timers and the first frame; advance() then moves the
 * timers that are not negative and reports whether one is left. The item's own painting leaves the
 * flash out, and set_flash() passes its strength to two layers instead. Setters repaint just the
 * parts whose picture depends on the changed value.
 */
#include "games/number_rush/number_tile.h"

#include "games/number_rush/tile_layer.h"
#include "ui/ui_tokens.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>

namespace zk {

NumberTile::NumberTile(QQuickItem *parent)
    : ScaledPaintedItem(parent)
    , _color(UiTokens::CYAN)
    , _font(QGuiApplication::font())
{
    setTransformOrigin(QQuickItem::Center);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
    _flash_box = new TileLayer(this, [this](QPainter &painter) {
        paint_number_tile_flash_box(painter, box(), base_look(), _font);
    });
    _flash_border = new TileLayer(this, [this](QPainter &painter) { paint_number_tile_flash_border(painter, box()); });
}

// The border layer is left out because its picture depends on the size alone.
void NumberTile::repaint_all()
{
    update();
    _flash_box->update();
}

void NumberTile::set_number(int number)
{
    if (_number == number)
        return;
    // No repaint here: the label is what gets painted, not the number.
    _number = number;
    emit number_changed();
}

void NumberTile::set_label(const QString &label)
{
    if (_label == label)
        return;
    _label = label;
    repaint_all();
    emit label_changed();
}

void NumberTile::set_color(const QColor &color)
{
    if (_color == color)
        return;
    _color = color;
    repaint_all();
    emit color_changed();
}

void NumberTile::set_mirror(bool mirror)
{
    if (_mirror == mirror)
        return;
    _mirror = mirror;
    repaint_all();
    emit mirror_changed();
}

void NumberTile::set_keep_lit(bool keep_lit)
{
    if (_keep_lit == keep_lit)
        return;
    _keep_lit = keep_lit;
    // The flash layer is painted undimmed whatever this value is, so only the tile itself needs a
    // repaint.
    update();
    emit keep_lit_changed();
}

// Ends the pop and the flash but leaves a shake running. The flash strength also stays as it was,
// so callers set it themselves.
void NumberTile::stop_tween()
{
    _pop_time = -1.0;
    _flash_time = -1.0;
    setScale(1.0);
}

void NumberTile::set_flash(double flash)
{
    if (_wrong_flash == flash)
        return;
    _wrong_flash = flash;
    _flash_box->show_at(flash);
    _flash_border->show_at(flash);
}

void NumberTile::mark_done()
{
    const bool was_done = _done;
    _done = true;
    stop_tween();
    // Without this, a tile tapped right in the middle of a flash would keep its layers partly
    // visible.
    set_flash(0.0);
    _pop_time = 0.0;
    setScale(POP_SCALE);
    update();
    if (!was_done)
        emit done_changed();
}

void NumberTile::flash_wrong()
{
    stop_tween();
    _flash_time = 0.0;
    set_flash(1.0);
    _shake_time = 0.0;
    // A second wrong tap during a shake starts from the angle reached, so the tile does not jump.
    _shake_from = rotation();
}

bool NumberTile::advance(double delta)
{
    delta = std::max(0.0, delta);
    if (_pop_time >= 0.0) {
        _pop_time += delta;
        if (_pop_time >= POP_SECONDS) {
            _pop_time = -1.0;
            setScale(1.0);
        } else {
            static const QEasingCurve ease(QEasingCurve::OutBack);
            // OutBack passes 1 before it settles, so the scale dips slightly below 1.0 and comes
            // back.
            setScale(POP_SCALE + (1.0 - POP_SCALE) * ease.valueForProgress(_pop_time / POP_SECONDS));
        }
    }
    if (_flash_time >= 0.0) {
        _flash_time += delta;
        if (_flash_time >= FLASH_SECONDS) {
            _flash_time = -1.0;
            set_flash(0.0);
        } else {
            set_flash(1.0 - _flash_time / FLASH_SECONDS);
        }
    }
    if (_shake_time >= 0.0) {
        _shake_time += delta;
        // The angle follows from the total time, so a long frame may skip steps. At 0.075 s the
        // step is 1 and t is 0.5, halfway from -4 to 4 degrees, which gives 0.
        const int step = int(_shake_time / SHAKE_STEP_SECONDS);
        if (step >= SHAKE_STEPS) {
            _shake_time = -1.0;
            setRotation(SHAKE_ANGLES[SHAKE_STEPS - 1]);
        } else {
            const double from = step == 0 ? _shake_from : SHAKE_ANGLES[step - 1];
            const double t = (_shake_time - step * SHAKE_STEP_SECONDS) / SHAKE_STEP_SECONDS;
            setRotation(from + (SHAKE_ANGLES[step] - from) * t);
        }
    }
    return is_animating();
}

NumberTileLook NumberTile::base_look() const
{
    NumberTileLook look = this->look();
    look.flash = 0.0;
    return look;
}

NumberTileLook NumberTile::look() const
{
    NumberTileLook look;
    look.label = _label;
    look.color = _color;
    look.mirror = _mirror;
    look.dimmed = _done && !_keep_lit;
    look.flash = _wrong_flash;
    return look;
}

QRectF NumberTile::box() const
{
    const double room = NUMBER_TILE_SHADOW_ROOM;
    // A 120 by 120 tile gets a 100 by 100 box at (10, 10). At 20 or less a side becomes zero, and
    // the paint functions then draw nothing.
    return QRectF(room, room, std::max(0.0, width() - 2 * room), std::max(0.0, height() - 2 * room));
}

void NumberTile::paint(QPainter *painter)
{
    paint_number_tile(*painter, box(), base_look(), _font);
}

QSize NumberTile::wanted_texture_size() const
{
    // At the grid's scale: the tile's own pop and shake are transforms that never repaint it. The
    // base item applies the screen's pixel ratio itself.
    return texture_size_at_scale_of(parentItem());
}

void NumberTile::itemChange(ItemChange change, const ItemChangeData &value)
{
    ScaledPaintedItem::itemChange(change, value);
    // The window is null when the tile leaves a scene, so this runs on entry only. A label set
    // before that is kept.
    if (change == ItemSceneChange && value.window && _label.isEmpty())
        set_label(QString::number(_number));
}

void NumberTile::geometryChange(const QRectF &new_geometry, const QRectF &old_geometry)
{
    ScaledPaintedItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) {
        // Child items keep their own size, so the layers are resized here to go on covering the
        // tile.
        for (TileLayer *layer : {_flash_box, _flash_border}) {
            layer->setSize(new_geometry.size());
            layer->polish();
            layer->update();
        }
        polish();
        update();
    }
}

} // namespace zk
