#pragma once

#include "app/composition_root.h"
#include "core/round_clock.h"
#include "games/reaction_test/reaction_test_board.h"
#include "screens/main/main_screen.h"
#include "screens/play/event_age.h"
#include "screens/play/play_screen.h"
#include "services/app_state.h"
#include "services/save_manager.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <optional>

// The renderer a window draws with, as a name for logs and checks.
inline QString graphics_api_of(const QQuickWindow &window)
{
    const QSGRendererInterface *renderer = window.rendererInterface();
    if (!renderer)
        return QStringLiteral("none");
    switch (renderer->graphicsApi()) {
    case QSGRendererInterface::Software: return QStringLiteral("software");
    case QSGRendererInterface::OpenGL: return QStringLiteral("opengl");
    default: return QStringLiteral("other");
    }
}

// The whole app in a real window that draws and runs its frames by itself, playing Reaction Test
// rounds whose press events enter where the platform hands them to Qt, stamped in whole
// milliseconds as a platform stamps them. The round clock and the platform's clock are the steady
// clock plus a jump the rig adds to skip the random waits; nothing else of the app is stood in for.
struct ReactionTimingRig
{
    // What one press measured: the time since the presented go frame that the board recorded.
    struct Reading
    {
        qint64 expected_usec = 0;
        qint64 measured_usec = 0;
        bool false_start = false;
        bool recorded = false;
        qint64 error_usec() const { return measured_usec - expected_usec; }
    };

    explicit ReactionTimingRig(int level = 0, QSize size = {540, 960})
        : _level(level)
    {
        options.data_dir = dir.path();
        services = std::make_unique<zk::CompositionRoot>(options);
        // Every level open, so a level of several reactions can be played at once.
        services->save_manager().set_value("reaction_test_stars", QString(20, '3'));
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(size);
        if (!zk::MainScreen::SCREENS.contains(zk::AppState::HOME))
            QTest::ignoreMessage(QtCriticalMsg, "No scene registered for screen: home");
        root = zk::MainScreen::create(engine, window, services->screen_services(), services->device());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }

    ~ReactionTimingRig() { delete root; }

    ReactionTimingRig(const ReactionTimingRig &) = delete;
    ReactionTimingRig &operator=(const ReactionTimingRig &) = delete;

    // Read on the render thread too when it presents a frame.
    qint64 now() const { return zk::RoundClock::steady_usec() + _jump.load(); }
    void jump_to(qint64 usec)
    {
        const qint64 ahead = usec - now();
        if (ahead > 0)
            _jump.fetch_add(ahead);
    }

    QString graphics_api() const { return graphics_api_of(window); }

    // A fresh round of the rig's level, its screen faded in and its first wait running.
    bool open_round()
    {
        // The new board starts its round on the steady clock before the rig can hand it its own,
        // so the two begin the round equal.
        _jump.store(0);
        services->app_state().play(QStringLiteral("reaction_test"), _level);
        play = qobject_cast<zk::PlayScreen *>(root->current());
        board = play ? qobject_cast<zk::ReactionTestBoard *>(play->get_game()) : nullptr;
        if (!board)
            return fail("no Reaction Test board");
        const zk::RoundClock::UsecSource clock = [this] { return now(); };
        play->set_time_source(clock);
        play->set_event_age(zk::EventAge(clock));
        QObject::connect(board, &zk::ReactionTestBoard::go_marked, board, [this](qint64 at, bool presented) {
            go_usec = at;
            go_presented = presented;
        });
        QObject::connect(board, &zk::ReactionTestBoard::tap_timed, board, [this](qint64 since) { last_since = since; });
        go_usec.reset();
        // The new screen fades in over a few real frames; the go signal should not show through it.
        if (!QTest::qWaitFor([this] { return play->opacity() >= 1.0 && board->round().state() == State::WAITING; }, 3000))
            return fail("the round did not begin its wait");
        // The quickest event the play screen has seen sets where its clock and the platform's
        // meet: presses just past a millisecond's start, handed over at once, off the panel.
        const QQuickItem *title = play->findChild<QQuickItem *>(QStringLiteral("Title"));
        const QPointF off_panel = title ? title->mapToScene(QPointF(title->width() / 2, title->height() / 2)) : QPointF(4, 4);
        for (int i = 0; i < 5; ++i) {
            jump_to((now() / 1000 + 1) * 1000);
            click(off_panel, now());
        }
        return board->round().state() == State::WAITING || fail("a press off the panel was taken as a tap");
    }

