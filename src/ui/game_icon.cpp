/*
 * Draws a game's icon as a filled disc with the symbol looked up by game id on top, through a free
 * function that works on any painter and an item that wraps it. Each setter that sees a new value
 * stores it, requests a repaint and signals; painting then runs through the shared picture cache.
 */
#include "ui/game_icon.h"

#include "ui/drawing.h"
#include "ui/game_icon_painter.h"
#include "ui/picture_cache.h"
#include "ui/ui_tokens.h"

#include <QPainter>

#include <algorithm>

namespace zk {

void paint_game_icon(QPainter &painter, const QRectF &rect, const QString &game_id, const QColor &disc_color,
                     const QColor &symbol_color, const QColor &number_color, const QFont &font)
{
    const double r = std::min(rect.width(), rect.height()) / 2;
    if (!drawable(rect.width()) || !drawable(rect.height()))
        return;
    const QPointF c = rect.center();
    fill_disc(painter, c, r, disc_color);
    if (const GameIconPainter symbol = game_icon_painter(game_id))
        symbol(painter, {c, r, disc_color, symbol_color, number_color, font});
}

GameIcon::GameIcon(QQuickItem *parent)
    : DrawnItem(parent)
    , _disc_color(UiTokens::TEXT_ON_ACCENT)
    , _symbol_color(UiTokens::TEXT)
{
}

void GameIcon::set_game_id(const QString &id)
{
    if (id == _game_id)
        return;
    _game_id = id;
    update();
    emit game_id_changed();
}

void GameIcon::set_disc_color(const QColor &color)
{
    if (color == _disc_color)
        return;
    _disc_color = color;
    update();
    emit disc_color_changed();
}

void GameIcon::set_symbol_color(const QColor &color)
{
    if (color == _symbol_color)
        return;
    _symbol_color = color;
    update();
    emit symbol_color_changed();
}

void GameIcon::set_number_color(const QColor &color)
{
    if (color == _number_color)
        return;
    _number_color = color;
    update();
    emit number_color_changed();
}

QString GameIcon::picture_key() const
{
    // The font is no property of the item, so it joins the key separately; otherwise a new app
    // font could bring back a picture with the old digits.
    return PictureCache::item_key(*this, {QFont().key()});
}

void GameIcon::paint(QPainter *painter)
{
    PictureCache::shared().paint(*painter, picture_key(), [this](QPainter &p) {
        // No font is passed, so the default QFont() applies, matching the one in picture_key();
        // the two must change together.
        paint_game_icon(p, box(), _game_id, _disc_color, _symbol_color, _number_color);
    });
}

} // namespace zk
