/*
 * Reads a game's accent text as a colour and falls back to cyan when it does not parse.
 */
#include "ui/game_accent.h"

#include "core/game_record.h"
#include "core/record.h"
#include "ui/ui_tokens.h"

namespace zk {

QColor accent_of(const QVariantMap &game)
{
    const QColor accent = QColor::fromString(record::get_text(game, game_key::ACCENT));
    return accent.isValid() ? accent : UiTokens::CYAN;
}

} // namespace zk
