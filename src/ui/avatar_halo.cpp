/*
 * Paints a cyan glow and ring for behind an avatar; the item hands its drawing to the shared
 * picture cache under its own key.
 */
#include "ui/avatar_halo.h"

#include "ui/drawing.h"
#include "ui/picture_cache.h"
#include "ui/ui_tokens.h"

namespace zk {

void paint_avatar_halo(QPainter &painter, const QRectF &rect)
{
    if (!drawable(rect.width()) || !drawable(rect.height()))
        return;
    const QPointF c = rect.center();
    const QColor soft = UiTokens::with_alpha(UiTokens::CYAN, 0.07);
    // The translucent discs overlap, so the glow is strongest within 46, where all five add up,
    // and thins to one layer beyond 55.
    for (const double radius : {46.0, 49.0, 52.0, 55.0, 58.0})
        fill_disc(painter, c, radius, soft);
    draw_ring(painter, c, 47, 48, UiTokens::CYAN, 3);
}

AvatarHalo::AvatarHalo(QQuickItem *parent)
    : DrawnItem(parent)
{
}

void AvatarHalo::paint(QPainter *painter)
{
    PictureCache::shared().paint(*painter, PictureCache::item_key(*this),
                                 [this](QPainter &p) { paint_avatar_halo(p, box()); });
}

} // namespace zk
