/*
 * Builds the tile records from the progress recorder at the moment of the call. Stars and rounds
 * come from one read of the profile stats, while cleared levels are asked for separately. The list
 * is a snapshot, so newer numbers need another call.
 */
#include "screens/headline_tiles.h"

#include "core/profile_stats_record.h"
#include "core/record.h"
#include "services/progress_recorder.h"
#include "ui/ui_tokens.h"

namespace zk {

namespace {

QVariantMap tile(const QString &icon, int icon_size, qint64 value, const QString &caption, const QColor &color)
{
    return {{QStringLiteral("icon"), icon},
            {QStringLiteral("icon_size"), icon_size},
            {QStringLiteral("value"), value},
            {QStringLiteral("caption"), caption},
            {QStringLiteral("color"), color}};
}

} // namespace

QVariantList headline_tiles(const ProgressRecorder &progress, int star_icon_size, int icon_size)
{
    const QVariantMap stats = progress.profile_stats();
    // Only the star takes star_icon_size; the home screen, for one, passes 36 for it and 34 for
    // the other two.
    return {
        tile(QStringLiteral("star"), star_icon_size, record::get_int(stats, stats_key::TOTAL_STARS),
             QStringLiteral("Total Stars"), UiTokens::YELLOW),
        tile(QStringLiteral("medal"), icon_size, progress.levels_cleared(), QStringLiteral("Levels Cleared"),
             UiTokens::CYAN),
        tile(QStringLiteral("trophy"), icon_size, record::get_int(stats, stats_key::ROUNDS),
             QStringLiteral("Rounds Played"), UiTokens::YELLOW),
    };
}

} // namespace zk
