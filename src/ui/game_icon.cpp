#include "ui/game_icon.h"

#include "ui/drawing.h"
#include "ui/picture_cache.h"
#include "ui/ui_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace zk {

namespace {

void paint_tiles(QPainter &painter, QPointF c, double r, const QColor &tile_color, const QColor &digit_color,
                 const QFont &base_font)
{
    const double side = 0.5 * r;
    const double gap = 0.1 * r;
    const double step = side + gap;
    const QPointF origin = c - QPointF(side + gap / 2, side + gap / 2);
    const int pixel_size = int(std::floor(side * 0.72));
    QFont font = base_font;
    // Too small to read: the tiles go without digits rather than with a font of no size.
    const bool with_digits = pixel_size >= 1;
    if (with_digits)
        font.setPixelSize(pixel_size);
    const QFontMetricsF metrics(font);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k) {
        const QRectF tile(origin + QPointF((k % 2) * step, (k / 2) * step), QSizeF(side, side));
        painter.fillRect(tile, tile_color);
        if (!with_digits)
            continue;
        const QString digit = QString::number(k + 1);
        const double x = tile.center().x() - metrics.horizontalAdvance(digit) / 2;
        const double baseline = tile.center().y() + metrics.ascent() - metrics.height() / 2;
        painter.setFont(font);
        painter.setPen(digit_color);
        painter.drawText(QPointF(x, baseline), digit);
        painter.setPen(Qt::NoPen);
    }
    painter.restore();
}

} // namespace

void paint_game_icon(QPainter &painter, const QRectF &rect, const QString &game_id, const QColor &disc_color,
                     const QColor &symbol_color, const QColor &number_color, const QFont &font)
{
    const double r = std::min(rect.width(), rect.height()) / 2;
    if (!drawable(rect.width()) || !drawable(rect.height()))
        return;
    const QPointF c = rect.center();
    fill_disc(painter, c, r, disc_color);
    if (game_id == QLatin1String("fast_tap")) {
        draw_ring(painter, c, 0.62 * r, 48, symbol_color, 0.12 * r);
        fill_disc(painter, c, 0.28 * r, symbol_color);
    } else if (game_id == QLatin1String("reaction_test")) {
        fill_polygon(painter, c, r,
                     {{0.12, -0.62}, {-0.34, 0.08}, {-0.02, 0.08}, {-0.14, 0.62}, {0.34, -0.12}, {0.02, -0.12}},
                     symbol_color);
    } else if (game_id == QLatin1String("number_rush")) {
        const QColor digits = number_color.alpha() == 0 ? disc_color : number_color;
        paint_tiles(painter, c, r, symbol_color, digits, font);
    }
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

void GameIcon::paint(QPainter *painter)
{
    // The digits take the app's font.
    PictureCache::shared().paint(*painter, PictureCache::item_key(*this, {QFont().key()}), [this](QPainter &p) {
        paint_game_icon(p, box(), _game_id, _disc_color, _symbol_color, _number_color);
    });
}

} // namespace zk
