/*
 * Paints styled boxes into a small in-memory image and judges the result by reading single pixels
 * back. painted() renders one style on a transparent background, and filled() gives a style with
 * only its fill set, to which the tests add borders, radii or a glow. pixels() runs once per row
 * of pixels_data(), while the glow tests compare several pixels of one image with each other.
 */
#include "ui/paint_styled_box.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using zk::BoxStyle;

namespace {

// Covers columns 40 to 159 and rows 40 to 119, which leaves 40 pixels free on each side of the 200
// by 160 image, enough for the 14 pixel glows below.
const QRectF BOX(40, 40, 120, 80);

QImage painted(const BoxStyle &style, const QRectF &box = BOX)
{
    QImage image(200, 160, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the rows that expect transparency depend on this
    // fill.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    zk::paint_styled_box(painter, box, style);
    painter.end();
    return image;
}

BoxStyle filled(const QColor &fill)
{
    BoxStyle style;
    style.fill = fill;
    return style;
}

} // namespace

class TestStyledBox : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data()
    {
        QTest::addColumn<BoxStyle>("style");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");

        const QColor fill(0x13, 0x13, 0x2A);
        const QColor edge(0x00, 0xE5, 0xFF);
        const QColor none = Qt::transparent;

        QTest::newRow("fill inside") << filled(fill) << QPoint(100, 80) << fill;
        QTest::newRow("nothing outside") << filled(fill) << QPoint(20, 80) << none;

        // Column 40 is the outer one of the two border columns. A half-opaque black fill laid over
        // it would darken the edge colour.
        BoxStyle see_through = filled(QColor(0, 0, 0, 128));
        see_through.set_border_all(2);
        see_through.border_color = edge;
        QTest::newRow("a see-through fill stays out of the border") << see_through << QPoint(40, 80) << edge;

        BoxStyle top_only = filled(fill);
        top_only.border_top = 4;
        top_only.border_color = edge;
        QTest::newRow("top border drawn") << top_only << QPoint(100, 42) << edge;
        QTest::newRow("left side has no border") << top_only << QPoint(40, 80) << fill;
        QTest::newRow("bottom side has no border") << top_only << QPoint(100, 119) << fill;

        BoxStyle one_corner = filled(fill);
        one_corner.radius_top_left = 30;
        QTest::newRow("rounded corner is cut") << one_corner << QPoint(41, 41) << none;
        QTest::newRow("square corner is kept") << one_corner << QPoint(158, 41) << fill;
        QTest::newRow("square corner below is kept") << one_corner << QPoint(41, 118) << fill;

        BoxStyle huge_radius = filled(fill);
        // Two equal corners sharing the 80 pixel side can have a radius of at most 40, so the top
        // edge is straight from x 80 to 120 and includes x 100.
        huge_radius.set_radius_all(200);
        QTest::newRow("oversized radii are fitted: top edge still straight") << huge_radius << QPoint(100, 40) << fill;
        QTest::newRow("oversized radii are fitted: corner is cut") << huge_radius << QPoint(42, 42) << none;

        BoxStyle outline_only;
        outline_only.set_border_all(4);
        outline_only.border_color = edge;
        outline_only.shadow_color = QColor(0, 229, 255, 115);
        outline_only.shadow_size = 14;
        QTest::newRow("glow stays outside an unfilled box") << outline_only << QPoint(100, 80) << none;
        // Row 24 is past the glow, which reaches 14 pixels up from the box top at 40, to row 26.
        QTest::newRow("glow ends at its spread") << outline_only << QPoint(100, 40 - 16) << none;
    }

    void pixels()
    {
        QFETCH(BoxStyle, style);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        const QColor actual = painted(style).pixelColor(pixel);
        // Comparing #AARRGGBB text checks the 8-bit channels and makes a failure readable. An
        // untouched pixel reads #00000000.
        QCOMPARE(actual.name(QColor::HexArgb), expected.name(QColor::HexArgb));
    }

    void glow_is_even_on_every_side_data()
    {
        QTest::addColumn<int>("distance");
        QTest::newRow("close to the box") << 1;
        QTest::newRow("half way") << 7;
        QTest::newRow("near the end") << 12;
    }

    void glow_is_even_on_every_side()
    {
        QFETCH(int, distance);
        BoxStyle style = filled(QColor(0x00, 0xE5, 0xFF));
        style.set_radius_all(20);
        style.shadow_color = QColor(0, 229, 255, 115);
        style.shadow_size = 14;
        const QImage image = painted(style);

        // Right and bottom subtract one because the box ends before column 160 and row 120: at
        // distance 1 the samples are columns 39 and 160, each the first outside the box. The sides
        // are sampled at their middles, clear of the 20 pixel corners, and may differ by one alpha
        // step for rounding.
        const int left = image.pixelColor(40 - distance, 80).alpha();
        const int right = image.pixelColor(160 + distance - 1, 80).alpha();
        const int top = image.pixelColor(100, 40 - distance).alpha();
        const int bottom = image.pixelColor(100, 120 + distance - 1).alpha();
        QVERIFY2(left > 0, qPrintable(QString::number(left)));
        QVERIFY(qAbs(left - right) <= 1);
        QVERIFY(qAbs(left - top) <= 1);
        QVERIFY(qAbs(left - bottom) <= 1);
        QVERIFY(left <= 115);
    }

    void glow_fades_with_distance()
    {
        BoxStyle style = filled(QColor(0x00, 0xE5, 0xFF));
        style.shadow_color = QColor(0, 229, 255, 115);
        style.shadow_size = 14;
        const QImage image = painted(style);
        // Starts above the highest 8-bit alpha so that the first sample passes. As each step must
        // be strictly lower, zero can only occur at distance 14.
        int previous = 256;
        for (int distance = 1; distance <= 14; ++distance) {
            const int alpha = image.pixelColor(40 - distance, 80).alpha();
            QVERIFY2(alpha < previous, qPrintable(QStringLiteral("at %1: %2").arg(distance).arg(alpha)));
            previous = alpha;
        }
    }

    void empty_box_paints_nothing()
    {
        BoxStyle style = filled(Qt::red);
        style.shadow_color = Qt::red;
        style.shadow_size = 14;
        // With zero width but a height of 80, neither the fill nor the glow may leave a mark, so
        // the whole image is compared.
        const QImage image = painted(style, QRectF(40, 40, 0, 80));
        QImage blank(image.size(), image.format());
        blank.fill(Qt::transparent);
        QCOMPARE(image, blank);
    }
};

QTEST_GUILESS_MAIN(TestStyledBox)
#include "test_styled_box.moc"
