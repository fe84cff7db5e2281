/*
 * Puts a MainScreen root in a window over probe screens and checks how it handles screen requests,
 * fades, presses, back keys, window sizes and device margins. A test builds a local Shell, asks
 * for a screen through its AppState or sends an event to its window, and reads the outcome from
 * the ScreenProbe that root->current() returns. Time comes from the shell's clock_usec, which a
 * test moves by hand, and from a StepDriver where a test steps the fades itself. The probes share
 * a static count of live screens, which cleanup() compares with zero after the Shell is gone, so a
 * leaked screen fails the test that leaked it.
 */
#include "app/app_modules.h"
#include "platform/simulated_device.h"
#include "screen_probe.h"
#include "screens/main/main_screen.h"
#include "services/app_state.h"

#include "../support/step_driver.h"

#include <QAnimationDriver>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using zk::AppState;
using zk::MainScreen;
using zk::SimulatedDevice;

namespace {

const QUrl PROBE{"qrc:/ZorpKix/TestScreens/ProbeScreen.qml"};
const QUrl BACK_PROBE{"qrc:/ZorpKix/TestScreens/BackProbeScreen.qml"};

// Every screen kind the tests need: ones that leave back to the root, and profile, which takes it.
const MainScreen::ScreenTable PROBES{
    {"home", PROBE}, {"levels", PROBE}, {"intro", PROBE}, {"stats", PROBE}, {"settings", PROBE},
    {"profile", BACK_PROBE},
};

// One app window with a root, as main builds it, over probe screens.
struct Shell
{
    // The default window is half of 1080 x 1920, so the root's scale is 0.5 and a press at (100,
    // 200) in the window reads (200, 400) inside a screen. The device is copied into the member,
    // so a test that changes the device later must do it through shell.device.
    explicit Shell(const MainScreen::ScreenTable &screens = PROBES, QSize size = {540, 960},
                   SimulatedDevice device_ = SimulatedDevice({}, false))
        : device(device_)
    {
        // QML modules under the resource root are found through this path, so it is set before
        // create() is handed the engine.
        engine.addImportPath("qrc:/");
        window.resize(size);
        zk::ScreenServices services{&app_state};
        // The clock is read through this at each call, which is how a test moves time by assigning
        // clock_usec. It also ties the shell to its address: a copied or moved Shell would leave
        // the services reading the old one.
        services.round_clock = [this] { return clock_usec; };
        // The root exists before the window is shown, and home is requested on the way, so the
        // window's first frame can already hold a screen.
        root = MainScreen::create(engine, window, services, device, screens);
        window.show();
    }

    // Null when no screen is on display, and also when the current one is not a probe.
    ScreenProbe *probe() const { return qobject_cast<ScreenProbe *>(root->current()); }
    // The screen on display has faded in and takes presses.
    bool settle() const { return QTest::qWaitFor([this] { return root->is_settled(); }, 2000); }
    // Searches the whole object tree under the root by objectName and gives null when nothing has
    // that name.
    QQuickItem *part(const char *name) const { return root->findChild<QQuickItem *>(name); }

    // Held still unless a test moves it: the first screen's fade counts from its request on it.
    qint64 clock_usec = 0;
    // Members are destroyed in reverse order, so the window goes before the app state, the device
    // and the engine that create() was given along with it. Keep the engine above the window.
    QQmlEngine engine;
    SimulatedDevice device;
    // Answers yes for level 1 of whatever game is asked about and no for other levels, which is
    // why the intro test asks for level 1.
    AppState app_state{[](const QString &, int level) { return level == 1; }};
    QQuickWindow window;
    MainScreen *root = nullptr;
};

// Runs the deletions queued with deleteLater() for all objects at once. A plain processEvents()
// outside an event loop does not deliver them, so a test that expects a replaced screen to be gone
// has to ask for it here.
void flush_deletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestMainScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, when the test's local Shell
    // is already destroyed. The flush comes first because a replaced screen may still be waiting
    // for its queued deletion and would be counted as alive.
    void cleanup()
    {
        flush_deletions();
        QCOMPARE(ScreenProbe::alive, 0);
    }

