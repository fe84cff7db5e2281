// The cost of painting themed boxes as a 2x screen would, next to a floor of filling the same
// area with one plain rounded rectangle, and of repainting a glowing score label through its own
// paint function, next to a floor of painting the same text as a plain label; and whole frames
// of a window with a glowing score label against the same window with a plain Text, which is
// what a label costs a player (goal: at most 1.5 times). The floors are measured in the same run.
#include "ui/ui_modules.h"
#include "ui/glow_text.h"
#include "ui/glow_text_cache.h"
#include "ui/paint_styled_box.h"
#include "ui/theme.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <chrono>
#include <utility>
#include <vector>
#include <memory>

#include "empty_call_floor.h"
#include "support/spread.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace zk;

namespace {

constexpr qreal SCALE = 2.0;
bench::Spread g_glowing_frame;
bench::Spread g_plain_frame;
bench::Spread g_frame_ratio;
const QRectF BUTTON(0, 0, 600, 120);

QImage canvas(qreal bleed)
{
    QImage image(int((BUTTON.width() + 2 * bleed) * SCALE), int((BUTTON.height() + 2 * bleed) * SCALE),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void floor_rounded_rect(benchmark::State &state)
{
    QImage image = canvas(0);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(SCALE, SCALE);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x13, 0x13, 0x2A));
        painter.drawRoundedRect(BUTTON, 20, 20);
    }
}

void box(benchmark::State &state, const char *variation, bool glow)
{
    const auto theme = build_theme();
    BoxStyle style = theme->button(QString::fromLatin1(variation)).normal;
    if (!glow)
        style.shadow_size = 0;
    QImage image = canvas(style.bleed());
    for (auto _ : state) {
        QPainter painter(&image);
        painter.scale(SCALE, SCALE);
        painter.translate(style.bleed(), style.bleed());
        paint_styled_box(painter, BUTTON, style);
    }
}

// A three-digit score at the score size, as the Fast Tap board shows it, in a box of the
// label's own size; each repaint shows the next score.
struct ScoreLabel
{
    QFont font;
    LabelStyle look;
    QSizeF box;

    ScoreLabel()
    {
        look = build_theme()->label(QStringLiteral("ScoreLabel"));
        font.setPixelSize(look.font_size);
        font.setBold(true);
        const QFontMetricsF metrics(font);
        box = QSizeF(std::ceil(metrics.horizontalAdvance(QStringLiteral("888"))), std::ceil(metrics.height()));
    }

    static QString score(int n) { return QString::number(100 + n % 900); }
};

void plain_label(benchmark::State &state)
{
    const ScoreLabel label;
    QImage image(label.box.toSize(), QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(label.font);
        painter.setPen(label.look.color);
        painter.drawText(QRectF(QPointF(0, 0), label.box), Qt::AlignCenter, ScoreLabel::score(n++));
    }
}

