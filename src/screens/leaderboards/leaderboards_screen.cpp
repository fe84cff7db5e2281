/*
 * Keeps the text, tabs and rows of one leaderboard up to date for a view that reads them as
 * properties. setup() picks the board, entered_tree() connects the PlayGames signals and runs the
 * first refresh(), and choosing a board or span runs refresh() again. refresh() resets the state
 * the handlers share (_online, _answered, _rows, _load_token), then either starts an online load
 * or fills a local row from the save at once. An online load ends later in on_scores(),
 * on_my_score() or on_timeout(), which check that state before they change anything.
 */
#include "screens/leaderboards/leaderboards_screen.h"

#include "core/game_definition.h"
#include "core/game_registry.h"
#include "core/leaderboard_record.h"
#include "core/record.h"
#include "core/request_keys.h"
#include "core/save_key.h"
#include "core/scheduler.h"
#include "services/app_state.h"
#include "services/save_manager.h"
#include "ui/bottom_nav_tabs.h"
#include "ui/game_accent.h"
#include "ui/ui_tokens.h"

namespace zk {

namespace {

struct SpanTab
{
    const char *caption;
    int span;
};

// The order here is the order of the tabs. Each span must lie within the range choose_span()
// accepts, or its tab would do nothing.
constexpr SpanTab SPANS[] = {
    {"Today", PlayGames::DAILY},
    {"This week", PlayGames::WEEKLY},
    {"All time", PlayGames::ALL_TIME},
};

} // namespace

// Built once, on the first call. The list is never empty because the stars board is appended, so
// first() is valid here, in setup() and in the initial value of _board.
const QStringList &LeaderboardsScreen::board_order()
{
    static const QStringList order = GameRegistry::ids() + QStringList{PlayGames::STARS};
    return order;
}

void LeaderboardsScreen::open(AppState &app_state, const OpenArgs &args)
{
    app_state.open_leaderboards(args.game_id);
}

// A missing or unknown game id falls back to the first board. Nothing is emitted or loaded here;
// the refresh() in entered_tree() does both.
void LeaderboardsScreen::setup(const QVariantMap &params)
{
    const QString wanted = record::get_text(params, request_key::GAME_ID);
    _board = board_order().contains(wanted) ? wanted : board_order().first();
    _span = PlayGames::ALL_TIME;
}

void LeaderboardsScreen::entered_tree()
{
    // A second entry would connect the signals again, and each answer would then be handled twice.
    if (_entered)
        return;
    _entered = true;
    if (PlayGames *games = services().play_games) {
        // Connected before the refresh() at the end, so that an answer arriving as soon as the
        // load starts is still heard.
        connect(games, &PlayGames::auth_changed, this, &LeaderboardsScreen::refresh);
        // The first list may have come before the player was known: load it again to mark the
        // player's own row.
        connect(games, &PlayGames::player_loaded, this, [this] { _online ? refresh() : update_status(); });
        connect(games, &PlayGames::scores_loaded, this, &LeaderboardsScreen::on_scores);
        connect(games, &PlayGames::my_score_loaded, this, &LeaderboardsScreen::on_my_score);
    }
    // Read before refresh(), because avatar_index is announced by status_changed, which
    // update_status() emits from there.
    if (SaveManager *save = services().save_manager)
        _avatar_index = int(save->get_value(save_key::AVATAR).toLongLong());
    refresh();
}

bool LeaderboardsScreen::handle_back()
{
    if (AppState *app = services().app_state)
        app->go_home();
    // True even when there is no AppState to go home with.
    return true;
}

// A board counts as a game's when the registry has a record for it; an empty record gives the
// yellow.
QColor LeaderboardsScreen::board_accent_of(const QString &board)
{
    const QVariantMap game = GameRegistry::get_game(board);
    return game.isEmpty() ? UiTokens::YELLOW : accent_of(game);
}

// Built afresh on each read from _board, so a change of board shows only after board_changed,
// which refresh() emits. Without PlayGames the board's id stands in for its title.
QVariantList LeaderboardsScreen::board_tabs() const
{
    QVariantList tabs;
    PlayGames *games = services().play_games;
    for (const QString &name : board_order()) {
        const QString title = games ? record::get_text(games->board(name), board_key::TITLE) : name;
        tabs.append(QVariantMap{{QStringLiteral("name"), name},
                                {QStringLiteral("title"), title},
                                {QStringLiteral("current"), name == _board},
                                {QStringLiteral("accent"), board_accent_of(name)}});
    }
    return tabs;
}

QVariantList LeaderboardsScreen::span_tabs() const
{
    QVariantList tabs;
    for (const SpanTab &tab : SPANS) {
        tabs.append(QVariantMap{{QStringLiteral("caption"), QString::fromUtf8(tab.caption)},
                                {QStringLiteral("span"), tab.span},
                                {QStringLiteral("current"), tab.span == _span}});
    }
    return tabs;
}

// Empty without PlayGames, unlike the tabs, which fall back to the board's id.
QString LeaderboardsScreen::board_title() const
{
    PlayGames *games = services().play_games;
    return games ? record::get_text(games->board(_board), board_key::TITLE) : QString();
}

void LeaderboardsScreen::choose_board(const QString &board)
{
    // An unknown board is ignored, so _board stays one of board_order().
    if (!board_order().contains(board))
        return;
    // The board already shown is loaded again: that is how a player retries after a timeout.
    _board = board;
    refresh();
}

// The range check relies on DAILY being the lowest span value and ALL_TIME the highest. Choosing
// the span already shown loads it again.
void LeaderboardsScreen::choose_span(int span)
{
    if (span < PlayGames::DAILY || span > PlayGames::ALL_TIME)
        return;
    _span = span;
    refresh();
}

// Changes no state here: the status and rows follow when auth_changed runs refresh().
void LeaderboardsScreen::sign_in()
{
    if (PlayGames *games = services().play_games)
        games->sign_in();
}

void LeaderboardsScreen::open_native()
{
    if (PlayGames *games = services().play_games)
        games->show_native(_board, _span);
}

void LeaderboardsScreen::open_tab(const QString &screen_id)
{
    if (AppState *app = services().app_state)
        BottomNavTabs::open_tab(*app, screen_id);
}

// Only the normal and hover boxes take the accent; the other boxes keep the plain look's fill. The
// caller's style is copied, not changed.
ButtonStyle LeaderboardsScreen::current_board_look(const ButtonStyle &plain) const
{
    ButtonStyle look = plain;
    const QColor accent = board_accent_of(_board);
    look.normal.fill = accent;
    look.hover.fill = accent;
    look.font_color = UiTokens::TEXT_ON_ACCENT;
    look.font_hover_color = UiTokens::TEXT_ON_ACCENT;
    return look;
}

// The margins apply to every row, so the player's own row differs only in fill and border and its
// text stays in line with the others.
BoxStyle LeaderboardsScreen::row_box(const BoxStyle &card, bool is_me) const
{
    BoxStyle box = card;
    box.margin_top = 12;
    box.margin_bottom = 12;
    box.margin_left = 18;
    box.margin_right = 18;
    if (is_me) {
        box.fill = UiTokens::with_alpha(UiTokens::YELLOW, 0.22);
        box.border_color = UiTokens::YELLOW;
        box.set_border_all(3);
    }
    return box;
}

// Callers set _board and _span first, since board_changed makes the view read the tabs, title and
// accent from them at once.
void LeaderboardsScreen::refresh()
{
    PlayGames *games = services().play_games;
    emit board_changed();
    update_status();

    // Shown in online mode too, until on_my_score() replaces it with the rank. A best of 0 counts
    // as no score and shows a dash.
    const qint64 best = local_best();
    _my_best_text = QStringLiteral("Your best: %1").arg(best > 0 ? formatted(best) : QStringLiteral("—"));
    // Cleared before the load, so the last board's rows don't stand under the new title while the
    // answer is on its way.
    _rows.clear();
    _answered = false;
    // Set before load_board(), because is_current_load() refuses every answer while _online is
    // false.
    _online = games && games->is_signed_in() && games->is_configured(_board);

    if (_online) {
        set_note(LOADING, true);
        // The timer keeps its own copy of the token. If the board is tapped twice, the loads get
        // tokens 1 and 2, and the timer holding 1 finds _load_token at 2 and does nothing.
        const int token = ++_load_token;
        games->load_board(_board, _span);
        if (Scheduler *timers = services().scheduler)
            timers->call_after(LOAD_TIMEOUT_MS, this, [this, token] { on_timeout(token); });
    } else {
        // A load still under way no longer belongs to anything on display.
        ++_load_token;
        show_local_rows();
    }
    // Covers both branches: show_local_rows() and set_note() change the fields without emitting.
    emit rows_changed();
}

// Three cases: signed in, available but not signed in, and not available. Only the middle one
// offers the sign-in button. The order matters, as the second test assumes the first has failed.
void LeaderboardsScreen::update_status()
{
    PlayGames *games = services().play_games;
    if (games && games->is_signed_in()) {
        const QString name = games->display_name().isEmpty() ? QStringLiteral("Play Games player") : games->display_name();
        _status_text = QStringLiteral("Signed in as %1").arg(name);
        _sign_in_visible = false;
    } else if (games && games->is_available()) {
        _status_text = QStringLiteral("Sign in with Google Play Games to compete with players worldwide.");
        _sign_in_visible = true;
    } else {
        _status_text =
            QStringLiteral("Online leaderboards need Google Play Games on an Android phone. Here are your own bests.");
        _sign_in_visible = false;
    }
    emit status_changed();
}

// Called only when _online is false, with _rows already cleared. It adds at most one row, the
// player's own at rank 1, and a note saying why there are no others.
void LeaderboardsScreen::show_local_rows()
{
    const qint64 best = local_best();
    if (best <= 0) {
        set_note(NO_SCORE, true);
        return;
    }
    _rows.append(row(1, player_name(), formatted(best), true));
    PlayGames *games = services().play_games;
    // Signed in and still not online means that this board isn't configured, the one condition of
    // _online left to fail.
    if (games && games->is_signed_in())
        set_note(NOT_ONLINE_NOTE, true);
    else if (games && games->is_available())
        set_note(SIGN_IN_NOTE, true);
    else
        set_note(NOT_LIVE_NOTE, true);
}

// The score signals carry no load token, so an answer is matched by its board and span. Once a
// refresh() has found the player signed out, _online is false and late answers are dropped.
bool LeaderboardsScreen::is_current_load(const QString &board, int span) const
{
    return _online && board == _board && span == _span;
}

void LeaderboardsScreen::on_scores(const QString &board, int span, const QVariantList &entries)
{
    if (!is_current_load(board, span))
        return;
    // Keeps the pending timer from putting the timeout note over these rows. An answer that comes
    // after the timeout is still taken and replaces that note.
    _answered = true;
    _rows.clear();
    for (const QVariant &value : entries) {
        const QVariantMap entry = value.toMap();
        _rows.append(row(int(record::get_int(entry, entry_key::RANK)), record::get_text(entry, entry_key::NAME),
                         record::get_text(entry, entry_key::SCORE_TEXT),
                         record::get_bool(entry, entry_key::IS_ME)));
    }
    // Also hides the loading note: with rows present the text is set but not visible.
    set_note(EMPTY_ONLINE, _rows.isEmpty());
    emit rows_changed();
}

// Leaves _answered alone, so a rank without the score list doesn't stop the timeout. It emits
// rows_changed because my_best_text is announced by that signal.
void LeaderboardsScreen::on_my_score(const QString &board, int span, const QVariantMap &entry)
{
    if (!is_current_load(board, span))
        return;
    _my_best_text = QStringLiteral("Your rank: #%1 \u00b7 %2")
                        .arg(record::get_int(entry, entry_key::RANK))
                        .arg(record::get_text(entry, entry_key::SCORE_TEXT));
    emit rows_changed();
}

// Acts only if the screen is still online, the token is that of the latest load and no scores have
// come. _rows needs no clearing, since refresh() emptied it and only on_scores() fills it online.
void LeaderboardsScreen::on_timeout(int token)
{
    if (!_online || token != _load_token || _answered)
        return;
    set_note(TIMED_OUT, true);
    emit rows_changed();
}

// Returns 0 without a save, for a board with no game definition and for a player with no score;
// callers treat them all as no score.
qint64 LeaderboardsScreen::local_best() const
{
    SaveManager *save = services().save_manager;
    if (!save)
        return 0;
    // The stars board has no saved value of its own here, so its score is the sum of the stars
    // over all games.
    if (_board == PlayGames::STARS) {
        qint64 stars = 0;
        for (const GameDefinition &game : game_definitions())
            stars += save->total_stars(game.id);
        return stars;
    }
    const GameDefinition *game = game_definition(_board);
    return game ? save->get_value(QLatin1String(game->score_field().key)).toLongLong() : 0;
}

// Exactly 1 takes the singular unit; 5, for example, takes the plural one.
QString LeaderboardsScreen::formatted(qint64 value) const
{
    PlayGames *games = services().play_games;
    const QVariantMap board = games ? games->board(_board) : QVariantMap();
    const QString unit = record::get_text(board, value == 1 ? board_key::UNIT_ONE : board_key::UNIT);
    return QStringLiteral("%1 %2").arg(value).arg(unit);
}

// The saved nickname comes first, then the Play Games name, then a fixed word, so the local row is
// never nameless.
QString LeaderboardsScreen::player_name() const
{
    const QString nickname =
        services().save_manager ? services().save_manager->get_value(save_key::NICKNAME).toString() : QString();
    if (!nickname.isEmpty())
        return nickname;
    if (services().play_games && !services().play_games->display_name().isEmpty())
        return services().play_games->display_name();
    return QStringLiteral("You");
}

// The keys are what the view reads from each row, so renaming one here means renaming it there
// too.
QVariantMap LeaderboardsScreen::row(int rank, const QString &name, const QString &score_text, bool is_me) const
{
    return {{QStringLiteral("rank"), rank},
            {QStringLiteral("name"), is_me ? name + QStringLiteral("  (you)") : name},
            {QStringLiteral("score_text"), score_text},
            {QStringLiteral("is_me"), is_me}};
}

// Emits nothing; the caller must emit rows_changed after its last change.
void LeaderboardsScreen::set_note(const QString &text, bool visible)
{
    _note_text = text;
    _note_visible = visible;
}

} // namespace zk
