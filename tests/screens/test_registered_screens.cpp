#include "app/app_modules.h"
#include "app/app_options.h"
#include "app/composition_root.h"
#include "app/open_request.h"
#include "screens/main/main_screen.h"
#include "screens/registered_screens.h"
#include "services/app_state.h"
#include "ui/avatar_halo.h"
#include "ui/game_card_painting.h"
#include "ui/game_icon.h"
#include "ui/glow_text.h"
#include "ui/picture_cache.h"
#include "ui/styled_box.h"

#include "../support/step_driver.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

// Counts warnings and errors from the QML engine while a screen is built, shown and taken down.
int problems = 0;
QtMessageHandler previous_handler = nullptr;

void count_problems(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++problems;
    previous_handler(type, context, message);
}

// Counts the problems above while it lives.
struct ProblemWatch
{
    ProblemWatch() { previous_handler = qInstallMessageHandler(count_problems); }
    ~ProblemWatch() { qInstallMessageHandler(previous_handler); }
    Q_DISABLE_COPY_MOVE(ProblemWatch)
};

// Whether `window` shows an item of a kind that keeps its picture: a screen showing none keeps
// nothing, and its cold and warm starts are the same by themselves.
bool shows_kept_drawing(QQuickWindow &window)
{
    for (QQuickItem *item : window.contentItem()->findChildren<QQuickItem *>()) {
        const bool kept = qobject_cast<zk::StyledBox *>(item) || qobject_cast<zk::GlowText *>(item)
                          || qobject_cast<zk::GameIcon *>(item) || qobject_cast<zk::GameCardPainting *>(item)
                          || qobject_cast<zk::AvatarHalo *>(item);
        if (kept && item->isVisible() && item->width() > 0 && item->height() > 0)
            return true;
    }
    return false;
}

// `screen` as the app shows it once its fade-in is over, with pictures kept under `cache_folder`
// (none: the cache is off); `kept_shown` tells whether it shows anything that keeps a picture.
QImage picture_of(const QString &screen, const QString &cache_folder, bool *kept_shown = nullptr)
{
    zk::PictureCache::shared().set_folder(cache_folder, QStringLiteral("build"));
    QImage shot;
    {
        StepDriver clock;
        QTemporaryDir data_dir;
        const zk::AppOptions options = zk::AppOptions::parse(
            {"zorp_kix", "--data-dir", data_dir.path(), "--open", screen, "--game", "fast_tap"});
        zk::CompositionRoot services(options);
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        QQuickWindow window;
        window.resize(540, 960);
        clock.present_to(&window);
        zk::MainScreen *root = zk::MainScreen::create(engine, window, services.screen_services(), services.device(),
                                                      zk::MainScreen::SCREENS, [](zk::AppState &) {});
        if (!root || !zk::open_requested_screen(services.app_state(), options))
            return {};
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        for (int i = 0; i < 60; ++i)
            clock.step(16);
        // Confetti falls where chance puts it.
        for (QQuickItem *particles : window.contentItem()->findChildren<QQuickItem *>()) {
            if (particles->inherits("QQuickParticleSystem"))
                particles->setVisible(false);
        }
        shot = window.grabWindow();
        if (kept_shown)
            *kept_shown = shows_kept_drawing(window);
        QThreadPool::globalInstance()->waitForDone();
    }
    zk::PictureCache::shared().set_folder(QString(), QString());
    return shot;
}

} // namespace

// Opens every registered screen as the command line asks for it, with the services the app runs
// with, and fails on any warning or error from the root's build to the screen's teardown.
class TestRegisteredScreens : public QObject
{
    Q_OBJECT

private slots:
    void every_screen_opens_from_the_command_line_data()
    {
        QTest::addColumn<QString>("screen");
        for (const zk::RegisteredScreens::Entry &entry : zk::RegisteredScreens::all())
            QTest::newRow(qPrintable(entry.id)) << entry.id;
    }

    void every_screen_opens_from_the_command_line()
    {
        QFETCH(QString, screen);
        problems = 0;
        {
            // From the root's build to the screen's teardown: a binding that breaks while a screen
            // is taken down is a fault too.
            const ProblemWatch watch;
            QTemporaryDir data_dir;
            const zk::AppOptions options = zk::AppOptions::parse(
                {"zorp_kix", "--data-dir", data_dir.path(), "--open", screen, "--game", "fast_tap"});
            QCOMPARE(options.error, QString());
            zk::CompositionRoot services(options);
            QQmlEngine engine;
            engine.addImportPath("qrc:/");
            QQuickWindow window;
            window.resize(540, 960);
            zk::MainScreen *root = zk::MainScreen::create(engine, window, services.screen_services(), services.device(),
                                                          zk::MainScreen::SCREENS, [](zk::AppState &) {});
            QVERIFY(root);
            const bool passed = zk::open_requested_screen(services.app_state(), options);
            window.show();
            const bool exposed = QTest::qWaitForWindowExposed(&window);
            // Until the screen has faded in and drawn: parts filled in after the first frame count too.
            const bool settled = QTest::qWaitFor([root] { return root->is_settled(); }, 5000);
            window.grabWindow();
            QVERIFY(exposed);
            QVERIFY(settled);
            QVERIFY(passed);
            QCOMPARE(services.app_state().current_screen(), screen);
            QVERIFY(root->current());
        }
        QCOMPARE(problems, 0);
    }

    void every_screen_looks_the_same_from_a_cold_and_a_warm_cache_data()
    {
        every_screen_opens_from_the_command_line_data();
    }

    // The first start keeps its pictures and the next copies them in place of drawing: both must
    // show, pixel for pixel, what drawing everything shows.
    void every_screen_looks_the_same_from_a_cold_and_a_warm_cache()
    {
        QFETCH(QString, screen);
        QTemporaryDir cache;
        const QImage drawn = picture_of(screen, QString());
        QVERIFY(!drawn.isNull());
        bool kept_shown = false;
        const QImage cold = picture_of(screen, cache.path(), &kept_shown);
        QCOMPARE(!QDir(cache.filePath("build")).isEmpty(QDir::Files), kept_shown);
        const QImage warm = picture_of(screen, cache.path());
        QCOMPARE(cold, drawn);
        QCOMPARE(warm, drawn);
    }
};

QTEST_MAIN(TestRegisteredScreens)
#include "test_registered_screens.moc"
