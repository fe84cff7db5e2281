/*
 * Turns a badge record, an earned flag and a catalogue position into the colours and texts a tile
 * shows. Nothing derived is stored: the getters work from those three values when read, and each
 * setter that changes one emits the shared tile_changed, so bindings read them all again.
 */
#include "screens/stats/badge_tile.h"

#include "core/badge_record.h"
#include "core/record.h"
#include "ui/ui_tokens.h"

#include <array>

namespace zk {

QColor BadgeTile::medal_colour(int order)
{
    static const std::array<QColor, MEDAL_COLOR_COUNT> colours{
        UiTokens::YELLOW, UiTokens::CYAN, UiTokens::PINK, UiTokens::GREEN, UiTokens::ORANGE, UiTokens::PURPLE,
    };
    // C++ keeps the sign of the left operand in %, so the remainder is shifted up and reduced
    // again to stay a valid index: order 7 gives 1, cyan, and order -1 gives -1 + 6 = 5, purple.
    const int slot = ((order % MEDAL_COLOR_COUNT) + MEDAL_COLOR_COUNT) % MEDAL_COLOR_COUNT;
    return colours[slot];
}

BoxStyle BadgeTile::tile_box(const BoxStyle &card, bool earned)
{
    BoxStyle box = card;
    box.set_margins(12, 14, 12, 14);
    if (!earned)
        box.fill = UiTokens::darkened(UiTokens::SURFACE, 0.25);
    return box;
}

BadgeTile::BadgeTile(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void BadgeTile::setup(const QVariantMap &badge, bool earned, int order)
{
    set_badge(badge);
    set_earned(earned);
    set_order(order);
}

void BadgeTile::set_badge(const QVariantMap &badge)
{
    if (badge == _badge)
        return;
    _badge = badge;
    emit tile_changed();
}

void BadgeTile::set_earned(bool earned)
{
    if (earned == _earned)
        return;
    _earned = earned;
    emit tile_changed();
}

void BadgeTile::set_order(int order)
{
    if (order == _order)
        return;
    _order = order;
    emit tile_changed();
}

QString BadgeTile::name() const
{
    return record::get_text(_badge, badge_key::NAME);
}

QString BadgeTile::how() const
{
    return record::get_text(_badge, badge_key::HOW);
}

QColor BadgeTile::name_colour() const
{
    return _earned ? UiTokens::TEXT : UiTokens::TEXT_MUTED;
}

QString BadgeTile::accessible_name() const
{
    // The three-argument arg() fills all markers in one pass, so a "%2" inside a badge's own name
    // would stay plain text.
    return QStringLiteral("%1 badge, %2. %3").arg(name(), _earned ? QStringLiteral("earned") : QStringLiteral("locked"), how());
}

} // namespace zk
