#pragma once

#include "app/composition_root.h"
#include "core/ini_document.h"
#include "core/save_schema.h"
#include "screens/main/main_screen.h"
#include "services/app_state.h"
#include "services/save_manager.h"

#include "item_search.h"
#include "manual_scheduler.h"
#include "step_driver.h"

#include <QDir>
#include <QFile>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <cmath>
#include <functional>
#include <memory>

// The whole app as main builds it — the composition root with every service over a temporary save
// directory, the root screen, a window of a phone's shape — on one clock that the test holds: each
// stepped frame moves the animations, the round clock, the frame clock of the play screen, the
// one-shot timers of screens and services and the app's running time together, and presents the
// frame. The test acts only through the window: touches, the mouse, keys and the back gesture.
struct AppFixture
{
    struct Options
    {
        QSize size{540, 960};
        // The scripted ad network, games service and share sheet of --simulate-services.
        bool simulate_services = false;
        // Written as save.cfg before the app starts; empty starts a fresh save.
        QByteArray save_text;
        // Where the save lives; empty: a temporary directory of the fixture's own.
        QString data_dir;
    };

    AppFixture() : AppFixture(Options{}) {}
    explicit AppFixture(QSize size, bool simulate_services = false)
        : AppFixture(Options{size, simulate_services, {}, {}})
    {
    }

    explicit AppFixture(Options options)
    {
        StepDriver::present_at_once();
        app_options.data_dir = options.data_dir.isEmpty() ? dir.path() : options.data_dir;
        app_options.simulate_services = options.simulate_services;
        if (!options.save_text.isEmpty()) {
            QFile file(save_path());
            if (file.open(QIODevice::WriteOnly))
                file.write(options.save_text);
        }
        zk::AppClocks clocks;
        clocks.timers = &timers;
        clocks.running_ms = [this] { return timers.now_ms(); };
        clocks.round_usec = [this] { return now_usec; };
        // Touches carry the platform's real stamps, which the stepped frames leave behind. Read
        // against a clock that stands still, each later stamp is the freshest yet: every touch
        // counts as made in the frame it arrives in.
        clocks.input_usec = [] { return qint64(0); };
        services = std::make_unique<zk::CompositionRoot>(app_options, clocks);
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(options.size);
        driver.present_to(&window);
        root = zk::MainScreen::create(engine, window, services->screen_services(), services->device());
        services->show_stand_ins(window);
        if (root)
            QObject::connect(root, &zk::MainScreen::quit_requested, &window, [this] { quit = true; });
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        settle();
    }

    // The screens go before the services they hold.
    ~AppFixture() { delete root; }

    AppFixture(const AppFixture &) = delete;
    AppFixture &operator=(const AppFixture &) = delete;

    // --- The clock -------------------------------------------------------------------------

    // `count` frames of 1/60 s each, in whole milliseconds (17, 16, 17, ...), so that three
    // frames are 50 ms and the timers and the animations move with the round clock exactly.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++frame_count;
            const qint64 ms = (frame_count * 1000 + 30) / 60;
            now_usec = START_USEC + ms * 1000;
            timers.advance(ms - timers.now_ms());
            driver.step(ms - driver.elapsed());
        }
    }
    void seconds(double s) { frames(std::max(1, int(std::lround(s * 60)))); }

    // Frames until `done` holds, at most `max_seconds` of them; whether it came to hold.
    bool frames_until(const std::function<bool()> &done, double max_seconds = 5.0)
    {
        for (int i = 0, n = int(std::lround(max_seconds * 60)); i < n && !done(); ++i)
            frames(1);
        return done();
    }

    // The fade of a new screen, and the positioners placing its parts.
    void settle()
    {
        frames(12);
        polish();
    }

    void polish()
    {
        if (QQuickTest::qIsPolishScheduled(&window) && !QQuickTest::qWaitForPolish(&window))
            qWarning("the window did not polish");
    }

    // --- What a player sees ----------------------------------------------------------------

    QString screen() const { return services->app_state().current_screen(); }
    QQuickItem *current() const { return root ? root->current() : nullptr; }

    // A named part of the screen on display, also one that a Repeater made; else one of what
    // shows in front of the screens (the simulated ad network's forms and ads).
    QQuickItem *part(const QString &name) const
    {
        if (QQuickItem *screen_item = current()) {
            if (auto *found = screen_item->findChild<QQuickItem *>(name))
                return found;
            if (QQuickItem *found = find_item(screen_item, name))
                return found;
        }
        return find_item(window.contentItem(), name);
    }

    QString text(const QString &name) const
    {
        QQuickItem *item = part(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }

    // Visible on screen: the part and every item above it.
    bool shows(const QString &name) const
    {
        QQuickItem *item = part(name);
        return item && item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
    }

    QPoint centre_of(const QQuickItem &item) const
    {
        return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
    }

    // --- What a player does ----------------------------------------------------------------

    void press(QPoint at, int finger = 0)
    {
        QTest::touchEvent(&window, touchscreen.get()).press(finger, at, &window).commit();
    }
    void release(QPoint at, int finger = 0)
    {
        QTest::touchEvent(&window, touchscreen.get()).release(finger, at, &window).commit();
    }
    // A finger's press and release at a window point, as the touchscreen delivers them.
    void touch(QPoint at, int finger = 0)
    {
        press(at, finger);
        release(at, finger);
    }

    // A tap on a part once it shows and takes presses (the results screen holds its buttons back
    // for a moment), then the frames of whatever it opened fading in. False when it never does.
    bool tap(const QString &name, double wait_seconds = 2.0)
    {
        const auto ready = [&] {
            QQuickItem *item = part(name);
            return shows(name) && item->isEnabled();
        };
        if (!frames_until(ready, wait_seconds)) {
            qWarning().noquote() << "cannot tap" << name << "on" << screen();
            return false;
        }
        polish();
        touch(centre_of(*part(name)));
        settle();
        return true;
    }

    // The mouse's click, the desktop's finger.
    bool click(const QString &name, double wait_seconds = 2.0)
    {
        const auto ready = [&] {
            QQuickItem *item = part(name);
            return shows(name) && item->isEnabled();
        };
        if (!frames_until(ready, wait_seconds))
            return false;
        polish();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre_of(*part(name)));
        settle();
        return true;
    }

    // The back gesture as a desktop gives it.
    void back()
    {
        QTest::keyClick(&window, Qt::Key_Escape);
        settle();
    }

    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // --- The save file ---------------------------------------------------------------------

    QString save_path() const { return QDir(app_options.data_dir).filePath(QStringLiteral("save.cfg")); }

    // A value of the save file as it lies on disk.
    QVariant saved(const QString &key) const
    {
        QFile file(save_path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto document = zk::IniDocument::parse(file.readAll());
        return document ? document->value(zk::SaveSchema::SECTION, key) : QVariant();
    }

    static constexpr qint64 START_USEC = 10'000'000;

    StepDriver driver;
    ManualScheduler timers;
    qint64 now_usec = START_USEC;
    qint64 frame_count = 0;
    QTemporaryDir dir;
    zk::AppOptions app_options;
    std::unique_ptr<zk::CompositionRoot> services;
    QQmlEngine engine;
    QQuickWindow window;
    zk::MainScreen *root = nullptr;
    std::unique_ptr<QPointingDevice> touchscreen{QTest::createTouchDevice()};
    bool quit = false;
};