    // Brings the round to its next go signal and waits for the frame that shows it. Answers the
    // moment that frame was presented, on the round clock's time base. A go signal that no frame
    // showed in time (a machine too busy to draw) was timed by the board's own clock instead; it
    // is left, counted, and a fresh round tried.
    std::optional<qint64> await_go()
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (attempt > 0)
                ++unpresented_goes;
            const bool fresh = attempt > 0 || !board || board->round().is_finished() || board->is_reported();
            if (fresh && !open_round())
                return {};
            if (!bring_up_go())
                return {};
            if (go_presented)
                return go_usec;
        }
        fail("no frame presented the go signal within the board's wait, five times over");
        return {};
    }

    bool bring_up_go()
    {
        using S = State;
        const zk::ReactionRound &round = board->round();
        if (round.state() == S::TOO_SOON || round.state() == S::MISSED || round.state() == S::BETWEEN) {
            // A stamp may read up to a millisecond early: wait the guard out with room to spare.
            jump_to(now() + zk::ReactionRound::RETRY_GUARD_USEC + 2'000);
            click(panel_centre(), now());
            if (round.state() != S::WAITING)
                return fail("the press after the retry guard began no new wait");
        }
        go_usec.reset();
        // Skip the wait: the next frame finds the delay over.
        jump_to(now() - round.clock.elapsed_at(now()) + round.delay_usec());
        return QTest::qWaitFor([this] { return go_usec.has_value(); }, 3000) || fail("the go signal was never timed");
    }

    // A press at `at_usec` (round clock's time base) on the panel's middle, delivered as soon as
    // that moment has come.
    std::optional<Reading> press(qint64 go_at, qint64 at_usec)
    {
        const zk::ReactionRound &round = board->round();
        const int false_starts = round.false_starts();
        const qsizetype recorded = round.attempt_usecs().size();
        last_since.reset();
        jump_to(at_usec);
        click(panel_centre(), at_usec);
        if (!last_since) {
            fail("the press was not timed against the go signal");
            return {};
        }
        Reading reading;
        reading.expected_usec = at_usec - go_at;
        reading.measured_usec = *last_since;
        reading.false_start = round.false_starts() == false_starts + 1;
        reading.recorded = round.attempt_usecs().size() == recorded + 1;
        if (reading.recorded && round.attempt_usecs().last() != *last_since) {
            fail("the recorded reaction differs from the measured one");
            return {};
        }
        return reading;
    }

    QPointF panel_centre() const
    {
        const QQuickItem *panel = board->signal_panel();
        return panel->mapToScene(QPointF(panel->width() / 2, panel->height() / 2));
    }

    // A mouse press and release through the platform's way into Qt, stamped in whole ms.
    void click(QPointF at, qint64 stamp_usec)
    {
        const int stamp = int(stamp_usec / 1000);
        qt_handleMouseEvent(&window, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, stamp);
        qt_handleMouseEvent(&window, at, window.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, stamp);
    }

    using State = zk::ReactionRound::State;

    QTemporaryDir dir;
    zk::AppOptions options;
    std::unique_ptr<zk::CompositionRoot> services;
    QQmlEngine engine;
    QQuickWindow window;
    zk::MainScreen *root = nullptr;
    zk::PlayScreen *play = nullptr;
    zk::ReactionTestBoard *board = nullptr;
    std::optional<qint64> go_usec;
    bool go_presented = false;
    std::optional<qint64> last_since;
    // Why the last step failed.
    QString why;
    // Go signals that the board had to time by its own clock.
    int unpresented_goes = 0;

private:
    bool fail(const char *reason)
    {
        why = QString::fromLatin1(reason);
        return false;
    }

    int _level = 0;
    std::atomic<qint64> _jump{0};
};
