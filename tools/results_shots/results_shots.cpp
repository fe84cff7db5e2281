// Renders the results screen after a classic new best, a passed level with its stars filled and a
// failed level with the rewarded unlock on offer, over the simulated ad network, into PNGs.
// Under xvfb-run the confetti shows (particles need OpenGL).
//   zk_results_shots OUT_DIR [WIDTHxHEIGHT]
#include "app/app_font.h"
#include "app/app_options.h"
#include "app/composition_root.h"
#include "screens/main/main_screen.h"
#include "services/ads.h"
#include "services/app_state.h"
#include "services/save_manager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(ZorpKix_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_UiPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_GamesPlugin)
Q_IMPORT_QML_PLUGIN(ZorpKix_ScreensPlugin)

namespace {

void wait_ms(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool wait_until(const std::function<bool()> &done, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout_ms)
            return false;
        wait_ms(20);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: zk_results_shots OUT_DIR [WIDTHxHEIGHT]\n", stderr);
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(out.path()));
        return 1;
    }
    QSize size(1080, 1920);
    if (args.size() > 2) {
        const QStringList parts = args.at(2).split('x');
        if (parts.size() == 2)
            size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    zk::use_app_font();

    QTemporaryDir data;
    zk::AppOptions options;
    options.data_dir = data.path();
    options.simulate_services = true;
    zk::CompositionRoot services(options);
    zk::SaveManager &save = services.save_manager();
    save.set_value(QStringLiteral("fast_tap_stars"), QStringLiteral("3321"));
    save.set_value(QStringLiteral("fast_tap_unlocked"), 5);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(size);
    zk::MainScreen *root = zk::MainScreen::create(engine, window, services.screen_services(), services.device());
    if (!root)
        return 1;
    window.show();

    const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
    auto shot = [&](const char *name, const QString &game, const QVariantMap &record, int wait) {
        services.app_state().open_results(game, record);
        wait_until([&] { return root->is_settled(); }, 3000);
        wait_ms(wait);
        const QString path = out.filePath(QString::fromLatin1(name) + suffix);
        if (!window.grabWindow().save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        else
            std::printf("%s\n", qPrintable(path));
    };

    shot("results_classic_new_best", QStringLiteral("fast_tap"),
         {{"score", 57}, {"value_text", "57"}, {"unit_text", "taps in 10 seconds"}, {"badge", "Lightning Fingers"},
          {"level", 0}, {"is_new_best", true}, {"best_text", "57 taps"}, {"previous_best_text", "49 taps"},
          {"xp_gained", 30}, {"player_level_before", 2}, {"player_level", 2}, {"new_badges", QStringList{"tap_50"}}},
         500);
    shot("results_level_passed", QStringLiteral("fast_tap"),
         {{"score", 52}, {"value_text", "52"}, {"unit_text", "taps in 10 seconds"}, {"level", 4}, {"stars", 2},
          {"star_hint", "Score 58 for the third star."}, {"previous_stars", 1}, {"stars_improved", true},
          {"next_unlocked", true}, {"xp_gained", 40}, {"player_level_before", 2}, {"player_level", 3},
          {"new_badges", QStringList{"first_star", "rounds_10"}}},
         1300);
    // The offer needs the simulated network up: its shortened grace period, consent and a loaded ad.
    if (!wait_until([&] { return services.ads().is_rewarded_ready(); }, 15000))
        std::fputs("no rewarded ad loaded; the unlock offer will be missing\n", stderr);
    shot("results_level_failed", QStringLiteral("fast_tap"),
         {{"score", 31}, {"value_text", "31"}, {"unit_text", "taps in 10 seconds"}, {"detail_text", "2 decoy hits (-4)"},
          {"level", 5}, {"stars", 0}, {"star_hint", "So close! 9 more taps for a star."}, {"previous_stars", 0},
          {"stars_improved", false}, {"next_unlocked", false}, {"xp_gained", 10}, {"player_level_before", 3},
          {"player_level", 3}},
         800);
    delete root;
    return 0;
}
