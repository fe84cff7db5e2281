// The home screen's cost at 1080 x 1920: painting every drawn widget of it once against painting
// one themed panel box of the screen's size, and its first frame after the request against the
// first frame of a screen that holds nothing but the root's backdrop. Both measured in this run.
#include "services/app_state.h"
#include "ui/paint_styled_box.h"
#include "ui/theme.h"

#include "support/app_window.h"
#include "support/gui_benchmarks.h"
#include "support/timing.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include "ui/scaled_painted_item.h"
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

using namespace zk;
using bench::Clock;
using bench::ns_since;

namespace {

const QSize SCREEN(1080, 1920);
std::map<std::string, double> g_ms;
QStringList g_costliest;

// The whole app in a 1080 x 1920 window; `home` replaces the home screen's layout when given.
struct App : bench::AppWindow
{
    explicit App(const QUrl &home = QUrl()) : AppWindow(SCREEN)
    {
        MainScreen::ScreenTable table = MainScreen::SCREENS;
        if (home.isValid())
            table.insert(AppState::HOME, home);
        show(table);
    }
};

void collect_painted(QQuickItem *item, QList<ScaledPaintedItem *> &out)
{
    if (!item->isVisible())
        return;
    if (auto *painted = qobject_cast<ScaledPaintedItem *>(item))
        out << painted;
    for (QQuickItem *child : item->childItems())
        collect_painted(child, out);
}

void record(benchmark::State &state, const char *name, double total_ns)
{
    const double ms = total_ns / 1e6 / double(state.iterations());
    state.counters["ms"] = ms;
    g_ms[name] = ms;
}

// One drawn item painted over a cleared image of its texture size, as the scene graph does.
void paint_into(QImage &image, ScaledPaintedItem &item)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QSizeF size = item.size();
    if (size.width() > 0 && size.height() > 0)
        painter.scale(image.width() / size.width(), image.height() / size.height());
    item.paint(&painter);
}

// Every drawn item of the home screen (and the root's backdrop) painted once into an image of its
// texture size, as the scene graph asks of them on the first frame.
void BM_PaintHomeWidgets(benchmark::State &state)
{
    App app;
    QList<ScaledPaintedItem *> items;
    collect_painted(app.root, items);
    std::vector<QImage> images;
    for (ScaledPaintedItem *item : items)
        images.emplace_back(item->textureSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    double total_ns = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        for (qsizetype i = 0; i < items.size(); ++i)
            paint_into(images[std::size_t(i)], *items[i]);
        total_ns += ns_since(begin);
    }
    state.counters["items"] = double(items.size());
    record(state, "paint_home_widgets", total_ns);

    // Where the time goes: the costliest items, each painted once more on its own.
    std::multimap<double, QString, std::greater<>> costs;
    for (qsizetype i = 0; i < items.size(); ++i) {
        QImage &image = images[std::size_t(i)];
        const auto begin = Clock::now();
        for (int repeat = 0; repeat < 5; ++repeat)
            paint_into(image, *items[i]);
        const double ms = ns_since(begin) / 5e6;
        QQuickItem *named = items[i];
        while (named && named->objectName().isEmpty())
            named = named->parentItem();
        costs.emplace(ms, QStringLiteral("%1 in %2 (%3x%4 px)")
                              .arg(QString::fromLatin1(items[i]->metaObject()->className()),
                                   named ? named->objectName() : QStringLiteral("?"))
                              .arg(image.width())
                              .arg(image.height()));
    }
    g_costliest.clear();
    for (const auto &[ms, what] : costs) {
        if (g_costliest.size() >= 6)
            break;
        g_costliest << QStringLiteral("  %1 ms  %2").arg(ms, 6, 'f', 2).arg(what);
    }
}

// Floor: one themed panel box the size of the screen.
void BM_PaintOneScreenBox(benchmark::State &state)
{
    const auto theme = build_theme();
    const BoxStyle style = theme->panel(QStringLiteral("CardPanel"));
    QImage image(SCREEN, QImage::Format_ARGB32_Premultiplied);
    double total_ns = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint_styled_box(painter, QRectF(QPointF(0, 0), SCREEN), style);
        painter.end();
        total_ns += ns_since(begin);
    }
    record(state, "paint_one_screen_box", total_ns);
}

// From the request to the window's first frame with the new screen: building the screen from its
// layout, reading the save store, laying out, painting and rendering.
void first_frame(benchmark::State &state, App &app, const char *name)
{
    double total_ns = 0;
    double build_ns = 0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        app.services->app_state().go_home();
        const auto built = Clock::now();
        const QImage frame = app.window.grabWindow();
        total_ns += ns_since(begin);
        build_ns += double(std::chrono::duration_cast<std::chrono::nanoseconds>(built - begin).count());
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        // The screen replaced by the request goes here, outside the measured time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    record(state, name, total_ns);
    // Building the screen from its layout and reading the store; the rest is layout, painting and rendering.
    state.counters["build_ms"] = build_ns / 1e6 / double(state.iterations());
}

void BM_HomeFirstFrame(benchmark::State &state)
{
    App app;
    first_frame(state, app, "home_first_frame");
}

void BM_BackdropOnlyFirstFrame(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Empty.qml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("import ZorpKix.Screens\nScreen {}\n") < 0) {
        state.SkipWithError("no layout");
        return;
    }
    file.close();
    App app(QUrl::fromLocalFile(path));
    first_frame(state, app, "backdrop_only_first_frame");
}

} // namespace

BENCHMARK(BM_PaintOneScreenBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintHomeWidgets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackdropOnlyFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeFirstFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    bench::run_gui_benchmarks(argc, argv);
    auto ratio = [](const char *a, const char *b) {
        return g_ms.count(a) && g_ms.count(b) && g_ms[b] > 0 ? g_ms[a] / g_ms[b] : 0.0;
    };
    std::printf("\nhome widgets painted once: %.2f ms = %.1f x one screen-sized panel box (%.2f ms)\n",
                g_ms["paint_home_widgets"], ratio("paint_home_widgets", "paint_one_screen_box"), g_ms["paint_one_screen_box"]);
    std::printf("costliest drawn items:\n%s\n", qPrintable(g_costliest.join(QLatin1Char('\n'))));
    std::printf("home first frame: %.2f ms = %.1f x a backdrop-only screen (%.2f ms); one frame is 16.7 ms\n",
                g_ms["home_first_frame"], ratio("home_first_frame", "backdrop_only_first_frame"),
                g_ms["backdrop_only_first_frame"]);
    return 0;
}
