/*
 * Connects the game's results to an online leaderboard service and passes the service's answers on
 * as signals. The board list is built once, one board per game and a last one for total stars, and
 * ties board names to service ids. Scores and board requests reach the service only while the
 * player is signed in; scores submitted earlier wait, the best one per board, and go out on
 * authentication. Answers come back by service id, are mapped to board names, and are turned into
 * entries for the listeners.
 */
#include "services/play_games.h"

#include "core/game_definition.h"
#include "core/leaderboard_record.h"
#include "core/levels.h"
#include "core/record.h"
#include "core/round_result.h"
#include "services/save_manager.h"
#include "zk/build_settings.h"

#include <algorithm>

namespace zk {

namespace {

GamesSdk::TimeSpan to_sdk_span(int span)
{
    // Any value other than the first two, even an unknown one, is read as all time.
    switch (span) {
    case PlayGames::DAILY:
        return GamesSdk::TimeSpan::Daily;
    case PlayGames::WEEKLY:
        return GamesSdk::TimeSpan::Weekly;
    default:
        return GamesSdk::TimeSpan::AllTime;
    }
}

int from_sdk_span(GamesSdk::TimeSpan span)
{
    switch (span) {
    case GamesSdk::TimeSpan::Daily:
        return PlayGames::DAILY;
    case GamesSdk::TimeSpan::Weekly:
        return PlayGames::WEEKLY;
    case GamesSdk::TimeSpan::AllTime:
        break;
    }
    return PlayGames::ALL_TIME;
}

} // namespace

LeaderboardIds LeaderboardIds::from_build()
{
    LeaderboardIds ids;
    for (const GameDefinition &game : game_definitions())
        ids.of_board.insert(game.id, game.leaderboard_id);
    ids.of_board.insert(PlayGames::STARS, QString::fromUtf8(build::LEADERBOARD_STARS));
    return ids;
}

LeaderboardIds LeaderboardIds::with_stand_ins() const
{
    LeaderboardIds filled = *this;
    const auto fill = [&filled](const QString &board) {
        // Ids that are already set are kept; a board named "x" without one gets "simulated.x".
        if (filled.id(board).isEmpty())
            filled.of_board.insert(board, QStringLiteral("simulated.") + board);
    };
    for (const GameDefinition &game : game_definitions())
        fill(game.id);
    fill(PlayGames::STARS);
    return filled;
}

QHash<QString, bool> LeaderboardIds::lower_is_better_by_id() const
{
    QHash<QString, bool> boards;
    for (const GameDefinition &game : game_definitions()) {
        // Boards without an id are left out, since they would all share the empty key and
        // overwrite each other.
        if (!id(game.id).isEmpty())
            boards.insert(id(game.id), game.lower_is_better());
    }
    if (!id(PlayGames::STARS).isEmpty())
        boards.insert(id(PlayGames::STARS), false);
    return boards;
}

PlayGames::PlayGames(GamesSdk &sdk, SaveManager &save, const LeaderboardIds &ids, QObject *parent)
    : QObject(parent)
    , _sdk(sdk)
    , _save(save)
{
    for (const GameDefinition &game : game_definitions()) {
        // A game without a unit_one uses its unit in both places; the last field is the save key
        // by which _bounded() limits a score.
        _boards.append({game.id, ids.id(game.id), game.title, game.unit,
                        game.unit_one.isEmpty() ? game.unit : game.unit_one, game.lower_is_better(),
                        QLatin1String(game.score_field().key)});
    }
    _boards.append({STARS, ids.id(STARS), QStringLiteral("Total Stars"), QStringLiteral("stars"), QStringLiteral("star"),
                    false, {}});
}

PlayGames::~PlayGames() = default;

void PlayGames::start()
{
    if (_started)
        return;
    // Set before the checks, so a service that is absent or fails to start is not tried again.
    _started = true;
    if (!_sdk.is_present() || !_sdk.start())
        return;
    _available = true;
    // Queued even when the service answers on this thread, so no answer lands inside the call
    // that asked for it.
    constexpr auto queued = Qt::QueuedConnection;
    connect(&_sdk, &GamesSdk::authenticated, this, &PlayGames::_on_authenticated, queued);
    connect(&_sdk, &GamesSdk::current_player_loaded, this, &PlayGames::_on_player_loaded, queued);
    connect(&_sdk, &GamesSdk::top_scores_loaded, this, &PlayGames::_on_top_scores, queued);
    connect(&_sdk, &GamesSdk::player_score_loaded, this, &PlayGames::_on_player_score, queued);
    // Comes after the connections, so its answer has a listener.
    _sdk.check_authenticated();
}

QStringList PlayGames::board_names() const
{
    QStringList names;
    for (const Board &board : _boards)
        names << board.name;
    return names;
}

QVariantMap PlayGames::boards() const
{
    QVariantMap table;
    for (const Board &board : _boards)
        table.insert(board.name, this->board(board.name));
    return table;
}

QVariantMap PlayGames::board(const QString &name) const
{
    const Board *board = _board(name);
    if (!board)
        return {};
    return {{board_key::ID, board->id},
            {board_key::TITLE, board->title},
            {board_key::UNIT, board->unit},
            {board_key::UNIT_ONE, board->unit_one},
            {board_key::LOWER_IS_BETTER, board->lower_is_better}};
}

QString PlayGames::board_for_id(const QString &id) const
{
    // Every board of a build without ids has the empty id; it must not name the first of them.
    if (id.isEmpty())
        return {};
    for (const Board &board : _boards) {
        if (board.id == id)
            return board.name;
    }
    return {};
}

const PlayGames::Board *PlayGames::_board(const QString &name) const
{
    for (const Board &board : _boards) {
        if (board.name == name)
            return &board;
    }
    return nullptr;
}

bool PlayGames::is_configured(const QString &board) const
{
    const Board *entry = _board(board);
    return _available && entry && !entry->id.isEmpty();
}

void PlayGames::sign_in()
{
    if (_available && !_signed_in)
        _sdk.sign_in();
}

void PlayGames::submit_round(const QString &game_id, const QVariantMap &result)
{
    // Only a new best at level 0 goes to the game's own board; rounds at other levels can still
    // raise the star total sent below.
    if (record::get_int(result, round_key::LEVEL) == 0 && record::get_bool(result, round_key::IS_NEW_BEST))
        submit(game_id, record::get_int(result, round_key::SCORE));
    qint64 stars = 0;
    // The total is added up afresh from the save store, so the round's stars count only if they
    // were saved before this call.
    for (const GameDefinition &game : game_definitions())
        stars += _save.total_stars(game.id);
    if (stars > 0)
        submit(STARS, stars);
}

qint64 PlayGames::_bounded(const Board &board, qint64 score) const
{
    // The cap is three stars for each level of each game: 10 levels and 4 games would give 120.
    // This board has no save key, hence its own range.
    if (board.name == STARS)
        return std::clamp<qint64>(score, 0, qint64(3) * Levels::COUNT * qint64(game_definitions().size()));
    // A board hears the very value the save store keeps as the classic best.
    return SaveManager::kept_value(board.best_key, QVariant::fromValue(score)).toLongLong();
}

void PlayGames::submit(const QString &board, qint64 score)
{
    const Board *entry = _board(board);
    if (!entry)
        return;
    score = _bounded(*entry, score);
    // Tested after the bounding, so a negative star total, raised to 0, is dropped too.
    if (score <= 0)
        return;
    if (!_signed_in || !is_configured(board)) {
        const auto held = _pending.constFind(board);
        // One score waits per board, the best in that board's direction: where lower is better,
        // 850 replaces a held 900 and 950 is ignored.
        const bool better = held == _pending.constEnd()
                            || (entry->lower_is_better ? score < held.value() : score > held.value());
        if (better)
            _pending.insert(board, score);
        return;
    }
    _sdk.submit_score(entry->id, score);
}

void PlayGames::load_board(const QString &board, int span)
{
    if (!_signed_in || !is_configured(board))
        return;
    // is_configured() has already found the board, so the pointer is not null here.
    const QString &id = _board(board)->id;
    const GamesSdk::TimeSpan sdk_span = to_sdk_span(span);
    // The two requests are answered separately, in _on_top_scores() and _on_player_score(), so
    // listeners should not count on their order.
    _sdk.load_top_scores(id, sdk_span, GamesSdk::Collection::Public, TOP_SCORES_MAX, true);
    _sdk.load_player_score(id, sdk_span, GamesSdk::Collection::Public);
}

void PlayGames::show_native(const QString &board, int span)
{
    if (_signed_in && is_configured(board))
        _sdk.show_leaderboard(_board(board)->id, to_sdk_span(span));
}

QVariantMap PlayGames::_entry(const GamesScore &score, bool mine) const
{
    // An unknown holder must not match a player whose id has not loaded yet.
    const bool is_me = mine
                       || (!score.holder_player_id.isEmpty() && !_player_id.isEmpty()
                           && score.holder_player_id == _player_id);
    return {{entry_key::RANK, score.rank},
            {entry_key::NAME, score.holder_display_name},
            {entry_key::SCORE_TEXT, score.display_score},
            {entry_key::SCORE, score.raw_score},
            {entry_key::IS_ME, is_me}};
}

void PlayGames::_on_authenticated(bool ok)
{
    // Set before the waiting scores are sent, or submit() would put them back to wait.
    _signed_in = ok;
    emit auth_changed(ok);
    if (!ok)
        return;
    _sdk.load_current_player(false);
    // Emptied first, because submit() puts back a score whose board has no id, and that entry must
    // outlast the loop.
    const QMap<QString, qint64> pending = std::exchange(_pending, {});
    for (const QString &board : board_names()) {
        if (pending.contains(board))
            submit(board, pending.value(board));
    }
}

void PlayGames::_on_player_loaded(const QString &player_id, const QString &display_name)
{
    _player_id = player_id;
    _display_name = display_name;
    emit player_loaded(display_name);
}

void PlayGames::_on_top_scores(const QString &leaderboard_id, GamesSdk::TimeSpan span,
                               const QList<GamesScore> &scores)
{
    const QString board = board_for_id(leaderboard_id);
    if (board.isEmpty())
        return;
    QVariantList entries;
    entries.reserve(scores.size());
    for (const GamesScore &score : scores)
        entries.append(_entry(score, false));
    // Labelled with the span this answer was asked for, so a late answer never poses as a newer one.
    emit scores_loaded(board, from_sdk_span(span), entries);
}

void PlayGames::_on_player_score(const QString &leaderboard_id, GamesSdk::TimeSpan span, bool has_score,
                                 const GamesScore &score)
{
    const QString board = board_for_id(leaderboard_id);
    if (board.isEmpty() || !has_score)
        return;
    // Marked as the player's own without comparing ids, since this answers the request for the
    // player's own score and may arrive before the player id.
    emit my_score_loaded(board, from_sdk_span(span), _entry(score, true));
}

} // namespace zk
