/*
 * Draws the parts of a game card with QPainter: three free functions each paint one part, and an
 * item picks among them by its kind string. The setters drop an unchanged value; otherwise they
 * store it, request a repaint and then signal. Painting goes through the shared picture cache,
 * which gets a key made from the item and a callback into draw(). A kind that matches no part
 * draws nothing.
 */
#include "ui/game_card_painting.h"

#include "ui/drawing.h"
#include "ui/icons.h"
#include "ui/picture_cache.h"
#include "ui/ui_tokens.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace zk {

namespace {

// Alpha is left as it is. The factors used here are below 1, so the products stay in the range
// fromRgbF() accepts: a channel of 0.8 at 0.55 becomes 0.44.
QColor scaled_channels(const QColor &color, double factor)
{
    return QColor::fromRgbF(float(color.redF() * factor), float(color.greenF() * factor),
                            float(color.blueF() * factor), color.alphaF());
}

} // namespace

void paint_game_card_body(QPainter &painter, const QRectF &rect, const QColor &accent, double corner)
{
    const double w = rect.width();
    const double h = rect.height();
    if (!drawable(w) || !drawable(h))
        return;
    // The cap at half of each side keeps neighbouring corners from overlapping: a 100 by 40 rect
    // with corner 30 gets radius 20.
    const double radius = std::min({corner, w / 2, h / 2});
    // Nine points on each corner's quarter circle, clockwise from the top-left corner.
    const QPointF centres[] = {{radius, radius}, {w - radius, radius}, {w - radius, h - radius}, {radius, h - radius}};
    // One start angle per entry of `centres`, in the same order; reordering one list alone would
    // twist the outline.
    const double starts[] = {M_PI, 1.5 * M_PI, 0.0, 0.5 * M_PI};
    QPolygonF outline;
    outline.reserve(36);
    for (int corner_index = 0; corner_index < 4; ++corner_index) {
        // Nine points make eight steps of 11.25 degrees with both ends included, and the polygon's
        // lines between corners form the straight sides.
        for (int i = 0; i < 9; ++i)
            outline << rect.topLeft() + on_circle(centres[corner_index], radius, starts[corner_index] + i * (M_PI / 2) / 8);
    }
    // Each point's colour mixes the two by its x / width; across a polygon that is a gradient in x.
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, scaled_channels(accent, 0.22));
    gradient.setColorAt(1, scaled_channels(accent, 0.55));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPolygon(outline);
    painter.restore();
}

void paint_icon_ring(QPainter &painter, const QRectF &holder, const QColor &accent)
{
    if (!drawable(holder.width()) || !drawable(holder.height()))
        return;
    const double ring = std::min(holder.width(), holder.height()) / 2 - 4;
    // Sides that passed the first check can still leave no ring: a smaller side of 8 gives radius
    // 0.
    if (!drawable(ring))
        return;
    const QPointF c = holder.center();
    const QColor halo = UiTokens::with_alpha(accent, 0.06);
    // The translucent discs overlap, so colour builds up towards the ring, where all six lie, and
    // thins to one disc at the rim.
    for (int i = 0; i < 6; ++i)
        fill_disc(painter, c, ring + 2 + 3 * i, halo);
    draw_ring(painter, c, ring, 48, UiTokens::with_alpha(accent, 0.9), 4);
}

void paint_card_chevron(QPainter &painter, const QRectF &rect)
{
    if (!drawable(rect.width()) || !drawable(rect.height()))
        return;
    // The radius follows the width alone, so in a rect wider than it is high the disc reaches past
    // the top and bottom.
    fill_disc(painter, rect.center(), rect.width() / 2, UiTokens::with_alpha(Qt::black, 0.45));
    Icons::chevron(painter, rect.center() + QPointF(2, 0), 30, UiTokens::TEXT, 5);
}

GameCardPainting::GameCardPainting(QQuickItem *parent)
    : DrawnItem(parent)
    , _accent(UiTokens::CYAN)
{
}

void GameCardPainting::set_kind(const QString &kind)
{
    if (kind == _kind)
        return;
    _kind = kind;
    update();
    emit kind_changed();
}

void GameCardPainting::set_accent(const QColor &accent)
{
    if (accent == _accent)
        return;
    _accent = accent;
    update();
    emit accent_changed();
}

void GameCardPainting::set_bleed(double bleed)
{
    if (bleed == _bleed)
        return;
    _bleed = bleed;
    update();
    emit bleed_changed();
}

void GameCardPainting::paint(QPainter *painter)
{
    PictureCache::shared().paint(*painter, PictureCache::item_key(*this),
                                 [this](QPainter &p) { draw(p); });
}

void GameCardPainting::draw(QPainter &painter)
{
    // A square item of 126 with bleed 13 leaves a holder of 100: the ring's radius is 46 and its
    // halo's 63, just reaching the item's edge.
    const QRectF rect = box().adjusted(_bleed, _bleed, -_bleed, -_bleed);
    if (_kind == QLatin1String("body"))
        paint_game_card_body(painter, rect, _accent, CORNER);
    else if (_kind == QLatin1String("icon_ring"))
        paint_icon_ring(painter, rect, _accent);
    else if (_kind == QLatin1String("chevron"))
        paint_card_chevron(painter, rect);
}

} // namespace zk
