/*
 * Checks the glow GlowText paints around text against a slow reference, against its expected
 * colours and in a window. paint() renders an item either through paint_reference(), which strokes
 * the whole text's outline ring by ring, or through the item's own paint_glow(), and compare()
 * measures how far the two images part. The cache test counts masks in the shared GlowTextCache,
 * so it empties that cache first. The window test takes the picture's place from the item's child
 * and demands equal pixels, which rests on the software renderer main() selects before a window
 * exists.
 */
#include "ui/glow_text.h"
#include "ui/glow_text_cache.h"
#include "ui/theme.h"
#include "ui/ui_tokens.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>
#include <vector>

using zk::GlowText;
using zk::LabelStyle;

namespace {

struct Difference
{
    int largest = 0;
    // Pixels where some channel is off by more than one step.
    int off_pixels = 0;
    // Counted in the first image only, so the reference has to be passed first for a share of its
    // ink.
    int inked_pixels = 0;
};

// The size comes from `a` alone, so `b` must be at least as large, and both need a format of 32
// bits a pixel because the rows are read as QRgb.
Difference compare(const QImage &a, const QImage &b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // A pixel counts by its worst channel: steps of 0, 3, 1 and 2 give 3, so an error in
            // one colour isn't averaged away.
            const int diff = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                       std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
            d.largest = std::max(d.largest, diff);
            d.off_pixels += diff > 1;
            d.inked_pixels += qAlpha(p[x]) > 0;
        }
    }
    return d;
}

// The glow as the look defines it, drawn in one go from the whole text's outline: the text
// filled in the shadow colour at the shadow offset, then over it a layer of the outline's rings,
// each stroked round around the whole text out to its share of the outline size and adding its
// share of the outline colour.
void paint_reference(QPainter &painter, const GlowText &glow, QSize target)
{
    const QPainterPath glyphs =
        GlowText::text_path(GlowText::shown_text(glow.text(), glow.text_format()), glow.font(), glow.size(),
                            glow.horizontal_alignment(), glow.vertical_alignment(), glow.wrap_mode());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyphs.translated(glow.shadow_offset()), glow.shadow_color());
    // Coverage of each pixel summed over the rings, from 0 up to 255 * GLOW_RINGS, hence wider
    // than a byte.
    std::vector<int> sum(std::size_t(target.width() * target.height()), 0);
    for (int ring = 1; ring <= GlowText::GLOW_RINGS; ++ring) {
        QPainterPathStroker stroker;
        // A stroke lies half on each side of its path, so the width is twice the reach: with an
        // outline of 8 and 4 rings, ring 1 would be 4 wide and reach 2 out, ring 4 would be 16
        // wide and reach 8.
        stroker.setWidth(2.0 * glow.outline_size() * ring / GlowText::GLOW_RINGS);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        // One mask for the whole ring, so strokes of neighbouring letters that overlap cover a
        // pixel once instead of adding up.
        QImage coverage(target, QImage::Format_Alpha8);
        coverage.fill(0);
        QPainter rings(&coverage);
        rings.setRenderHint(QPainter::Antialiasing);
        rings.setTransform(painter.transform());
        rings.fillPath(stroker.createStroke(glyphs), Qt::white);
        rings.end();
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                sum[std::size_t(y * target.width() + x)] += coverage.constScanLine(y)[x];
    }
    QImage layer(target, QImage::Format_ARGB32_Premultiplied);
    const QColor color = glow.outline_color();
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            // Runs from 0 to 1: with 4 rings, a pixel fully inside two of them sums to 510, and
            // 510 / 1020 gives half the colour's opacity.
            const double share = sum[std::size_t(y * target.width() + x)] / (255.0 * GlowText::GLOW_RINGS);
            QColor pixel = color;
            pixel.setAlphaF(color.alphaF() * share);
            layer.setPixelColor(x, y, pixel);
        }
    }
    // The ring masks were made with the painter's mapping, so the layer is already in device
    // pixels. Mapping it again would shift and scale it twice; the caller gets its mapping back
    // afterwards.
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, layer);
    painter.restore();
}

