/*
 * Turns a game record, a best text and a base button look into the texts, colours and boxes of a
 * game card. Only these three inputs are stored and the rest is computed on each read, so a setter
 * has to emit the signal of each value that depends on its input.
 */
#include "ui/game_card_info.h"

#include "core/game_record.h"
#include "core/record.h"
#include "ui/game_accent.h"
#include "ui/ui_tokens.h"

namespace zk {

GameCardInfo::GameCardInfo(QObject *parent)
    : QObject(parent)
{
}

void GameCardInfo::setup(const QVariantMap &game, const QString &best_text)
{
    set_game(game);
    set_best_text(best_text);
}

void GameCardInfo::set_game(const QVariantMap &game)
{
    if (game == _game)
        return;
    _game = game;
    // The boxes take their colour from the game's accent, and the accessible name contains its
    // title and tagline, so both change with the game.
    emit game_changed();
    emit boxes_changed();
    emit accessible_name_changed();
}

void GameCardInfo::set_best_text(const QString &text)
{
    if (text == _best_text)
        return;
    _best_text = text;
    emit best_text_changed();
    emit accessible_name_changed();
}

void GameCardInfo::set_base_look(const ButtonStyle &look)
{
    if (look == _base_look)
        return;
    _base_look = look;
    emit boxes_changed();
}

QString GameCardInfo::game_id() const
{
    return record::get_text(_game, game_key::ID);
}

QString GameCardInfo::title() const
{
    return record::get_text(_game, game_key::TITLE);
}

QString GameCardInfo::tagline() const
{
    return record::get_text(_game, game_key::TAGLINE);
}

QColor GameCardInfo::accent() const
{
    return accent_of(_game);
}

QColor GameCardInfo::icon_disc_color() const
{
    return UiTokens::with_alpha(accent(), 0.18);
}

QString GameCardInfo::best_label() const
{
    return _best_text.isEmpty() ? QStringLiteral("No classic best yet") : QStringLiteral("Best: %1").arg(_best_text);
}

QString GameCardInfo::accessible_name() const
{
    // Passing all three texts in one call fills the places in a single pass, so a "%2" inside a
    // title is not taken for a placeholder.
    return QStringLiteral("%1. %2. %3").arg(title(), tagline(), best_label());
}

BoxStyle GameCardInfo::best_pill_box() const
{
    BoxStyle box;
    box.fill = UiTokens::with_alpha(Qt::black, 0.35);
    box.set_radius_all(22);
    box.set_border_all(1);
    box.border_color = UiTokens::with_alpha(accent(), 0.6);
    box.set_margins(14, 4, 16, 4);
    return box;
}

// Keeps only the margins and the anti-aliasing flag of the state box. A lit card therefore stands
// out through opacity: its border goes from 0.8 to 1.0 and its glow from 0.45 to 0.7.
BoxStyle GameCardInfo::restyled(const BoxStyle &state_box, bool lit) const
{
    BoxStyle box = state_box;
    box.fill = Qt::transparent;
    box.set_radius_all(int(CORNER));
    box.set_border_all(3);
    box.border_color = UiTokens::with_alpha(accent(), lit ? 1.0 : 0.8);
    box.shadow_color = UiTokens::with_alpha(accent(), lit ? 0.7 : 0.45);
    box.shadow_size = UiTokens::GLOW_SIZE;
    box.shadow_offset = QPointF();
    return box;
}

BoxStyle GameCardInfo::normal_box() const
{
    return restyled(_base_look.normal, false);
}

BoxStyle GameCardInfo::hover_box() const
{
    return restyled(_base_look.hover, true);
}

BoxStyle GameCardInfo::pressed_box() const
{
    return restyled(_base_look.pressed, true);
}

BoxStyle GameCardInfo::box_for(bool pressed, bool hovered) const
{
    // A press wins over hover, as in ButtonStyle::box_for, but there is no disabled case here.
    if (pressed)
        return pressed_box();
    return hovered ? hover_box() : normal_box();
}

} // namespace zk