    void start_up_requests_home()
    {
        Shell shell;
        // Checked before anything else is read through the root, so a failed create() ends the
        // test here and not in a null access.
        QVERIFY(shell.root);
        QVERIFY(shell.probe());
        QCOMPARE(shell.probe()->parentItem(), shell.part("ScreenHost"));
        QCOMPARE(shell.part("ScreenHost")->parentItem(), shell.part("SafeArea"));
        QCOMPARE(shell.app_state.current_screen(), AppState::HOME);
    }

    void start_up_without_a_home_screen_shows_the_backdrop_and_back_quits()
    {
        // The expectation has to be set before the Shell, because home is requested, and the
        // message logged, inside its constructor. Qt Test also fails the test if the message never
        // comes.
        QTest::ignoreMessage(QtCriticalMsg, "No scene registered for screen: home");
        Shell shell(MainScreen::ScreenTable{});
        QVERIFY(!shell.root->current());
        QCOMPARE(shell.window.color(), QColor("#07070F"));

        QSignalSpy quit(shell.root, &MainScreen::quit_requested);
        // A click is a press and a release, and the count of one shows that just one of the two
        // asks to quit. With no screen to answer, back still has to lead out of the app.
        QTest::keyClick(&shell.window, Qt::Key_Escape);
        QCOMPARE(quit.count(), 1);
    }

    void a_request_without_a_scene_leaves_the_screen_on_display()
    {
        Shell shell(MainScreen::ScreenTable{{"home", PROBE}});
        ScreenProbe *home = shell.probe();
        QTest::ignoreMessage(QtCriticalMsg, "No scene registered for screen: stats");
        shell.app_state.open_stats();
        // Compares pointers: the same home object stays on display, not a fresh one built in its
        // place.
        QCOMPARE(shell.probe(), home);
        QVERIFY(home->isVisible());
    }

    // Only home is compiled for the first frame; the other layouts load in the background once
    // it has faded in.
    void a_screen_is_built_whether_or_not_its_layout_has_loaded_data()
    {
        QTest::addColumn<bool>("after_fade_in");
        QTest::newRow("asked for before home has faded in") << false;
        QTest::newRow("asked for while the others load in the background") << true;
    }

    void a_screen_is_built_whether_or_not_its_layout_has_loaded()
    {
        QFETCH(bool, after_fade_in);
        Shell shell;
        if (after_fade_in) {
            QSignalSpy shown(shell.root, &MainScreen::screen_shown);
            // wait() runs the event loop, which the fade needs to advance, and gives up after its
            // default five seconds.
            QVERIFY(shown.wait());
            // The queued start of the background loads.
            QCoreApplication::processEvents();
        }
        // Nothing is awaited between the request and the checks, so the screen must be complete
        // when open_profile() returns, even if its layout has to be compiled on the spot.
        shell.app_state.open_profile();
        QVERIFY(shell.probe());
        // The profile's own layout answers back and the plain probe does not, so this shows that
        // the right layout was built and not just some screen.
        QVERIFY(shell.probe()->back_answer);
    }

    void setup_gets_the_parameters_before_the_screen_enters_the_tree()
    {
        Shell shell;
        shell.app_state.open_intro("fast_tap", 1);
        ScreenProbe *intro = shell.probe();
        // The probe notes its parent and its place in the tree at setup and at entry, since both
        // moments are over by the time open_intro() returns.
        QCOMPARE(intro->setup_calls, 1);
        QCOMPARE(intro->setup_params, (QVariantMap{{"game_id", "fast_tap"}, {"level", 1}}));
        QVERIFY(!intro->in_tree_at_setup);
        QCOMPARE(intro->parent_at_entry.data(), shell.part("ScreenHost"));
        QCOMPARE(intro->size(), shell.part("ScreenHost")->size());
    }

