#pragma once

#include "app/composition_root.h"
#include "platform/simulated_ad_sdk.h"
#include "platform/simulated_device.h"
#include "platform/simulated_games_sdk.h"
#include "platform/simulated_share_sheet.h"
#include "screens/main/main_screen.h"
#include "screens/screen.h"
#include "services/ads.h"
#include "services/app_state.h"
#include "services/feedback.h"
#include "services/play_games.h"
#include "services/progress_recorder.h"
#include "services/round_recording.h"
#include "services/save_manager.h"
#include "services/share_manager.h"
#include "ui/ui_tokens.h"

#include "item_input.h"
#include "item_search.h"
#include "manual_scheduler.h"
#include "sound_log.h"
#include "step_driver.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

// The app's root in an offscreen window over the services the composition root builds (a
// temporary save directory, the real save store, navigation, feedback, ads and leaderboards) with
// the phone's parts simulated, and the animation clock, the round clock, the wall clock and the
// one-shot timers in the test's hands. A test requests a screen through AppState as a button
// would, finds the screen's parts by name, clicks, types and steps frames and timers.
struct ScreenFixture
{
    struct Options
    {
        QSize size{1080, 1920};
        // Written as save.cfg before the save store starts; empty starts a fresh save.
        QByteArray save_text{};
        // A phone (vibration, mobile-only rows) instead of a desktop.
        bool mobile = false;
        // The scripted ad network and games service instead of absent ones.
        bool simulated_ads = false;
        bool simulated_games = false;
        // The script of the simulated games service (implies simulated_games).
        std::optional<zk::SimulatedGamesSdk::Script> games_script{};
        // Stand-in leaderboard ids for every board, so the boards are online when signed in.
        bool online_boards = false;
        qint64 unix_now = 1'800'000'000;
        // The screen the root asks for at start; the root's default is home.
        bool start_root = true;
    };

    ScreenFixture() : ScreenFixture(Options{}) {}

    explicit ScreenFixture(Options options)
        : opts(std::move(options))
        , device(QRect(), opts.mobile)
    {
        if (!opts.save_text.isEmpty()) {
            QFile file(save_path());
            if (file.open(QIODevice::WriteOnly))
                file.write(opts.save_text);
        }
        if (opts.simulated_ads)
            simulated_ad_sdk = std::make_unique<zk::SimulatedAdSdk>(phone_answers);
        if (opts.games_script)
            simulated_games_sdk = std::make_unique<zk::SimulatedGamesSdk>(*opts.games_script, phone_answers);
        else if (opts.simulated_games)
            simulated_games_sdk = std::make_unique<zk::SimulatedGamesSdk>(phone_answers);

        zk::AppOptions app;
        app.data_dir = dir.path();
        zk::AppClocks clocks;
        clocks.timers = &scheduler;
        clocks.running_ms = [this] { return scheduler.now_ms(); };
        clocks.unix_seconds = [this] { return unix_now; };
        clocks.round_usec = [this] { return now_usec; };
        zk::AppParts parts;
        parts.device = &device;
        parts.sound_output = &sounds;
        parts.ad_sdk = simulated_ad_sdk.get();
        parts.games_sdk = simulated_games_sdk.get();
        // Shares draw the real card and reach the scripted share sheet.
        parts.share_sheet = &share_sheet;
        parts.stand_in_boards = opts.online_boards;
        services = std::make_unique<zk::CompositionRoot>(app, clocks, parts);
        save = &services->save_manager();
        progress = &services->progress_recorder();
        app_state = &services->app_state();
        feedback = &services->feedback();
        ad_sdk = &services->ad_sdk();
        games_sdk = &services->games_sdk();
        ads = &services->ads();
        play_games = &services->play_games();
        share = &services->share_manager();

        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(opts.size);
        if (opts.start_root)
            start();
    }

    // The screens go before the services they hold.
    ~ScreenFixture() { delete root; }

    ScreenFixture(const ScreenFixture &) = delete;
    ScreenFixture &operator=(const ScreenFixture &) = delete;

    // Builds the root screen as main does (it asks for home) and shows the window.
    void start()
    {
        if (root)
            return;
        root = zk::MainScreen::create(engine, window, services->screen_services(), device);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        settle();
    }

    // The screen on display.
    zk::Screen *screen() const { return root ? qobject_cast<zk::Screen *>(root->current()) : nullptr; }
    template<typename T>
    T *screen_as() const
    {
        return root ? qobject_cast<T *>(root->current()) : nullptr;
    }

