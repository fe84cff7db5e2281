/*
 * Runs the results screen by joining four helpers: the texts, the star reveal, the confetti and
 * the button actions. setup only stores the round, and the first entry into the tree fills the
 * texts, from which the level, stars, unlock offer and celebration for the other helpers are read.
 * Presses go through the actions object, which decides whether they count and when the destination
 * runs. Delays pass through after(), which uses the shared scheduler when there is one and a Qt
 * timer otherwise.
 */
#include "screens/results/results_screen.h"

#include "core/record.h"
#include "core/request_keys.h"
#include "core/round_result.h"
#include "core/scheduler.h"
#include "screens/results/confetti_plan.h"
#include "screens/results/results_actions.h"
#include "screens/results/results_lines.h"
#include "screens/results/star_reveal.h"
#include "services/app_state.h"

#include <QTimer>

#include <cmath>

namespace zk {

ResultsScreen::ResultsScreen(QQuickItem *parent)
    : Screen(parent)
    , _lines(new ResultsLines(this))
    , _reveal(new StarReveal(this))
    , _confetti(new ConfettiPlan(this))
    , _actions(new ResultsActions(this))
{
    // An ad that opens the next level updates the texts directly. press_primary reads them at the
    // press, so it then leads to the new level.
    connect(_actions, &ResultsActions::next_level_opened, _lines, &ResultsLines::show_next_level_unlocked);
}

void ResultsScreen::open(AppState &app_state, const OpenArgs &args)
{
    app_state.open_results(args.game_id, {{round_key::LEVEL, args.level}});
}

// Must run before entered_tree, which reads both members once and ignores later changes.
void ResultsScreen::setup(const QVariantMap &params)
{
    _game_id = record::get_text(params, request_key::GAME_ID);
    _result = record::get_map(params, request_key::RESULT);
}

bool ResultsScreen::is_celebrating() const
{
    return _lines->celebrates();
}

void ResultsScreen::entered_tree()
{
    // A second entry would fill the texts again and replay the sounds, stars and confetti.
    if (_entered)
        return;
    _entered = true;

    const ScreenServices &s = services();
    // Comes before everything below, since the level, stars, offer and celebration are all results
    // of this call.
    _lines->fill(_game_id, _result, s.save_manager);
    const int level = _lines->level();
    const int stars = _lines->stars();
    const auto wait = [this](double seconds, std::function<void()> action) { after(seconds, std::move(action)); };
    if (level > 0)
        _reveal->start(stars, wait, [this] { play_sound(QStringLiteral("correct")); });

    // Must precede offer_unlock, which takes the ad service from what is stored here.
    _actions->set_round({s.ads, s.share_manager, s.progress_recorder, s.save_manager}, _game_id, level, _result,
                        [this] { return is_shown(); });
    if (_lines->offers_unlock())
        _actions->offer_unlock();

    // Keeps presses without effect for the first INPUT_LOCK_SECONDS, so a tap left over from the
    // game does not leave the page at once.
    _actions->set_locked(true);
    after(INPUT_LOCK_SECONDS, [this] { _actions->set_locked(false); });

    // Confetti is thrown for every classic round and for a level with at least one star. A passed
    // level without a celebration throws the ordinary 60 pieces, a celebrated one 160.
    const bool celebrate = _lines->celebrates();
    if (celebrate)
        play_sound(QStringLiteral("new_best"));
    // A failed level celebrates a new player level with its sound alone.
    _confetti->start(celebrate, level == 0 || stars > 0, wait);
}

bool ResultsScreen::is_shown() const
{
    return _entered && parentItem() != nullptr;
}

void ResultsScreen::press_unlock()
{
    _actions->watch_unlock_ad();
}

void ResultsScreen::press_share()
{
    _actions->share();
}

void ResultsScreen::press_primary()
{
    AppState *app = services().app_state;
    if (!app)
        return;
    // The destination may run only after an ad, so it captures copies of the game and level
    // instead of this screen.
    const QString game = _game_id;
    const int level = _lines->level();
    // With level 4 passed and 5 open, this goes to the intro of 5; otherwise it plays the same
    // level again, where 0 is the classic round.
    if (_lines->primary_opens_next())
        _actions->leave([app, game, level] { app->open_intro(game, level + 1); });
    else
        _actions->leave([app, game, level] { app->play(game, level); });
}

void ResultsScreen::press_replay()
{
    AppState *app = services().app_state;
    if (!app || !_lines->replay_visible())
        return;
    const QString game = _game_id;
    const int level = _lines->level();
    _actions->leave([app, game, level] { app->play(game, level); });
}

void ResultsScreen::press_levels()
{
    AppState *app = services().app_state;
    if (!app)
        return;
    const QString game = _game_id;
    _actions->leave([app, game] { app->open_levels(game); });
}

void ResultsScreen::press_home()
{
    AppState *app = services().app_state;
    if (!app)
        return;
    _actions->leave([app] { app->go_home(); });
}

bool ResultsScreen::handle_back()
{
    // Acts only while the levels button could be pressed: not locked, leaving or watching an ad.
    if (_actions->buttons_enabled())
        press_levels();
    // Returns true even when the press had no effect.
    return true;
}

void ResultsScreen::after(double seconds, std::function<void()> action)
{
    // Rounded, not cut off, so a product that lands just under a whole millisecond does not lose
    // one: 0.5 seconds gives 500.
    const qint64 ms = std::llround(seconds * 1000.0);
    // Passing this screen as the timer's context drops the pending action when the screen is
    // destroyed, which matters because the actions capture it.
    if (Scheduler *scheduler = services().scheduler)
        scheduler->call_after(ms, this, std::move(action));
    else
        QTimer::singleShot(ms, this, std::move(action));
}

} // namespace zk