    void a_request_for_the_shown_screen_builds_a_new_one_and_frees_the_old_after_the_frame()
    {
        Shell shell;
        shell.app_state.open_stats();
        // A QPointer turns null when its object is deleted, so the old screen's life can be
        // checked without touching freed memory.
        QPointer<ScreenProbe> first = shell.probe();
        shell.app_state.open_stats();
        ScreenProbe *second = shell.probe();

        QVERIFY(second != first.data());
        QVERIFY(first); // still alive: the request may have come from inside it
        QVERIFY(!first->isVisible());
        // The replaced screen has to leave the host at once, not merely be hidden, or it would
        // still be a child of the host while it waits for its deletion.
        QCOMPARE(shell.part("ScreenHost")->childItems(), QList<QQuickItem *>{second});

        flush_deletions();
        QVERIFY(!first);
        // Three probes were built: home and two for stats. The flush frees both replaced ones, so
        // one is left.
        QCOMPARE(ScreenProbe::alive, 1);
    }

    void the_new_screen_fades_in_linearly_over_the_fade_time()
    {
        Shell shell;
        StepDriver driver;
        QSignalSpy shown(shell.root, &MainScreen::screen_shown);

        shell.app_state.open_stats();
        ScreenProbe *stats = shell.probe();
        QCOMPARE(stats->opacity(), 0.0);
        QVERIFY(!shell.root->is_settled());
        // An animation joins the clock two queued calls after its start.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // A step of zero shows that joining the clock does not by itself move the opacity.
        driver.step(0);
        QCOMPARE(stats->opacity(), 0.0);
        // The whole fade takes 120 ms, so 60 ms gives 60 / 120 = 0.5. The signal must wait for the
        // second half, which the zero count below holds to.
        driver.step(60);
        QCOMPARE(stats->opacity(), 0.5);
        QCOMPARE(shown.count(), 0);
        driver.step(60);
        QCOMPARE(stats->opacity(), 1.0);
        QVERIFY(shell.root->is_settled());
        QCOMPARE(shown.count(), 1);
    }

    // Building the first screen and the window's first frame take a while; the fade counts that
    // time, so the first frame the window presents shows the screen.
    void the_first_screen_shows_in_the_first_frame_data()
    {
        QTest::addColumn<int>("first_frame_ms");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("settled");
        QTest::newRow("at once") << 0 << 0.0 << false;
        // 30 of 120 ms gives 0.25. A fade eased at both ends would also pass through 0.5 at its
        // middle, so the quarter point is what pins the linear course. In the last row 500 ms is
        // past the end, and the opacity stops at 1.
        QTest::newRow("a quarter of the fade after the request") << 30 << 0.25 << false;
        QTest::newRow("longer than the fade after the request") << 500 << 1.0 << true;
    }

    void the_first_screen_shows_in_the_first_frame()
    {
        QFETCH(int, first_frame_ms);
        QFETCH(double, opacity);
        QFETCH(bool, settled);
        // Made before the shell, so home's fade meets the stepped clock from its start. The test
        // never steps it, which leaves clock_usec as the source of home's opacity.
        StepDriver driver;
        Shell shell;
        QSignalSpy shown(shell.root, &MainScreen::screen_shown);
        QSignalSpy swapped(&shell.window, &QQuickWindow::frameSwapped);
        // Home was requested in the constructor at clock 0 and no frame has been awaited yet, so
        // this sets the time between the request and the first frame, in microseconds: 30 ms
        // becomes 30 000.
        shell.clock_usec = first_frame_ms * 1000;
        QVERIFY(swapped.wait());

        QCOMPARE(shell.probe()->opacity(), opacity);
        QCOMPARE(shell.root->is_settled(), settled);
        QCOMPARE(shown.count(), settled ? 1 : 0);

        // A later screen fades from nothing however long it took to build.
        shell.app_state.open_stats();
        // 60 ms is half a fade: a later screen that counted from its request, as the first one
        // does, would show at 0.5 here instead of 0.
        shell.clock_usec += 60'000;
        QVERIFY(swapped.wait());
        QCOMPARE(shell.probe()->opacity(), 0.0);
    }

