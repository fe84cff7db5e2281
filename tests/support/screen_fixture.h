#pragma once

#include "core/posix_file_system.h"
#include "platform/absent_ad_sdk.h"
#include "platform/absent_games_sdk.h"
#include "platform/simulated_ad_sdk.h"
#include "platform/simulated_device.h"
#include "platform/simulated_games_sdk.h"
#include "platform/simulated_share_sheet.h"
#include "screens/main/main_screen.h"
#include "screens/play/play_screen.h"
#include "screens/screen.h"
#include "screens/screen_services.h"
#include "screens/share/share_card.h"
#include "services/ads.h"
#include "services/app_state.h"
#include "services/feedback.h"
#include "services/play_games.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "services/share_manager.h"
#include "ui/theme.h"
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
#include <memory>
#include <optional>

// The app's root in an offscreen window over real services (a temporary save directory, the real
// save store, navigation, feedback, ads and leaderboards) with the phone's services simulated, the
// animation clock, the round clock and the one-shot timers in the test's hands. A test requests a
// screen through AppState as a button would, finds the screen's parts by name, clicks, types and
// steps frames and timers.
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
        save = std::make_unique<zk::SaveManager>(dir.path(), [this] { return unix_now; }, files);
        progress = std::make_unique<zk::ProgressRecorder>(*save);
        app_state = std::make_unique<zk::AppState>(
            [this](const QString &game, int level) { return save->is_level_unlocked(game, level); });
        feedback = std::make_unique<zk::Feedback>(
            [this](const QString &key) { return save->get_value(key).toBool(); }, device, sounds);
        if (opts.simulated_ads)
            ad_sdk = std::make_unique<zk::SimulatedAdSdk>();
        else
            ad_sdk = std::make_unique<zk::AbsentAdSdk>();
        if (opts.games_script)
            games_sdk = std::make_unique<zk::SimulatedGamesSdk>(*opts.games_script);
        else if (opts.simulated_games)
            games_sdk = std::make_unique<zk::SimulatedGamesSdk>();
        else
            games_sdk = std::make_unique<zk::AbsentGamesSdk>();
        ads = std::make_unique<zk::Ads>(*ad_sdk, *save, [this] { return scheduler.now_ms(); }, scheduler);
        const zk::LeaderboardIds ids = opts.online_boards ? zk::LeaderboardIds::from_build().with_stand_ins()
                                                          : zk::LeaderboardIds::from_build();
        play_games = std::make_unique<zk::PlayGames>(*games_sdk, *save, ids);
        ads->start();
        play_games->start();

        static std::unique_ptr<zk::Theme> theme = zk::build_theme();
        zk::ThemeQml::instance = theme.get();
        // Shares draw the real card and reach the scripted share sheet.
        share = std::make_unique<zk::ShareManager>(
            *save, *progress, share_sheet, files, dir.path(),
            [badge = theme->label(QStringLiteral("BadgeLabel"))](const QString &game, const QVariantMap &record, bool link) {
                zk::ShareCard card(badge);
                card.setup(game, record, link);
                return card.render();
            },
            QString());
        zk::ShareManagerQml::instance = share.get();
        zk::SaveManagerQml::instance = save.get();
        zk::ProgressRecorderQml::instance = progress.get();
        zk::AppStateQml::instance = app_state.get();
        zk::AdsQml::instance = ads.get();
        zk::PlayGamesQml::instance = play_games.get();
        zk::FeedbackQml::instance = feedback.get();

        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(opts.size);
        if (opts.start_root)
            start();
    }

    ~ScreenFixture()
    {
        // The screens go before the services they hold.
        delete root;
        root = nullptr;
        zk::SaveManagerQml::instance = nullptr;
        zk::ProgressRecorderQml::instance = nullptr;
        zk::AppStateQml::instance = nullptr;
        zk::AdsQml::instance = nullptr;
        zk::PlayGamesQml::instance = nullptr;
        zk::FeedbackQml::instance = nullptr;
        zk::ShareManagerQml::instance = nullptr;
    }

    ScreenFixture(const ScreenFixture &) = delete;
    ScreenFixture &operator=(const ScreenFixture &) = delete;

    // Builds the root as main does (it asks for home) and shows the window.
    void start()
    {
        if (root)
            return;
        root = zk::MainScreen::create(engine, window, services(), device);
        // After the root's own connection: the new screen is current when this runs.
        QObject::connect(app_state.get(), &zk::AppState::screen_requested, &window, [this] { adopt_current(); });
        adopt_current();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        settle();
    }

    zk::ScreenServices services()
    {
        return {app_state.get(), save.get(), progress.get(), feedback.get(), ads.get(), play_games.get(), share.get(),
                &device, &scheduler};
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
        QCoreApplication::processEvents();
        return true;
    }

    void click_at(QPointF window_pos)
    {
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, window_pos.toPoint());
        QCoreApplication::processEvents();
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
            driver.step(qint64(std::llround(seconds * 1000.0)));
            QCoreApplication::processEvents();
        }
    }

    // Moves the one-shot timers of the screens and services on by `ms`.
    void advance_timers(qint64 ms)
    {
        scheduler.advance(ms);
        QCoreApplication::processEvents();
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

    Options opts;
    StepDriver driver;
    QTemporaryDir dir;
    zk::PosixFileSystem files;
    qint64 unix_now = opts.unix_now;
    qint64 now_usec = 50'000'000;
    ManualScheduler scheduler;
    zk::SimulatedDevice device;
    SoundLog sounds;
    std::unique_ptr<zk::SaveManager> save;
    std::unique_ptr<zk::ProgressRecorder> progress;
    std::unique_ptr<zk::AppState> app_state;
    std::unique_ptr<zk::Feedback> feedback;
    zk::SimulatedGamesSdk *simulated_games() const { return dynamic_cast<zk::SimulatedGamesSdk *>(games_sdk.get()); }

    std::unique_ptr<zk::AdSdk> ad_sdk;
    std::unique_ptr<zk::GamesSdk> games_sdk;
    std::unique_ptr<zk::Ads> ads;
    std::unique_ptr<zk::PlayGames> play_games;
    zk::SimulatedShareSheet share_sheet;
    std::unique_ptr<zk::ShareManager> share;
    QQmlEngine engine;
    QQuickWindow window;
    zk::MainScreen *root = nullptr;

private:
    // A play screen runs its round on the fixture's clock.
    void adopt_current()
    {
        if (auto *play = screen_as<zk::PlayScreen>())
            play->set_time_source([this] { return now_usec; });
    }
};
