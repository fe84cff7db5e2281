/*
 * Maps a level's config to one of two fixed colour sets: the exact text "pink" gives the pink one,
 * other text the green.
 */
#include "games/reaction_test/go_colours.h"

#include "core/level_config_record.h"
#include "core/record.h"
#include "ui/ui_tokens.h"

namespace zk {

GoColours GoColours::from_config(const QVariantMap &config)
{
    if (record::get_text(config, config_key::GO_COLOR) == QLatin1String("pink"))
        return {UiTokens::PINK, QStringLiteral("pink"), UiTokens::GREEN, UiTokens::ORANGE};
    return {UiTokens::GREEN, QStringLiteral("green"), UiTokens::YELLOW, UiTokens::CORAL};
}

} // namespace zk
