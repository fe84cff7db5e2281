/*
 * Gathers the player's saved progress into plain lists and maps that QML can show. Entering the
 * tree triggers one read(), which takes its numbers from the progress recorder and the save store
 * and its titles, badges and games from the catalogues, then announces the result with a single
 * signal. The lists are snapshots: progress made later appears only after another read().
 */
#include "screens/stats/stats_screen.h"

#include "core/badge_record.h"
#include "core/game_definition.h"
#include "core/game_record.h"
#include "core/history_trend.h"
#include "core/game_registry.h"
#include "core/levels.h"
#include "core/profile.h"
#include "core/profile_stats_record.h"
#include "core/record.h"
#include "screens/headline_tiles.h"
#include "services/app_state.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "ui/bottom_nav_tabs.h"
#include "ui/ui_tokens.h"

#include <algorithm>

namespace zk {

namespace {

QVariantMap row(const QString &key, const QString &value)
{
    return {{"key", key}, {"value", value}};
}

} // namespace

void StatsScreen::open(AppState &app_state, const OpenArgs &)
{
    app_state.open_stats();
}

void StatsScreen::entered_tree()
{
    Screen::entered_tree();
    const SaveManager *store = services().save_manager;
    const ProgressRecorder *progress = services().progress_recorder;
    // Both services are needed. If either is absent, the lists stay as they were, empty on a new
    // screen, and no signal is sent.
    if (store && progress)
        read(*store, *progress);
}

void StatsScreen::read(const SaveManager &store, const ProgressRecorder &progress)
{
    const QVariantMap stats = progress.profile_stats();
    _tiles = headline_tiles(progress, 38, 36);

    // An empty id means there is no favourite, so the dash is shown and the registry is not asked
    // for a game.
    const QString favourite = progress.favourite_game();
    const int level = progress.player_level();
    _rows = {
        row(QStringLiteral("Favourite game"),
            favourite.isEmpty() ? NONE : record::get_text(GameRegistry::get_game(favourite), game_key::TITLE)),
        row(QStringLiteral("Player level"), QStringLiteral("%1 \u00B7 %2").arg(level).arg(Profile::title_for_level(level))),
        row(QStringLiteral("Challenges shared"), QString::number(record::get_int(stats, stats_key::SHARES))),
    };
    // Each game adds two rows, its best and then its stars, below the three fixed rows. The
    // assignment above replaced the old rows, so a repeated read does not pile them up.
    for (const QVariant &entry : GameRegistry::all()) {
        const QVariantMap game = entry.toMap();
        const QString id = record::get_text(game, game_key::ID);
        const QString title = record::get_text(game, game_key::TITLE);
        const QString best = progress.best_text(id);
        _rows << row(QStringLiteral("%1 best").arg(title), best.isEmpty() ? NONE : best);
        // The total allows three stars for each ladder level.
        _rows << row(QStringLiteral("%1 stars").arg(title),
                     QStringLiteral("%1 / %2").arg(store.total_stars(id)).arg(Levels::COUNT * 3));
    }

    const QStringList owned = progress.badges();
    _badge_tiles.clear();
    // Counted by the tiles shown, so an id written twice into the file by hand counts once.
    int earned_count = 0;
    // Walking the catalogue rather than the owned ids keeps locked badges in the list and leaves
    // out owned ids that no badge has. The index is stored as "order", the number from which
    // BadgeTile picks its medal colour.
    for (int i = 0; i < Profile::BADGES.size(); ++i) {
        const QVariantMap badge = Profile::BADGES.at(i).toMap();
        const bool earned = owned.contains(record::get_text(badge, badge_key::ID));
        earned_count += earned ? 1 : 0;
        _badge_tiles << QVariantMap{{"badge", badge}, {"earned", earned}, {"order", i}};
    }
    _badge_count = QStringLiteral("Badges  %1 / %2").arg(earned_count).arg(Profile::BADGES.size());

    _trends.clear();
    for (const GameDefinition &game : game_definitions()) {
        // The same scores are kept twice: as integers for the trend arithmetic and as variants for
        // QML.
        QList<qint64> scores;
        QVariantList values;
        for (const RoundHistory::Entry &entry : progress.history(game.id)) {
            // Only the first value of an entry counts as its score, and front() needs the entry to
            // have one.
            scores << entry.values.front();
            values << entry.values.front();
        }
        const bool has_trend = scores.size() >= HistoryTrend::MIN_ROUNDS;
        // Below the minimum number of rounds both trend texts become the NO_TREND hint and the
        // histogram stays off, even for a game that has one. The spread has its own test for an
        // empty list, because min_element would then return end(), which must not be dereferenced.
        // Its unit is filled in last, at all three places: scores 210, 250 and 400 in ms give
        // "Fastest 210 ms · median 250 ms · slowest 400 ms".
        _trends << QVariantMap{
            {"game_id", game.id},
            {"title", game.title},
            {"accent", game.accent},
            {"values", values},
            {"lower_is_better", game.lower_is_better()},
            {"has_trend", has_trend},
            {"words", has_trend ? HistoryTrend::words(scores, game.lower_is_better(), game.unit) : NO_TREND},
            {"spoken", has_trend ? HistoryTrend::spoken(scores, game.title, game.unit) : NO_TREND},
            {"histogram", has_trend && game.time_histogram},
            {"spread", scores.isEmpty() ? QString()
                                        : QStringLiteral("Fastest %1 %4 \u00B7 median %2 %4 \u00B7 slowest %3 %4")
                                              .arg(*std::min_element(scores.begin(), scores.end()))
                                              .arg(qRound64(HistoryTrend::median(scores)))
                                              .arg(*std::max_element(scores.begin(), scores.end()))
                                              .arg(game.unit)},
            {"histogram_spoken",
             QStringLiteral("Spread of your last %1 %2 times in steps of 20 %3: median %4 %3")
                 .arg(scores.size())
                 .arg(game.title, game.unit)
                 .arg(qRound64(HistoryTrend::median(scores)))},
        };
    }
    // Sent once, after all five properties are rebuilt, so no listener sees new tiles beside old
    // trends.
    emit stats_changed();
}

void StatsScreen::open_tab(const QString &screen_id)
{
    if (AppState *app_state = services().app_state)
        BottomNavTabs::open_tab(*app_state, screen_id);
}

} // namespace zk
