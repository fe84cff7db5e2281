// The cost of painting themed boxes and glowing text as a 2x screen would, next to a floor of
// filling the same area with one plain rounded rectangle in the same run.
#include "ui/glow_text.h"
#include "ui/paint_styled_box.h"
#include "ui/theme.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace zk;

namespace {

constexpr qreal SCALE = 2.0;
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

void glow_text(benchmark::State &state)
{
    const auto theme = build_theme();
    const LabelStyle look = theme->label(QStringLiteral("ScoreLabel"));
    QFont font;
    font.setPixelSize(look.font_size);
    QImage image = canvas(16);
    for (auto _ : state) {
        const QPainterPath glyphs = GlowText::text_path(QStringLiteral("12345"), font, BUTTON.size() * 2,
                                                        Qt::AlignHCenter, Qt::AlignVCenter);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(SCALE, SCALE);
        QPainterPathStroker stroker;
        stroker.setWidth(2.0 * look.outline_size);
        stroker.setJoinStyle(Qt::RoundJoin);
        painter.fillPath(glyphs.translated(look.shadow_offset), look.shadow_color);
        painter.fillPath(stroker.createStroke(glyphs), look.outline_color);
    }
}

} // namespace

BENCHMARK(floor_rounded_rect)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(box, plain_button_without_glow, "Button", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(box, plain_button, "Button", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(box, primary_button, "PrimaryButton", true)->Unit(benchmark::kMicrosecond);
BENCHMARK(glow_text)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