    // Presses queued behind the one that changed the screen must not keep every screen they
    // replace until the queue has drained: the window's own events are handled here, never the
    // deletions Qt has queued.
    void a_replaced_screen_is_released_at_the_next_press_data()
    {
        QTest::addColumn<QString>("by");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("touch") << "touch";
        QTest::newRow("key") << "key";
    }

    void a_replaced_screen_is_released_at_the_next_press()
    {
        QFETCH(QString, by);
        Shell shell;
        QVERIFY(shell.settle());
        std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
        const QPointF at(20, 20);
        // postEvent() takes ownership, so the events are made with new. The pressed-buttons
        // argument describes the state after the event: left for a press, none for a release.
        const auto mouse = [&](QEvent::Type type) {
            const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            return new QMouseEvent(type, at, shell.window.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        };
        // Delivers just what was posted to the window. The old screen's queued deletion has
        // another receiver and stays in the queue, so if the screen is gone after this, the root
        // has freed it without help from the event loop.
        const auto handle_queue = [&] { QCoreApplication::sendPostedEvents(&shell.window); };
        QPointer<ScreenProbe> home = shell.probe();
        // The request comes from inside the screen, which still runs after it.
        home->on_press = [&] { shell.app_state.open_stats(); };
        // Press and release are both queued before either is handled, so the release arrives when
        // stats has already replaced home.
        QCoreApplication::postEvent(&shell.window, mouse(QEvent::MouseButtonPress));
        QCoreApplication::postEvent(&shell.window, mouse(QEvent::MouseButtonRelease));
        handle_queue();
        QCOMPARE(shell.app_state.current_screen(), AppState::STATS);
        // Still alive after the release too: it is the next press that frees the replaced screen,
        // not just any input event.
        QVERIFY(home);

        if (by == "mouse") {
            QCoreApplication::postEvent(&shell.window, mouse(QEvent::MouseButtonPress));
        } else if (by == "touch") {
            QEventPoint point(1, QEventPoint::State::Pressed, at, at);
            QCoreApplication::postEvent(&shell.window, new QTouchEvent(QEvent::TouchBegin, touchscreen.get(),
                                                                       Qt::NoModifier, {point}));
        } else {
            // Tab is not a back key and asks for no screen, so the release of the old screen can
            // be put down to the key press alone.
            QCoreApplication::postEvent(&shell.window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        }
        handle_queue();
        QVERIFY(!home);
        QCOMPARE(ScreenProbe::alive, 1);
    }

    void back_gesture_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<QString>("then_current");
        QTest::addColumn<bool>("rebuilt");

        // Home is the last stop: back there asks to quit and keeps the same screen object, so the
        // rebuilt column is false. The other screens without an answer lead to a newly built home.
        QTest::newRow("escape on home quits") << int(Qt::Key_Escape) << "home" << true << "home" << false;
        QTest::newRow("android back on home quits") << int(Qt::Key_Back) << "home" << true << "home" << false;
        QTest::newRow("stats has no answer: home") << int(Qt::Key_Escape) << "stats" << false << "home" << true;
        QTest::newRow("settings has no answer: home") << int(Qt::Key_Back) << "settings" << false << "home" << true;
        QTest::newRow("level map has no answer: home") << int(Qt::Key_Escape) << "levels" << false << "home" << true;
        QTest::newRow("profile answers itself") << int(Qt::Key_Escape) << "profile" << false << "profile" << false;
    }

    void back_gesture()
    {
        QFETCH(int, key);
        QFETCH(QString, screen);
        QFETCH(bool, quits);
        QFETCH(QString, then_current);
        QFETCH(bool, rebuilt);

        // The shell is not settled first, so the key arrives during the fade-in. Back has to work
        // there, unlike presses, which are held off until the screen has faded in.
        Shell shell;
        if (screen == "stats")
            shell.app_state.open_stats();
        else if (screen == "settings")
            shell.app_state.open_settings();
        else if (screen == "levels")
            shell.app_state.open_levels("fast_tap");
        else if (screen == "profile")
            shell.app_state.open_profile();
        QPointer<ScreenProbe> before = shell.probe();
        // The total is static because a screen without an answer is deleted in the course of the
        // key click, and a count kept in the object would be lost with it.
        const int back_calls = ScreenProbe::back_calls_total;
        QSignalSpy quit(shell.root, &MainScreen::quit_requested);

        QTest::keyClick(&shell.window, Qt::Key(key));

        QCOMPARE(ScreenProbe::back_calls_total, back_calls + 1);
        QCOMPARE(quit.count(), quits ? 1 : 0);
        QCOMPARE(shell.app_state.current_screen(), then_current);
        QCOMPARE(shell.probe() != before.data(), rebuilt);
        QCOMPARE(before.isNull(), rebuilt); // a replaced screen is gone once the frame has ended
    }

    void held_back_key_counts_once()
    {
        Shell shell;
        // Profile answers back itself and stays on display, so its own counter can still be read
        // at the end. On stats the first press would already have replaced the probe.
        shell.app_state.open_profile();
        QTest::keyPress(&shell.window, Qt::Key_Escape);
        // The last argument marks the event as an auto-repeat, which is what a key held down
        // produces.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&shell.window, &repeat);
        QTest::keyRelease(&shell.window, Qt::Key_Escape);
        QCOMPARE(shell.probe()->back_calls, 1);
    }

    void scale_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSizeF>("view");
        // The expected scale is the smaller of width / 1080 and height / 1920, and the view is the
        // window divided by it. For 1920 x 1080 the ratios are 1.78 and 0.5625, so the view is
        // 1920 high and about 3413 wide: the spare room goes to the view, not to bars at the
        // sides.
        QTest::newRow("base shape, half size") << QSize(540, 960) << 0.5 << QSizeF(1080, 1920);
        QTest::newRow("taller phone") << QSize(1080, 2400) << 1.0 << QSizeF(1080, 2400);
        QTest::newRow("wider than the base") << QSize(1500, 1920) << 1.0 << QSizeF(1500, 1920);
        QTest::newRow("landscape desktop") << QSize(1920, 1080) << 0.5625 << QSizeF(1920 / 0.5625, 1920);
    }