    // A named part of the screen on display (or of the root when no screen has it). Parts that a
    // Repeater made are found through the item tree, since they are no QObject children.
    template<typename T = QQuickItem>
    T *part(const QString &name) const
    {
        if (QQuickItem *current = root ? root->current() : nullptr) {
            if (T *found = current->findChild<T *>(name))
                return found;
            if (T *found = qobject_cast<T *>(find_item(current, name)))
                return found;
        }
        return root ? root->findChild<T *>(name) : nullptr;
    }

    // Where a part's centre lies in the window, in window pixels.
    QPoint centre_of(const QQuickItem &item) const { return centre_in_scene(item); }

    // A click on a part as the mouse makes it, through the window, so the input filter, the
    // screen's touch hooks and the controls see it as a player's click. False when the part is
    // missing or not visible; a disabled control simply takes nothing.
    bool click(const QString &name)
    {
        polish();
        return click_item(part(name));
    }

    // The same for a part found some other way (inside another part, or one of several alike).
    bool click_item(QQuickItem *item)
    {
        polish();
        if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
            return false;
        click_centre(&window, *item);
        let_phone_answer(0);
        return true;
    }

    void click_at(QPointF window_pos)
    {
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, window_pos.toPoint());
        let_phone_answer(0);
    }

    // Real key events to the window's focused item.
    void type_text(const QString &text)
    {
        for (const QChar c : text) {
            const Qt::Key key = c.isLetterOrNumber() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, &window, key, QString(c), Qt::NoModifier);
        }
    }
    void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window, key, modifiers);
    }
    // The back gesture as a desktop gives it.
    void back() { press_key(Qt::Key_Escape); }

    // Frames of `seconds` each: the round clock and the animation clock move together, so frame
    // animations (the play screen's frames), property animations and fades all advance.
    void step_frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            now_usec += qint64(std::llround(seconds * 1e6));
            const qint64 ms = qint64(std::llround(seconds * 1000.0));
            driver.step(ms);
            let_phone_answer(ms);
        }
    }

    // Moves the one-shot timers of the screens and services on by `ms`.
    void advance_timers(qint64 ms)
    {
        scheduler.advance(ms);
        let_phone_answer(ms);
    }

    // Lets the simulated phone services answer, and the services answer back, until `done` holds;
    // neither the frames nor the timers move. Whether it came to hold.
    bool phone_answers_until(const std::function<bool()> &done)
    {
        for (int i = 0; i < 100 && !done(); ++i)
            let_phone_answer(ONE_FRAME_MS);
        return done();
    }

    // Lets the latest fade-in end and the positioners place their items, so the screen is fully
    // shown and every part is where a player would see it.
    void settle()
    {
        step_frames(12);
        polish();
    }

    // Positioners and layouts place their items when the window polishes; a test that reads or
    // clicks a place waits for that first.
    void polish()
    {
        if (QQuickTest::qIsPolishScheduled(&window) && !QQuickTest::qWaitForPolish(&window))
            qWarning("the window did not polish");
    }

    QString save_path() const { return dir.filePath(QStringLiteral("save.cfg")); }
    QByteArray read_save() const
    {
        QFile file(save_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    zk::SimulatedGamesSdk *simulated_games() const { return simulated_games_sdk.get(); }

    Options opts;
    StepDriver driver;
    QTemporaryDir dir;
    qint64 unix_now = opts.unix_now;
    qint64 now_usec = 50'000'000;
    ManualScheduler scheduler;
    // The simulated phone services answer on a clock of their own, which moves with every frame,
    // timer step and click, so that their answers arrive a moment later as on a phone.
    ManualScheduler phone_answers;
    zk::SimulatedDevice device;
    SoundLog sounds;
    zk::SimulatedShareSheet share_sheet;
    std::unique_ptr<zk::SimulatedAdSdk> simulated_ad_sdk;
    std::unique_ptr<zk::SimulatedGamesSdk> simulated_games_sdk;
    std::unique_ptr<zk::CompositionRoot> services;
    // The root's services.
    zk::SaveManager *save = nullptr;
    zk::ProgressRecorder *progress = nullptr;
    zk::AppState *app_state = nullptr;
    zk::Feedback *feedback = nullptr;
    zk::AdSdk *ad_sdk = nullptr;
    zk::GamesSdk *games_sdk = nullptr;
    zk::Ads *ads = nullptr;
    zk::PlayGames *play_games = nullptr;
    zk::ShareManager *share = nullptr;
    QQmlEngine engine;
    QQuickWindow window;
    zk::MainScreen *root = nullptr;

private:
    static constexpr qint64 ONE_FRAME_MS = 16;

    void let_phone_answer(qint64 ms)
    {
        phone_answers.advance(ms);
        QCoreApplication::processEvents();
    }
};
