#pragma once

#include "games/fast_tap/fast_tap_board.h"
#include "games/fast_tap/tap_target.h"
#include "games/number_rush/number_rush_board.h"
#include "games/number_rush/tile_grid.h"
#include "games/reaction_test/reaction_test_board.h"
#include "screens/play/play_screen.h"

#include "app_fixture.h"

#include <QList>

// Plays the round on display as a player does: it reads where the board shows its target, its
// tiles or its signal and touches the window there, and steps the frames in between. It never
// calls the play screen or a board.
struct RoundDriver
{
    explicit RoundDriver(AppFixture &fixture) : app(fixture) {}

    zk::PlayScreen *play() const { return qobject_cast<zk::PlayScreen *>(app.current()); }
    template<typename Board>
    Board *board() const
    {
        return play() ? qobject_cast<Board *>(play()->get_game()) : nullptr;
    }
    zk::FastTapBoard *fast_tap() const { return board<zk::FastTapBoard>(); }
    zk::ReactionTestBoard *reaction() const { return board<zk::ReactionTestBoard>(); }
    zk::NumberRushBoard *rush() const { return board<zk::NumberRushBoard>(); }

    bool in_state(zk::PlayScreen::State state) const { return play() && play()->state() == state; }

    // Through the count-in to the running round.
    bool to_running() { return app.frames_until([this] { return in_state(zk::PlayScreen::RUNNING); }, 4.0); }
    // Frames until the board has reported, and not one more: the end hold starts there.
    bool to_the_end(double max_seconds = 12.0)
    {
        return app.frames_until([this] { return !play() || in_state(zk::PlayScreen::ENDING); }, max_seconds);
    }
    // The end hold, then the results screen fading in.
    bool to_results()
    {
        const bool shown = app.frames_until([this] { return app.screen() == zk::AppState::RESULTS; }, 12.0);
        app.settle();
        return shown;
    }

    // --- Fast Tap --------------------------------------------------------------------------

    // Where a point of the play field lies in the window.
    QPoint field_point(QPointF field) const
    {
        const zk::TapTarget *target = fast_tap()->target();
        return target->parentItem()->mapToScene(target->position() + field).toPoint();
    }
    QPoint target_point() const
    {
        const zk::TapTarget *target = fast_tap()->target();
        return field_point(target->centre(target->active()));
    }
    // One touch on the target, then `gap` frames.
    void tap_target(int gap = 1)
    {
        app.touch(target_point());
        app.frames(gap);
    }
    // A whole round from its count-in: `taps` touches on the target `gap` frames apart, then
    // the rest of the round, its end hold and the results.
    bool fast_tap_round(int taps, int gap = 1)
    {
        if (!fast_tap() || !to_running())
            return false;
        for (int i = 0; i < taps && in_state(zk::PlayScreen::RUNNING); ++i)
            tap_target(gap);
        return to_the_end() && to_results();
    }

    // --- Reaction Test ---------------------------------------------------------------------

    // The go signal as the player sees it: the panel asks for the tap, and the frame that
    // shows it has been presented.
    bool shows_go() const
    {
        const zk::ReactionTestBoard *b = reaction();
        return b && b->round().state() == zk::ReactionRound::State::GREEN && !b->round().is_go_pending()
               && b->headline() == QStringLiteral("TAP NOW!");
    }
    bool to_go() { return app.frames_until([this] { return shows_go(); }, 10.0); }

    // The middle of the signal panel, or of the spot when the level shows one.
    QPoint signal_point() const
    {
        const zk::ReactionTestBoard *b = reaction();
        const QQuickItem *panel = b->signal_panel();
        const QPointF local = b->spot_visible() ? b->spot_center() : QPointF(panel->width() / 2, panel->height() / 2);
        return panel->mapToScene(local).toPoint();
    }
    void tap_signal() { app.touch(signal_point()); }

    // A round of one reaction per entry, each that many milliseconds after its go signal (at the
    // first frame that far on: a multiple of 50 ms falls on a frame); between
    // reactions the tap that asks for the next wait, after the guard.
    bool reaction_round(const QList<int> &reactions_ms)
    {
        if (!reaction())
            return false;
        for (qsizetype i = 0; i < reactions_ms.size(); ++i) {
            if (i > 0) {
                app.seconds(0.6);
                tap_signal();
            }
            if (!to_go())
                return false;
            const qint64 tap_at = app.now_usec + reactions_ms[i] * 1000;
            app.frames_until([&] { return app.now_usec >= tap_at; }, 6.0);
            tap_signal();
        }
        return to_the_end(1.0) && to_results();
    }

    // --- Number Rush -----------------------------------------------------------------------

    // The middle of a tile's cell in the window: a press there takes that tile however it pops.
    QPoint tile_point(int number) const
    {
        const zk::NumberRushBoard *b = rush();
        const zk::TileGrid *grid = b->grid();
        const int slot = int(b->round().layout().indexOf(number));
        return grid->mapToScene(grid->cell_rect(slot).center()).toPoint();
    }
    void tap_tile(int number) { app.touch(tile_point(number)); }

    // A whole round from its count-in: every target in order, `gap` frames apart.
    bool rush_round(int gap = 15)
    {
        if (!rush() || !to_running())
            return false;
        for (int i = 0; i < 40 && in_state(zk::PlayScreen::RUNNING); ++i) {
            tap_tile(rush()->round().next_number());
            if (in_state(zk::PlayScreen::RUNNING))
                app.frames(gap);
        }
        return to_the_end(1.0) && to_results();
    }

    AppFixture &app;
};