    // Mapping the view's far corner back to the window checks scale and origin together: a view
    // scaled around its centre would have the right size but put that corner elsewhere.
    void scale()
    {
        QFETCH(QSize, window);
        QFETCH(double, scale);
        QFETCH(QSizeF, view);
        Shell shell(PROBES, window);
        QCOMPARE(shell.root->scale(), scale);
        QCOMPARE(shell.root->size(), view);
        // The whole layout fills the window exactly: nothing cut, nothing left over.
        QCOMPARE(shell.root->mapToScene(QPointF(view.width(), view.height())), QPointF(window.width(), window.height()));
        QCOMPARE(shell.probe()->size(), view);
    }

    void scale_follows_the_window()
    {
        Shell shell;
        // Twice the size in the same shape: the scale goes from 0.5 to 1 while the view stays 1080
        // x 1920, so a screen keeps its layout and is just drawn larger.
        shell.window.resize(1080, 1920);
        QCoreApplication::processEvents(); // the platform reports the new size
        QCOMPARE(shell.root->scale(), 1.0);
        QCOMPARE(shell.probe()->size(), QSizeF(1080, 1920));
    }

    // The rectangles are in device pixels and the margins in view units. At 1350 x 2400 the scale
    // is 1.25, so 87 px become 87 / 1.25 = 69.6, cut down to 69. In the last row the right margin
    // is 1080 - 10 - 1040 = 30 and the bottom one is 1920 - 20 - 1840 = 60.
    void safe_area_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("safe");
        QTest::addColumn<QMargins>("margins");
        // 1350 x 2400 makes the root view 0.8 times the window.
        QTest::newRow("desktop leaves the margins alone")
            << false << QSize(1350, 2400) << QRect(0, 87, 1350, 2313) << QMargins();
        QTest::newRow("notch of 87 px, view 0.8 of the window")
            << true << QSize(1350, 2400) << QRect(0, 87, 1350, 2313) << QMargins(0, 69, 0, 0);
        QTest::newRow("every side, unscaled")
            << true << QSize(1080, 1920) << QRect(10, 20, 1040, 1840) << QMargins(10, 20, 30, 60);
    }

    void safe_area()
    {
        QFETCH(bool, mobile);
        QFETCH(QSize, window);
        QFETCH(QRect, safe);
        QFETCH(QMargins, margins);
        Shell shell(PROBES, window, SimulatedDevice(safe, mobile));
        QQuickItem *area = shell.part("SafeArea");
        QCOMPARE(QMargins(shell.root->margin_left(), shell.root->margin_top(), shell.root->margin_right(),
                          shell.root->margin_bottom()),
                 margins);
        QCOMPARE(area->position(), QPointF(margins.left(), margins.top()));
        // Both sides are in view units, so no scale enters: in the row with all four margins the
        // area is 1080 - 10 - 30 = 1040 wide.
        QCOMPARE(area->width(), shell.root->width() - margins.left() - margins.right());
        QCOMPARE(area->height(), shell.root->height() - margins.top() - margins.bottom());
    }

    // In the second row the view stays 1080 x 1920 and just the scale changes, from 1 to 1.25, so
    // the margins have to be worked out again even when the root's own size does not change.
    void safe_area_follows_the_window_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("safe");
        QTest::addColumn<QMargins>("margins");
        QTest::newRow("taller window, taller view")
            << QSize(1080, 2400) << QRect(0, 87, 1080, 2313) << QMargins(0, 87, 0, 0);
        // The view keeps its size, but each device pixel is now 0.8 of a view unit.
        QTest::newRow("same shape, larger window")
            << QSize(1350, 2400) << QRect(0, 87, 1350, 2313) << QMargins(0, 69, 0, 0);
    }

    void safe_area_follows_the_window()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, safe);
        QFETCH(QMargins, margins);
        Shell shell(PROBES, {1080, 1920}, SimulatedDevice({0, 87, 1080, 1833}, true));
        QCOMPARE(shell.root->margin_top(), 87);

        // The new area is in place before the resize, so a recount prompted by the new window size
        // finds it. In the other order the margins could be taken from the old rectangle.
        shell.device.set_safe_area(safe);
        shell.window.resize(window);
        QCoreApplication::processEvents(); // the platform reports the new size
        QCOMPARE(QMargins(shell.root->margin_left(), shell.root->margin_top(), shell.root->margin_right(),
                          shell.root->margin_bottom()),
                 margins);
    }

    void safe_area_is_not_applied_without_sizes()
    {
        // A size with a zero or negative side gives no value at all instead of zero margins, so a
        // caller can tell an unknown size from a device that needs no margins.
        QCOMPARE(MainScreen::safe_margins({0, 1920}, {0, 87, 1080, 1833}, {1080, 1920}), std::nullopt);
        QCOMPARE(MainScreen::safe_margins({1080, -1}, {0, 87, 1080, 1833}, {1080, 1920}), std::nullopt);
        // A device that reports no safe area would otherwise squeeze the screens to nothing.
        QCOMPARE(MainScreen::safe_margins({1080, 1920}, QRect(), {1080, 1920}), std::nullopt);
    }

    void a_screen_may_request_another_from_its_own_handler()
    {
        Shell shell;
        QVERIFY(shell.settle());
        QPointer<ScreenProbe> home = shell.probe();
        home->on_press = [&] { shell.app_state.open_stats(); };
        std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
        // The temporary touch sequence sends its event when it is destroyed at the end of the
        // statement, so the handler has run and the screen has changed by the next line.
        QTest::touchEvent(&shell.window, touchscreen.get()).press(0, {10, 10});

        QVERIFY(shell.probe() != home.data());
        QCOMPARE(shell.app_state.current_screen(), AppState::STATS);
        flush_deletions();
        QVERIFY(!home);
    }

    void a_touch_is_delivered_once_in_root_view_units()
    {
        Shell shell; // scale 0.5
        QVERIFY(shell.settle());
        std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
        QTest::touchEvent(&shell.window, touchscreen.get()).press(7, {100, 200});
        QTest::touchEvent(&shell.window, touchscreen.get()).release(7, {110, 210});
        ScreenProbe *home = shell.probe();

        // Exactly one press: the same touch must not arrive a second time as a mouse event.
        QCOMPARE(home->presses.size(), 1);
        // The platform's finger id was 7, but screens get small indices counted from 0. The
        // position is divided by the scale of 0.5, from (100, 200) to (200, 400), while
        // scene_position stays in window units.
        QCOMPARE(home->presses[0].finger, 0);
        QCOMPARE(home->presses[0].position, QPointF(200, 400));
        QCOMPARE(home->presses[0].scene_position, QPointF(100, 200));
        QCOMPARE(home->releases.size(), 1);
        QCOMPARE(home->releases[0].finger, 0);
        QCOMPARE(home->releases[0].position, QPointF(220, 420));
        QVERIFY(!home->releases[0].cancelled);
    }

    // A quick double tap: the first press opens a screen, the second must not act on it.
    void a_press_counts_only_on_the_screen_it_began_on_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("counts");
        for (bool touch : {false, true}) {
            const char *by = touch ? "touch" : "mouse";
            QTest::addRow("%s held across the change of screen", by) << touch << "before" << false;
            QTest::addRow("%s pressed during the fade-in", by) << touch << "during" << false;
            QTest::addRow("%s pressed once the screen has faded in", by) << touch << "after" << true;
        }
    }

    // The three cases differ in where the press falls: on home before the request, on stats while
    // it fades in, or on stats once it is settled. The release comes after the fade in all of
    // them, so a release without a counted press must be dropped too.
    void a_press_counts_only_on_the_screen_it_began_on()
    {
        QFETCH(bool, touch);
        QFETCH(QString, pressed);
        QFETCH(bool, counts);
        Shell shell;
        QVERIFY(shell.settle());
        std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
        const QPoint at(100, 200);
        const auto press = [&] {
            if (touch)
                QTest::touchEvent(&shell.window, touchscreen.get()).press(3, at);
            else
                QTest::mousePress(&shell.window, Qt::LeftButton, Qt::NoModifier, at);
        };
        const auto release = [&] {
            if (touch)
                QTest::touchEvent(&shell.window, touchscreen.get()).release(3, at);
            else
                QTest::mouseRelease(&shell.window, Qt::LeftButton, Qt::NoModifier, at);
        };

        if (pressed == "before")
            press();
        shell.app_state.open_stats();
        ScreenProbe *stats = shell.probe();
        if (pressed == "during")
            press();
        QVERIFY(shell.settle());
        if (pressed == "after")
            press();
        release();

        QCOMPARE(stats->presses.size(), counts ? 1 : 0);
        QCOMPARE(stats->releases.size(), counts ? 1 : 0);
        // The click count has to agree with the touch counts, so that a press held off on one path
        // does not slip through on another.
        QCOMPARE(stats->property("clicks").toInt(), counts ? 1 : 0);
        // The next press on the same screen counts again.
        press();
        release();
        QCOMPARE(stats->presses.size(), counts ? 2 : 1);
    }

    void two_fingers_get_their_own_indices()
    {
        Shell shell;
        QVERIFY(shell.settle());
        std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
        QTest::touchEvent(&shell.window, touchscreen.get()).press(40, {10, 10});
        // A touch event lists the fingers still down as well as the new one, hence stationary()
        // for those that have not moved.
        QTest::touchEvent(&shell.window, touchscreen.get()).stationary(40).press(41, {20, 20});
        QTest::touchEvent(&shell.window, touchscreen.get()).release(40, {10, 10}).stationary(41);
        QTest::touchEvent(&shell.window, touchscreen.get()).stationary(41).press(42, {30, 30});
        ScreenProbe *home = shell.probe();

        QList<int> pressed;
        for (const zk::TouchPoint &point : home->presses)
            pressed << point.finger;
        // The third finger takes the index the first one freed.
        QCOMPARE(pressed, (QList<int>{0, 1, 0}));
        QCOMPARE(home->releases.size(), 1);
        QCOMPARE(home->releases[0].finger, 0);
    }

    void a_cancelled_touch_releases_every_held_finger()
    {
        Shell shell;
        QVERIFY(shell.settle());
        std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
        QTest::touchEvent(&shell.window, touchscreen.get()).press(1, {10, 10});
        QTest::touchEvent(&shell.window, touchscreen.get()).stationary(1).press(2, {50, 60});
        // The cancel event carries no points, so the root has to know by itself which fingers are
        // held to release them.
        QTouchEvent cancel(QEvent::TouchCancel, touchscreen.get());
        QCoreApplication::sendEvent(&shell.window, &cancel);
        ScreenProbe *home = shell.probe();

        QCOMPARE(home->releases.size(), 2);
        // A set, because the order in which the held fingers are released is not part of the rule.
        QSet<int> fingers;
        for (const zk::TouchPoint &point : home->releases) {
            QVERIFY(point.cancelled);
            fingers << point.finger;
        }
        QCOMPARE(fingers, (QSet<int>{0, 1}));
        // A finger pressed after the cancel starts from index 0 again.
        QTest::touchEvent(&shell.window, touchscreen.get()).press(3, {10, 10});
        QCOMPARE(home->presses.last().finger, 0);
    }

    void mouse_data()
    {
        QTest::addColumn<bool>("from_touchscreen");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("left button is finger 0") << false << int(Qt::LeftButton) << true;
        QTest::newRow("right button is no touch") << false << int(Qt::RightButton) << false;
        QTest::newRow("made from a touch: already delivered") << true << int(Qt::LeftButton) << false;
    }

    void mouse()
    {
        QFETCH(bool, from_touchscreen);
        QFETCH(int, button);
        QFETCH(bool, delivered);
        Shell shell;
        QVERIFY(shell.settle());
        std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
        // The event's device is what tells a real mouse from a mouse event made out of a touch, so
        // the last row differs from the first in nothing else.
        const QPointingDevice *device = from_touchscreen ? touchscreen.get() : QPointingDevice::primaryPointingDevice();
        const auto mouse_button = Qt::MouseButton(button);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 60), QPointF(50, 60), QPointF(50, 60), mouse_button,
                          mouse_button, Qt::NoModifier, device);
        // Qt stamps events in milliseconds and the screen gets microseconds, so 1234 arrives as 1
        // 234 000.
        press.setTimestamp(1234);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 60), QPointF(50, 60), QPointF(50, 60),
                            mouse_button, Qt::NoButton, Qt::NoModifier, device);
        QCoreApplication::sendEvent(&shell.window, &press);
        QCoreApplication::sendEvent(&shell.window, &release);
        ScreenProbe *home = shell.probe();

        QCOMPARE(home->presses.size(), delivered ? 1 : 0);
        QCOMPARE(home->releases.size(), delivered ? 1 : 0);
        if (delivered) {
            QCOMPARE(home->presses[0].finger, 0);
            QCOMPARE(home->presses[0].position, QPointF(100, 120));
            QCOMPARE(home->presses[0].timestamp_usec, 1234000);
        }
    }

    void the_app_leaving_the_foreground_pauses_the_screen()
    {
        Shell shell;
        // The root's handler is called directly, so the test does not depend on the platform
        // really sending the app to the background.
        auto set_state = [&](Qt::ApplicationState state) { shell.root->application_state_changed(state); };
        set_state(Qt::ApplicationActive);
        ScreenProbe *home = shell.probe();
        // Read after the switch to active, so a pause from an earlier state does not count. A
        // pause belongs to leaving the active state: inactive and then suspended is one departure,
        // and the return to active arms the next one.
        const int before = home->pauses;
        set_state(Qt::ApplicationInactive);
        QCOMPARE(home->pauses, before + 1);
        set_state(Qt::ApplicationSuspended); // still away: no second pause
        QCOMPARE(home->pauses, before + 1);
        set_state(Qt::ApplicationActive);
        set_state(Qt::ApplicationHidden);
        QCOMPARE(home->pauses, before + 2);
    }
};

QTEST_MAIN(TestMainScreen)
#include "test_main_screen.moc"