// A label style's outline and shadow on `glow`, its text centred across.
void take_look(GlowText &glow, const zk::LabelStyle &look)
{
    // Font, box, vertical alignment and wrapping stay with the caller.
    glow.set_outline_color(look.outline_color);
    glow.set_outline_size(look.outline_size);
    glow.set_shadow_color(look.shadow_color);
    glow.set_shadow_offset(look.shadow_offset);
    glow.set_horizontal_alignment(Qt::AlignHCenter);
}

} // namespace

class TestGlowText : public QObject
{
    Q_OBJECT

    std::unique_ptr<zk::Theme> _theme = zk::build_theme();

    // Renders the item alone on a transparent image. Both ways of painting get the same image size
    // and mapping, without which compare() couldn't set pixel against pixel.
    QImage paint(const GlowText &glow, const QTransform &transform, bool reference)
    {
        const qreal bleed = 20;
        // The bleed leaves room for outline and shadow outside the box. Half size maps a 600 x 220
        // box with its bleed from (-20, -20, 640, 260) to (-10, -10, 320, 130), and the image
        // becomes 322 x 132.
        const QRectF area = transform.mapRect(QRectF(-bleed, -bleed, glow.width() + 2 * bleed, glow.height() + 2 * bleed));
        QImage image(area.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The transform is combined in after the shift, so points are mapped first and moved
        // second: the mapped area's corner lands on (0, 0), and at half size the item's origin on
        // (10, 10).
        painter.translate(-area.topLeft());
        painter.setTransform(transform, true);
        if (reference)
            paint_reference(painter, glow, image.size());
        else
            glow.paint_glow(painter);
        return image;
    }

private slots:
    void glow_looks_as_one_stroke_of_the_whole_text_data()
    {
        QTest::addColumn<QString>("variation");
        QTest::addColumn<int>("font_size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<int>("wrap");
        QTest::addColumn<QTransform>("transform");
        const QTransform one;
        const QTransform half = QTransform::fromScale(0.5, 0.5);
        const QTransform odd = QTransform::fromScale(1.37, 1.37);
        // Slightly different across and down, so one factor taken for both directions would be
        // off.
        const QTransform uneven = QTransform::fromScale(0.5013, 0.4991);
        const QTransform turned = QTransform().rotate(7);
        const QSizeF score(600, 220);
        const int none = QTextOption::NoWrap;
        QTest::newRow("score, 3 digits") << "ScoreLabel" << 150 << "123" << score << none << one;
        QTest::newRow("score on a half-size window") << "ScoreLabel" << 150 << "480" << score << none << half;
        QTest::newRow("score at an odd scale") << "ScoreLabel" << 150 << "907" << score << none << odd;
        QTest::newRow("score scaled unevenly") << "ScoreLabel" << 150 << "55" << score << none << uneven;
        QTest::newRow("time at score size") << "AccentLabel" << 150 << "9.8" << score << none << one;
        QTest::newRow("accent heading") << "AccentLabel" << 40 << "Level 12 - Fast Tap" << QSizeF(700, 60) << none << one;
        QTest::newRow("title, letters that touch") << "TitleLabel" << 84 << "ZORP KIX!" << QSizeF(700, 120) << none << odd;
        QTest::newRow("big text wrapped") << "BigLabel" << 140 << "Time's up!" << QSizeF(500, 400)
                                          << int(QTextOption::WordWrap) << one;
        QTest::newRow("rotated") << "BigLabel" << 140 << "GO!" << QSizeF(500, 200) << none << turned;
    }

    void glow_looks_as_one_stroke_of_the_whole_text()
    {
        QFETCH(QString, variation);
        QFETCH(int, font_size);
        QFETCH(QString, text);
        QFETCH(QSizeF, box);
        QFETCH(int, wrap);
        QFETCH(QTransform, transform);
        const LabelStyle look = _theme->label(variation);
        QVERIFY(look.has_glow);
        GlowText glow;
        QFont font;
        font.setPixelSize(font_size);
        font.setBold(true);
        glow.setSize(box);
        glow.set_font(font);
        glow.set_text(text);
        take_look(glow, look);
        glow.set_vertical_alignment(Qt::AlignVCenter);
        glow.set_wrap_mode(wrap);

        // paint_reference() makes its masks anew and keeps none, so one drawing serves both
        // passes.
        const QImage reference = paint(glow, transform, true);
        // Twice: once as the masks are made, once from the cache.
        for (int pass = 0; pass < 2; ++pass) {
            const QImage painted = paint(glow, transform, false);
            const Difference d = compare(reference, painted);
            const QString report = QStringLiteral("pass %1: largest step %2, %3 of %4 inked pixels off")
                                       .arg(pass).arg(d.largest).arg(d.off_pixels).arg(d.inked_pixels);
            // Two blank images would agree perfectly, so there must be ink before the agreement
            // counts.
            QVERIFY(d.inked_pixels > 100);
            // Rounding of the sub-pixel position and of the blend may move a channel by a few
            // steps at a few edge pixels (an edge's coverage off by 5 of 255 in an outline of 80 %
            // opacity); a misplaced glyph or a lost overlap shows in many more.
            QVERIFY2(d.largest <= 4, qPrintable(report));
            // At most one inked pixel in a hundred may be off by more than a step: 20000 inked
            // pixels allow 200.
            QVERIFY2(d.off_pixels * 100 <= d.inked_pixels, qPrintable(report));
        }
    }

    // Beside the text, above its shadow, the glow keeps its colour's hue and most of its
    // brightness over the dark backgrounds, and dims further out: a thin uniform outline over a
    // dark background reads as a muddy darker mix instead. Marked-up colours glow in their own.
    void fringe_shows_the_glow_colour_data()
    {
        // glow_color is what the test expects to see, not what it sets: the item's colours come
        // from the style and the markup.
        QTest::addColumn<QString>("variation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        QTest::addColumn<QColor>("glow_color");
        QTest::addColumn<QColor>("background");
        using T = zk::UiTokens;
        const int plain = Qt::PlainText;
        const int styled = 4; // Text.StyledText
        const QString pink = QStringLiteral("<font color=\"%1\">Hi 8</font>").arg(T::PINK.name());
        QTest::newRow("yellow title on the page") << "TitleLabel" << "Hi 8" << plain << T::YELLOW << T::BG;
        QTest::newRow("yellow score on the purple top") << "ScoreLabel" << "Hi 8" << plain << T::YELLOW << T::BG_TOP;
        QTest::newRow("cyan heading on the page") << "AccentLabel" << "Hi 8" << plain << T::CYAN << T::BG;
        QTest::newRow("cyan heading on the purple top") << "AccentLabel" << "Hi 8" << plain << T::CYAN << T::BG_TOP;
        QTest::newRow("white big text in a cyan glow") << "BigLabel" << "Hi 8" << plain << T::CYAN << T::BG;
        QTest::newRow("pink words of a yellow title") << "TitleLabel" << pink << styled << T::PINK << T::BG;
        QTest::newRow("pink words among plain ones") << "TitleLabel" << "<b>" + pink + "</b>" << styled << T::PINK
                                                     << T::BG_TOP;
    }

    void fringe_shows_the_glow_colour()
    {
        QFETCH(QString, variation);
        QFETCH(QString, text);
        QFETCH(int, format);
        QFETCH(QColor, glow_color);
        QFETCH(QColor, background);
        const LabelStyle look = _theme->label(variation);
        QVERIFY(look.has_glow);
        GlowText glow;
        QFont font;
        font.setPixelSize(look.font_size);
        font.setBold(true);
        const QSize box(look.font_size * 5, look.font_size * 2);
        glow.setSize(box);
        glow.set_font(font);
        glow.set_text(text);
        glow.set_text_format(format);
        take_look(glow, look);
        glow.set_vertical_alignment(Qt::AlignVCenter);
        // Laid out with the same font, box and alignments as the item, since the masks below have
        // to fit the glow it painted.
        const QPainterPath glyphs = GlowText::text_path(GlowText::shown_text(text, format), font, glow.size(),
                                                        Qt::AlignHCenter, Qt::AlignVCenter);
        QCOMPARE(GlowText::shown_text(text, format), QStringLiteral("Hi 8"));

        QImage shown(box, QImage::Format_ARGB32_Premultiplied);
        shown.fill(background);
        QPainter painter(&shown);
        glow.paint_glow(painter);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(glyphs, glow_color);
        painter.end();
        // Where the text and its shadow lie, and how far out from the text.
        const auto mask = [&](const QPainterPath &path) {
            QImage image(box, QImage::Format_Alpha8);
            image.fill(0);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(path, Qt::white);
            return image;
        };
        // Covers what lies within `distance` of the letters, the letters included. The stroke is
        // twice the distance wide because half of it falls inside the outline.
        const auto reach = [&](qreal distance) {
            QPainterPathStroker stroker;
            stroker.setWidth(2 * distance);
            stroker.setJoinStyle(Qt::RoundJoin);
            stroker.setCapStyle(Qt::RoundCap);
            return mask(stroker.createStroke(glyphs).united(glyphs));
        };
        const QImage ink = mask(glyphs);
        const QImage shadow = mask(glyphs.translated(look.shadow_offset));
        // With an outline of 8, near pixels lie within 2 of the letters and far ones beyond 6;
        // those between are left out of both means.
        const QImage inner = reach(look.outline_size / 4.0);
        const QImage middle = reach(look.outline_size * 3 / 4.0);

        const float hue = glow_color.hsvHueF();
        int near = 0, far = 0;
        double near_value = 0, far_value = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                // Even a trace of text or shadow rules a pixel out, as its colour is no longer
                // glow over background alone.
                if (ink.constScanLine(y)[x] || shadow.constScanLine(y)[x])
                    continue;
                const QColor pixel = shown.pixelColor(x, y);
                if (inner.constScanLine(y)[x] == 255) {
                    ++near;
                    near_value += pixel.valueF();
                    // Hue runs round a circle from 0 to 1, so the shorter way counts: 0.98 against
                    // 0.02 is first 0.96 off, then 0.04.
                    float off = std::abs(pixel.hsvHueF() - hue);
                    off = std::min(off, 1 - off);
                    const QString report = QStringLiteral("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y);
                    // The hue may be 12 degrees of 360 off; brightness and saturation may fall to
                    // 60 % and 70 % of the glow colour's.
                    QVERIFY2(off * 360 <= 12, qPrintable(report));
                    QVERIFY2(pixel.valueF() >= 0.6 * glow_color.valueF(), qPrintable(report));
                    QVERIFY2(pixel.hsvSaturationF() >= 0.7 * glow_color.hsvSaturationF(), qPrintable(report));
                } else if (!middle.constScanLine(y)[x] && pixel != background) {
                    ++far;
                    far_value += pixel.valueF();
                }
            }
        }
        // Enough samples for a mean, and no division by zero below.
        QVERIFY(near > 100);
        QVERIFY(far > 100);
        QVERIFY2(far_value / far < 0.6 * near_value / near,
                 qPrintable(QStringLiteral("near %1, far %2").arg(near_value / near).arg(far_value / far)));
    }

    // Fills the shared cache in two ways: by many numbers in one font, which must settle on few
    // masks, and by ever new font sizes, which must not leave it past CAPACITY.
    void a_changed_text_reuses_the_glyphs_it_showed()
    {
        const LabelStyle look = _theme->label(QStringLiteral("ScoreLabel"));
        GlowText glow;
        QFont font;
        font.setPixelSize(look.font_size);
        glow.setSize(QSizeF(600, 220));
        glow.set_font(font);
        take_look(glow, look);
        // The cache is shared, so masks left by earlier tests would spoil the count.
        zk::GlowTextCache::shared().clear();
        // A score counting up: each digit is drawn at one of three places in the pixel grid at
        // most, for the shadow and each ring of the outline, so the masks made stay few.
        for (int score = 0; score <= 999; ++score) {
            glow.set_text(QString::number(score));
            paint(glow, QTransform(), false);
        }
        // Ten digits at three places, each with one mask for the shadow and one for each ring:
        // with 4 rings that would be 10 * 3 * 5 = 150 masks for a thousand numbers.
        QVERIFY2(zk::GlowTextCache::shared().size() <= 10 * 3 * (1 + GlowText::GLOW_RINGS), qPrintable(QString::number(zk::GlowTextCache::shared().size())));
        // Past its capacity the cache starts again instead of growing.
        for (int size = 20; zk::GlowTextCache::shared().size() + 20 <= zk::GlowTextCache::CAPACITY; ++size) {
            // Each round takes a size the loop hasn't used, so it needs new masks; the loop stops
            // once fewer than 20 places are free.
            font.setPixelSize(size);
            glow.set_font(font);
            glow.set_text(QStringLiteral("1234567890"));
            paint(glow, QTransform(), false);
        }
        font.setPixelSize(10);
        glow.set_font(font);
        paint(glow, QTransform(), false);
        QVERIFY(zk::GlowTextCache::shared().size() <= zk::GlowTextCache::CAPACITY);
    }

    // Shown by the software renderer at one texture pixel to a window pixel, the glow reaches the
    // window as its picture blended there in one piece would, in however many bands it goes, and
    // again after its text changes, narrower or wider, and the picture is painted anew.
    void window_shows_the_glow_as_painted_data()
    {
        // `box` is the item's size and `at` its place in the window. The row names fit a reach of
        // 14 above and below: 100 + 28 makes 128, two bands of 64; 36 + 28 makes 64; 180 + 28
        // makes 208, three bands and 16 rows.
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QPointF>("at");
        // The picture is the box and the glow's reach each way; a band is 64 rows.
        QTest::newRow("several bands, the last one short") << QSizeF(320, 180) << QPointF(40, 30);
        QTest::newRow("two whole bands") << QSizeF(320, 100) << QPointF(40, 30);
        QTest::newRow("one band") << QSizeF(320, 36) << QPointF(40, 30);
        QTest::newRow("at a fraction of a pixel") << QSizeF(320, 180) << QPointF(40.4, 30.6);
    }

    void window_shows_the_glow_as_painted()
    {
        QFETCH(QSizeF, box);
        QFETCH(QPointF, at);
        const LabelStyle look = _theme->label(QStringLiteral("ScoreLabel"));
        QQuickWindow window;
        window.setColor(Qt::black);
        window.resize(int(box.width()) + 100, int(box.height()) + 100);
        auto *glow = new GlowText(window.contentItem());
        QFont font;
        font.setPixelSize(int(box.height() * 0.6));
        font.setBold(true);
        glow->set_font(font);
        take_look(*glow, look);
        glow->set_vertical_alignment(Qt::AlignVCenter);
        glow->setPosition(at);
        glow->setSize(box);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        QCOMPARE(glow->childItems().size(), 1);
        // The child's position and size tell where the painted picture lies relative to the item;
        // they are read anew for each text.
        const QQuickItem *layer = glow->childItems().constFirst();
        for (const QString &text : {QStringLiteral("123"), QStringLiteral("480"), QStringLiteral("7"), QStringLiteral("888")}) {
            glow->set_text(text);
            // Grabbing renders the window with the new text, and the conversion gives the 32-bit
            // pixels compare() reads.
            const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
            QImage picture(layer->size().toSize(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            // Moves the layer's corner to (0, 0): a layer at (-14, -14) puts the item's origin at
            // (14, 14) of the picture.
            painter.translate(-layer->position());
            glow->paint_glow(painter);
            painter.end();
            QImage expected(shown.size(), QImage::Format_RGB32);
            expected.fill(Qt::black);
            painter.begin(&expected);
            // Blended whole and at the same fractional place, so a seam between bands or a row
            // blended twice would show as a difference.
            painter.drawImage(at + layer->position(), picture);
            painter.end();
            const Difference d = compare(expected, shown);
            // No tolerance, unlike the comparison with the reference: both sides start from
            // paint_glow(), so even a step of one fails.
            QVERIFY2(d.largest == 0, qPrintable(QStringLiteral("%1: largest step %2 at %3 pixels")
                                                    .arg(text).arg(d.largest).arg(d.off_pixels)));
        }
    }

    void no_text_paints_nothing()
    {
        GlowText glow;
        glow.setSize(QSizeF(100, 50));
        glow.set_outline_color(Qt::red);
        glow.set_outline_size(8);
        // Spaces have no outline to stroke; with a red outline of 8 set, a stray mark would show.
        glow.set_text(QStringLiteral("   "));
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        glow.paint_glow(painter);
        painter.end();
        QCOMPARE(image, [] { QImage blank(200, 100, QImage::Format_ARGB32_Premultiplied); blank.fill(Qt::transparent); return blank; }());
    }
};

// Written out because two settings have to fall at fixed points: the platform before the
// application is made, the graphics API before the first window.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    TestGlowText test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_glow_text.moc"