// `cached`: the glyphs' masks are made already, as from the second score on in a round.
void glowing_label(benchmark::State &state, bool cached)
{
    const ScoreLabel label;
    GlowText glow;
    glow.setSize(label.box);
    glow.set_font(label.font);
    glow.set_outline_color(label.look.outline_color);
    glow.set_outline_size(label.look.outline_size);
    glow.set_shadow_color(label.look.shadow_color);
    glow.set_shadow_offset(label.look.shadow_offset);
    glow.set_horizontal_alignment(Qt::AlignHCenter);
    glow.set_vertical_alignment(Qt::AlignVCenter);
    const int bleed = label.look.outline_size + int(std::ceil(label.look.shadow_offset.y())) + 1;
    QImage image((label.box + QSizeF(2 * bleed, 2 * bleed)).toSize(), QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (auto _ : state) {
        if (!cached)
            GlowTextCache::shared().clear();
        glow.set_text(ScoreLabel::score(n++));
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(bleed, bleed);
        glow.paint_glow(painter);
    }
}

// A window holding one score label, `qml` with its text to be set, rendered by the software
// scene graph.
struct LabelWindow
{
    explicit LabelWindow(const QByteArray &qml)
    {
        const ScoreLabel label;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setColor(Qt::black);
        view.resize(label.box.toSize() + QSize(60, 60));
        QQmlComponent component(view.engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Label.qml")));
        item.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!item)
            return;
        item->setParentItem(view.contentItem());
        item->setPosition(QPointF(30, 30));
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            item.reset();
    }

    // A frame whose label text changed: the label lays out its text again and, if it glows,
    // paints its glow.
    void frame()
    {
        item->setProperty("text", ScoreLabel::score(_n++));
        QImage shot = view.grabWindow();
        benchmark::DoNotOptimize(shot.constBits());
    }

    QQuickView view;
    std::unique_ptr<QQuickItem> item;

private:
    int _n = 0;
};

QByteArray font_lines()
{
    const ScoreLabel label;
    return "font.bold: true; font.pixelSize: " + QByteArray::number(label.look.font_size);
}

QByteArray zk_label(const char *variation)
{
    return "import QtQuick\nimport ZorpKix.Ui\nZkLabel { " + font_lines() + "; variation: \"" + variation + "\" }";
}

// What a plain label costs a player: a Qt Quick Text in the app's font.
QByteArray plain_text()
{
    return "import QtQuick\nimport ZorpKix.Ui\nText { " + font_lines()
           + "; font.family: Theme.font.family; color: \"white\"; textFormat: Text.PlainText }";
}

QByteArray plain_zk_label()
{
    return zk_label("");
}

QByteArray glowing_zk_label()
{
    return zk_label("ScoreLabel");
}

// Made once the application is up: the layouts measure the font.
void label_frame(benchmark::State &state, QByteArray (*qml)())
{
    LabelWindow window(qml());
    if (!window.item) {
        state.SkipWithError("no label");
        return;
    }
    for (auto _ : state)
        window.frame();
}

// The glowing label's frames against the same frames with a plain Text, in turns of 200 frames
// each, so that a machine busy for a while slows both alike.
void glowing_frame_ratio(benchmark::State &state)
{
    constexpr int TURNS = 15;
    constexpr int FRAMES = 200;
    LabelWindow glowing(zk_label("ScoreLabel"));
    LabelWindow plain(plain_text());
    if (!glowing.item || !plain.item) {
        state.SkipWithError("no label");
        return;
    }
    for (auto _ : state) {
        std::vector<double> glowing_us;
        std::vector<double> plain_us;
        for (int turn = 0; turn < TURNS; ++turn) {
            for (auto [window, into] : {std::pair{&glowing, &glowing_us}, std::pair{&plain, &plain_us}}) {
                const auto begin = std::chrono::steady_clock::now();
                for (int i = 0; i < FRAMES; ++i)
                    window->frame();
                into->push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count()
                                / FRAMES);
            }
        }
        g_glowing_frame = bench::spread_of(glowing_us);
        g_plain_frame = bench::spread_of(plain_us);
        g_frame_ratio = bench::spread_of(bench::paired_ratios(glowing_us, plain_us));
    }
}

} // namespace

BENCHMARK_CAPTURE(label_frame, plain_text, &plain_text)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(label_frame, plain, &plain_zk_label)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(label_frame, glowing, &glowing_zk_label)->Unit(benchmark::kMicrosecond);
BENCHMARK(glowing_frame_ratio)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(floor_rounded_rect)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(box, plain_button_without_glow, "Button", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(box, plain_button, "Button", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(box, primary_button, "PrimaryButton", true)->Unit(benchmark::kMicrosecond);
BENCHMARK(plain_label)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(glowing_label, cached, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(glowing_label, first_time, false)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const auto theme = build_theme();
    ThemeQml::instance = theme.get();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    for (const char *box : {"box/plain_button_without_glow", "box/plain_button", "box/primary_button"})
        reporter.against(box, "floor_rounded_rect");
    // Goal: a glowing score label repaints in at most 3x the time of a plain one.
    reporter.against("glowing_label/cached", "plain_label");
    reporter.against("glowing_label/first_time", "plain_label");
    reporter.against("label_frame/glowing", "label_frame/plain");
    reporter.against("label_frame/glowing", "label_frame/plain_text");
    reporter.against("label_frame/plain", "label_frame/plain_text");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    if (g_plain_frame.median > 0) {
        std::printf("\nwhole frames of a glowing score label, turns against the same frame with a plain Text:\n");
        bench::print_figure_header("a Qt Quick Text in the same window, same turn");
        bench::print_figure("plain Text frame", g_plain_frame, "us", {1, 1, 1}, 1.0);
        bench::print_figure("glowing label frame", g_glowing_frame, "us", g_frame_ratio, 1.5);
    }
    benchmark::Shutdown();
    return 0;
}
