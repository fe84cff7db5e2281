/*
 * Starts the whole app in process and checks what a run shows, requests, saves and returns as its
 * exit code. Each test fills the shared options, builds the services and then the window, calls
 * show(), and either inspects the state at once or enters the event loop through run_app().
 * Expected log messages are announced before the call that causes them. The window tests with a
 * grab file need no key press: the grab itself ends the run, with 0 for a saved picture and 1 for
 * a failure.
 */
#include "app/app_modules.h"
#include "app/app_window.h"
#include "app/composition_root.h"
#include "screens/main/main_screen.h"
#include "services/app_state.h"

#include <QImage>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

// Runs the application's event loop as main does; a run that never ends fails with 99.
int run_app()
{
    // The timer lives only as long as this call, so a run that ends in time cannot be stopped
    // later by an old guard. After 20000 ms exec() returns 99, which the callers' comparison with
    // 0 or 1 reports as a failure instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guard.start(20000);
    return QCoreApplication::exec();
}

// Tells whether this build has a scene for home. Without one, init() expects a critical message
// and the grab test can check the bare backdrop.
bool home_is_registered()
{
    return zk::MainScreen::SCREENS.contains(zk::AppState::HOME);
}

} // namespace

// The whole app as main starts it: services, window, root, options.
class TestAppWindow : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test and each data row, so options set by one never reach the
    // next. The folder is not renewed: all tests share one data_dir.
    void init()
    {
        QVERIFY(_dir.isValid());
        _options = zk::AppOptions();
        _options.data_dir = _dir.path();
        // QTest fails a test whose announced message never arrives, so this one is announced only
        // when home has no scene.
        if (!home_is_registered())
            QTest::ignoreMessage(QtCriticalMsg, "No scene registered for screen: home");
    }

    void back_on_home_quits_the_app()
    {
        // Declared before the window, so it is destroyed after it.
        zk::CompositionRoot services(_options);
        zk::AppWindow app(services, _options);
        QVERIFY(app.root());
        app.show();
        // The zero timer fires once the event loop runs. A key sent directly here could ask to
        // quit before exec(), and exit() has no effect until the loop has started.
        QTimer::singleShot(0, &app.window(), [&] { QTest::keyClick(&app.window(), Qt::Key_Escape); });
        QCOMPARE(run_app(), 0);
    }

    void grab_saves_the_drawn_window_and_ends_the_run()
    {
        _options.window_size = {270, 480};
        _options.grab_file = _dir.filePath("shot.png");
        zk::CompositionRoot services(_options);
        zk::AppWindow app(services, _options);
        app.show();
        QCOMPARE(run_app(), 0);

        // A missing or unreadable file gives a null image of size 0x0, so the size check covers
        // that case too.
        const QImage shot(_options.grab_file);
        QCOMPARE(shot.size(), QSize(270, 480));
        if (!home_is_registered())
            QCOMPARE(shot.pixelColor(135, 240), QColor("#07070F")); // the backdrop alone
    }

    // The stand-ins answer a little later, as a phone's services would: a picture taken as soon as
    // the screen has faded in would show the boards before sign-in.
    void grab_with_simulated_services_waits_for_their_answers()
    {
        _options.window_size = {270, 480};
        _options.simulate_services = true;
        _options.open_screen = zk::AppState::LEADERBOARDS;
        _options.grab_file = _dir.filePath("online.png");
        zk::CompositionRoot services(_options);
        zk::AppWindow app(services, _options);
        if (!zk::MainScreen::SCREENS.contains(zk::AppState::LEADERBOARDS))
            QSKIP("no leaderboards screen in this build");
        app.show();
        QCOMPARE(run_app(), 0);
        QVERIFY(QFile::exists(_options.grab_file));
        // The run may end only after every simulated answer has come in; the two checks below then
        // read what those answers put on the screen.
        QVERIFY(!services.simulated_answers_pending());
        const QObject *boards = app.root()->current();
        QCOMPARE(boards->property("status_text").toString(), QStringLiteral("Signed in as Sim Player"));
        QVERIFY(boards->property("rows").toList().size() > 1);
    }

    void grab_into_a_missing_folder_fails_the_run()
    {
        // Only the temporary folder itself exists, so the picture cannot be written and the exit
        // code must be 1.
        _options.grab_file = _dir.filePath("no/such/folder/shot.png");
        zk::CompositionRoot services(_options);
        zk::AppWindow app(services, _options);
        app.show();
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Could not write %1.").arg(_options.grab_file)));
        QCOMPARE(run_app(), 1);
    }

    void open_goes_through_the_guards()
    {
        // Level 2 is locked on a save without stars, so the request is refused and home stays
        // current. The check follows show() directly, so the guard must have answered before
        // show() returns.
        _options.open_screen = "intro";
        _options.open_game = "fast_tap";
        _options.open_level = 2;
        zk::CompositionRoot services(_options);
        zk::AppWindow app(services, _options);
        QTest::ignoreMessage(QtWarningMsg, "Level 2 of fast_tap is locked.");
        app.show();
        QCOMPARE(services.app_state().current_screen(), zk::AppState::HOME);
    }

    // The first screen built is the one asked for: home is not built only to be thrown away.
    void the_first_request_is_the_screen_asked_for_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("guard_message");
        // Holds the full list of requests in order, so a home request made before "stats" would
        // fail the row.
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("no --open") << "" << 0 << "" << QStringList{"home"};
        QTest::newRow("--open home") << "home" << 0 << "" << QStringList{"home"};
        QTest::newRow("--open stats") << "stats" << 0 << "" << QStringList{"stats"};
        QTest::newRow("--open play") << "play" << 0 << "" << QStringList{"play"};
        // The refused play request does not appear in the list; only the fallback to home does.
        QTest::newRow("a locked level leaves home") << "play" << 3 << "Level 3 of fast_tap is locked."
                                                    << QStringList{"home"};
    }

    void the_first_request_is_the_screen_asked_for()
    {
        QFETCH(QString, screen);
        QFETCH(int, level);
        QFETCH(QString, guard_message);
        QFETCH(QStringList, requests);
        _options.open_screen = screen;
        _options.open_game = "fast_tap";
        _options.open_level = level;
        zk::CompositionRoot services(_options);
        // Built without services here, so that the listener below is connected before start() and
        // show() and misses no request made by either.
        zk::AppWindow app(_options);
        QStringList requested;
        QObject::connect(&services.app_state(), &zk::AppState::screen_requested,
                         [&requested](const QString &id) { requested << id; });
        QVERIFY(app.start(services));
        if (!guard_message.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(guard_message));
        app.show();
        QCOMPARE(requested, requests);
    }

    // A refused request draws nothing the player asked for, so the run fails instead of grabbing
    // the screen that happened to be up.
    void grab_of_a_refused_request_fails_the_run_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("guard_message");
        QTest::newRow("locked level") << "play" << "fast_tap" << 4 << "Level 4 of fast_tap is locked.";
        QTest::newRow("locked expert level") << "intro" << "fast_tap" << 11 << "Level 11 of fast_tap is locked.";
    }

    void grab_of_a_refused_request_fails_the_run()
    {
        QFETCH(QString, screen);
        QFETCH(QString, game);
        QFETCH(int, level);
        QFETCH(QString, guard_message);
        _options.open_screen = screen;
        _options.open_game = game;
        _options.open_level = level;
        _options.grab_file = _dir.filePath("refused.png");
        zk::CompositionRoot services(_options);
        zk::AppWindow app(services, _options);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(guard_message));
        // Both messages are expected: the guard's warning about the level and the critical one
        // that names the screen asked for.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Could not open %1: the request was refused.").arg(screen)));
        app.show();
        QCOMPARE(run_app(), 1);
        QVERIFY(!QFile::exists(_options.grab_file));
    }

private:
    QTemporaryDir _dir;
    zk::AppOptions _options;
};

QTEST_MAIN(TestAppWindow)
#include "test_app_window.moc"
