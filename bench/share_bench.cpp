// Making the share card (draw + PNG encode of 1080 x 1080) next to a floor of encoding a flat
// picture of the same size, and the longest stall of the UI thread while a share runs, as the
// longest gap between presented frames against the gap without a share.
#include "core/posix_file_system.h"
#include "platform/simulated_share_sheet.h"
#include "screens/share/share_card.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "services/share_manager.h"
#include "ui/theme.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace zk;

namespace {

// Measures two costs of sharing: the work of making the picture, and how long the window goes
// without a new frame meanwhile. The first compares drawing and encoding a card with encoding a
// plain image through the same encode(). The second runs a real window and a ShareManager with a
// simulated share sheet, and lets longest_gap_ms time the frames first without a share and then
// with one. The application object and the font have to be set up before any of it, which main
// does first.
const QVariantMap LEVEL{{"level", 7}, {"stars", 2}, {"value_text", "243"}, {"unit_text", "ms average of 3"},
                        {"detail_text", "251 · 238 · 240 ms"}, {"nickname", "Ace"}};

QByteArray encode(const QImage &image)
{
    QByteArray png;
    // The buffer writes straight into `png`, which therefore has to outlive it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Uses the share manager's own quality setting, so the floor and the card are compressed
    // alike.
    image.save(&buffer, "PNG", ShareManager::PNG_QUALITY);
    return png;
}

void floor_flat_png(benchmark::State &state)
{
    QImage image(ShareCard::SIZE, ShareCard::SIZE, QImage::Format_ARGB32_Premultiplied);
    // Filled once outside the loop; the floor then holds the encoding and no drawing.
    image.fill(QColor(0x0B, 0x0B, 0x1E));
    for (auto _ : state)
        benchmark::DoNotOptimize(encode(image));
}

void card_draw_and_encode(benchmark::State &state)
{
    // The theme is built once and not timed, while the card is made anew in each pass, as it is
    // for each share.
    const auto theme = build_theme();
    for (auto _ : state) {
        ShareCard card(theme->label(QStringLiteral("BadgeLabel")));
        card.setup(QStringLiteral("reaction_test"), LEVEL, true);
        benchmark::DoNotOptimize(encode(card.render()));
    }
}

// Frames asked for at 60 Hz; answers the longest gap between two presented frames over `frames`
// frames, running `during` once the first frame is up and until it reports done.
double longest_gap_ms(QQuickWindow &window, int frames, const std::function<void(std::function<void()>)> &during)
{
    QElapsedTimer clock;
    // No frame seen yet. The first frame only sets this, so the wait for the window to come up is
    // not counted as a gap.
    qint64 last = -1;
    double longest = 0;
    int seen = 0;
    bool started = false;
    // With an empty `during` there is nothing to wait for, and the frame count alone ends the
    // loop.
    bool done = !during;
    QTimer pace;
    pace.setInterval(16);
    // A Qt Quick window draws only when asked, so without these requests an idle window would
    // present no frames to measure.
    QObject::connect(&pace, &QTimer::timeout, &window, [&] { window.update(); });
    // With the window as context the handler runs on the window's thread, even if the signal comes
    // from a render thread. The locals are thus touched by one thread, and a blocked UI thread
    // shows up as a longer gap.
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            longest = std::max(longest, double(now - last) / 1e6);
        // Set before `during` starts, so time that the call itself blocks falls into the next gap.
        last = now;
        ++seen;
        if (!started && during) {
            started = true;
            during([&done] { done = true; });
        }
    });
    clock.start();
    pace.start();
    window.update();
    // Both conditions must hold: a share that outlasts the asked frames is followed to its end.
    // This also keeps `done` alive until the callback that refers to it has run.
    while (seen < frames || !done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // The window lives on after this call, and the handler refers to locals that are about to go.
    QObject::disconnect(connection);
    return longest;
}

void share_stall(benchmark::State &state)
{
    QTemporaryDir dir;
    PosixFileSystem files;
    SaveManager save(dir.path(), [] { return qint64(1'800'000'000); }, files);
    ProgressRecorder progress(save);
    SimulatedShareSheet sheet;
    const auto theme = build_theme();
    // The renderer keeps its own copy of the badge label, fetched once, and builds a new card for
    // each share.
    ShareManager share(save, progress, sheet, dir.path(),
                       [badge = theme->label(QStringLiteral("BadgeLabel"))](const QString &game, const QVariantMap &record,
                                                                            bool link) {
                           ShareCard card(badge);
                           card.setup(game, record, link);
                           return card.render();
                       },
                       QString());
    QQuickWindow window;
    window.resize(540, 960);
    window.show();
    double idle = 0;
    double sharing = 0;
    for (auto _ : state) {
        // Both figures keep the worst gap over all passes, and each pass takes the idle one first,
        // so they meet similar conditions.
        idle = std::max(idle, longest_gap_ms(window, 40, {}));
        sharing = std::max(sharing, longest_gap_ms(window, 40, [&](std::function<void()> done) {
                               share.share_result(QStringLiteral("reaction_test"), LEVEL,
                                                  [done](ShareManager::Outcome) { done(); });
                           }));
    }
    state.counters["idle_gap_ms"] = idle;
    state.counters["share_gap_ms"] = sharing;
    // Example: gaps of 24 ms sharing and 16 ms idle give 1.5, the limit of the goal. An idle gap
    // of 0 gives 0 instead of a division by zero.
    state.counters["x_idle"] = idle > 0 ? sharing / idle : 0;
}

} // namespace

BENCHMARK(floor_flat_png)->Unit(benchmark::kMillisecond);
BENCHMARK(card_draw_and_encode)->Unit(benchmark::kMillisecond);
BENCHMARK(share_stall)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"));
    // If the font cannot be loaded the list of families is empty, and the default font stays in
    // use.
    if (const QStringList families = QFontDatabase::applicationFontFamilies(id); !families.isEmpty()) {
        QFont font(families.first());
        font.setBold(true);
        QGuiApplication::setFont(font);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::puts("\ngoals: card_draw_and_encode <= 100 ms; share_gap_ms <= 1.5 x idle_gap_ms");
    return 0;
}
