// Renders the results screen after a classic new best, a passed level with its stars filled and a
// failed level with the rewarded unlock on offer, over the simulated ad network, into PNGs.
// Under xvfb-run the confetti shows (particles need OpenGL).
//   zk_results_shots OUT_DIR [WIDTHxHEIGHT]
#include "app/app_modules.h"
#include "app/app_options.h"
#include "app/composition_root.h"
#include "platform/simulated_ad_sdk.h"
#include "screens/main/main_screen.h"
#include "services/ads.h"
#include "services/app_state.h"
#include "services/save_manager.h"

#include "../shot_tool.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <functional>

namespace {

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
    ShotArgs args;
    if (const int failed = args.parse(app.arguments(), "zk_results_shots OUT_DIR [WIDTHxHEIGHT]"))
        return failed;
    const QDir &out = args.out;
    const QSize size = args.size;

    ShotApp shots(true);
    zk::CompositionRoot &services = *shots.services;
    zk::SaveManager &save = services.save_manager();
    save.set_value(QStringLiteral("fast_tap_stars"), QStringLiteral("3321"));
    save.set_value(QStringLiteral("fast_tap_unlocked"), 5);
    QQuickWindow window;
    zk::MainScreen *root = shots.show_root(window, size);
    if (!root)
        return 1;

    const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
    auto shot = [&](const char *name, const QString &game, const QVariantMap &record, int wait) {
        services.app_state().open_results(game, record);
        wait_until([&] { return root->is_settled(); }, 3000);
        wait_ms(wait);
        save_shot(window.grabWindow(), out.filePath(QString::fromLatin1(name) + suffix));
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
    // The consent form waits for a player, so the tool answers it as one would.
    if (auto *network = dynamic_cast<zk::SimulatedAdSdk *>(&services.ad_sdk())) {
        if (wait_until([&] { return network->showing() == zk::SimulatedAdSdk::Showing::ConsentForm; }, 15000))
            network->answer_form(true);
    }
    if (!wait_until([&] { return services.ads().is_rewarded_ready(); }, 15000)) {
        // A picture of the failed level without its offer would pass for the real screen.
        std::fputs("no rewarded ad loaded; the failed level's unlock offer cannot be shown\n", stderr);
        delete root;
        return 1;
    }
    shot("results_level_failed", QStringLiteral("fast_tap"),
         {{"score", 31}, {"value_text", "31"}, {"unit_text", "taps in 10 seconds"}, {"detail_text", "2 decoy hits (-4)"},
          {"level", 5}, {"stars", 0}, {"star_hint", "So close! 9 more taps for a star."}, {"previous_stars", 0},
          {"stars_improved", false}, {"next_unlocked", false}, {"xp_gained", 10}, {"player_level_before", 3},
          {"player_level", 3}},
         800);
    delete root;
    return 0;
}
