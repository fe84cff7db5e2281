/*
 * Paints the trend chart and the time histogram into a small transparent image and checks single
 * pixels of the result. Each data row pairs a list of values with probes, points and the exact
 * colour expected there; painted() makes the image, and check() looks for paint outside the
 * drawing area before it compares the probes. An empty list must leave the image blank, which is
 * checked apart because such a row has no probes.
 */
#include "ui/time_histogram.h"
#include "ui/trend_chart.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <utility>

namespace {

using Probes = QList<std::pair<QPoint, QColor>>;

// The drawing area sits inside a larger image, so a stroke past its edge would show.
const QRectF AREA(20, 20, 200, 100);
const QSize IMAGE(240, 140);
const QColor LINE(0, 200, 255);
const QColor BEST(255, 230, 0);
// No probe asks for this colour, so the guides are held only to stay inside AREA and off the
// points probed for something else.
const QColor GUIDE(90, 90, 120);
const QColor BAR(57, 255, 20);
const QColor NONE = Qt::transparent;

QImage painted(const std::function<void(QPainter &)> &paint)
{
    QImage image(IMAGE, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

// Judges a pixel by its centre: with an area from 20 to 220, columns 20 (20.5) to 219 (219.5) are
// inside, 19 and 220 are not.
int painted_outside(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += !AREA.contains(QPointF(x + 0.5, y + 0.5)) && image.pixelColor(x, y).alpha() > 0;
    }
    return count;
}

bool blank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0)
                return false;
        }
    }
    return true;
}

// Colours must match exactly, so a probe belongs where a shape fully covers the pixel, not on a
// smoothed edge. A failure leaves only this function, so nothing that relies on it may follow the
// call.
void check(const QImage &image, const Probes &probes)
{
    QVERIFY2(painted_outside(image) == 0, "painted outside the area");
    for (const auto &[point, color] : probes) {
        QVERIFY2(image.pixelColor(point) == color,
                 qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                .arg(point.x()).arg(point.y())
                                .arg(image.pixelColor(point).name(QColor::HexArgb), color.name(QColor::HexArgb))));
    }
}

} // namespace

// The alias also hides the comma in the pair, which the macro would take for a second argument.
Q_DECLARE_METATYPE(Probes)

class TestHistoryCharts : public QObject
{
    Q_OBJECT

private slots:
    // The dots sit 14 units in from each edge (the best's ring and its stroke fit): x from 34 to
    // 206, y from 106 (worst) to 34 (best), 70 when there is nothing to tell apart.
    void trend_chart_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<bool>("lower_is_better");
        QTest::addColumn<Probes>("probes");

        QTest::newRow("no rounds draw nothing") << QList<qint64>{} << false << Probes{};
        QTest::newRow("one round: the best, in the middle")
            << QList<qint64>{41} << false << Probes{{{120, 70}, BEST}, {{110, 70}, BEST}};
        QTest::newRow("all equal: a flat middle line, the first marked best")
            << QList<qint64>{50, 50, 50} << false
            << Probes{{{34, 70}, BEST}, {{120, 70}, LINE}, {{206, 70}, LINE}, {{77, 70}, LINE}, {{120, 40}, NONE}};
        QTest::newRow("more taps climb, oldest at the left")
            << QList<qint64>{10, 20, 30} << false
            << Probes{{{34, 106}, LINE}, {{120, 70}, LINE}, {{206, 34}, BEST}, {{196, 34}, BEST}, {{34, 50}, NONE}};
        // With lower as better, 300 is worst (y 106), 200 best (34) and 250 halfway: 106 - 72 / 2
        // = 70.
        QTest::newRow("faster times climb too")
            << QList<qint64>{300, 200, 250} << true
            << Probes{{{34, 106}, LINE}, {{120, 34}, BEST}, {{206, 70}, LINE}, {{110, 34}, BEST}, {{206, 90}, NONE}};
        QTest::newRow("a best at the very corner keeps its ring inside")
            << QList<qint64>{999, 0} << false << Probes{{{34, 34}, BEST}, {{24, 34}, BEST}, {{206, 106}, LINE}};
    }

    void trend_chart()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(bool, lower_is_better);
        QFETCH(Probes, probes);
        const zk::TrendLook look{LINE, BEST, GUIDE, 4, 5};
        const QImage image = painted([&](QPainter &painter) {
            zk::paint_trend_chart(painter, AREA, values, lower_is_better, look);
        });
        if (values.isEmpty())
            QVERIFY(blank(image));
        check(image, probes);
    }

    // Bars stand from y 119 up to 29 (the fullest bin), 20 ms to a bin from the bin of the
    // fastest time; the median is a line in its own colour with a marker above the bars.
    void histogram_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<Probes>("probes");

        QTest::newRow("no rounds draw nothing") << QList<qint64>{} << Probes{};
        // 243 falls into the bin from 240 to 260, which fills the width of 200, so the median
        // stands at 20 + 3 / 20 * 200 = 50.
        QTest::newRow("one time: one full bar, the median inside it")
            << QList<qint64>{243} << Probes{{{100, 60}, BAR}, {{100, 30}, BAR}, {{50, 60}, BEST}, {{50, 22}, BEST},
                                            {{100, 24}, NONE}};
        QTest::newRow("all equal: one bar, the median where the time is")
            << QList<qint64>{250, 250, 250} << Probes{{{60, 60}, BAR}, {{120, 60}, BEST}, {{180, 60}, BAR}};
        // Four bins from 200 to 280, 50 wide each, hold 2, 2, 0 and 1 times. The median 230 lands
        // at 20 + 30 / 80 * 200 = 95, and the single time reaches half height, to about y 74.
        QTest::newRow("spread: heights by count, an empty bin, the median between")
            << QList<qint64>{200, 210, 230, 230, 270}
            << Probes{{{45, 35}, BAR},   {{95, 50}, BEST}, {{95, 22}, BEST}, {{110, 35}, BAR},
                      {{145, 100}, NONE}, {{195, 60}, NONE}, {{195, 100}, BAR}, {{70, 100}, NONE}};
        // The bins run from 200 to 320, and the median 250 lands at 20 + 50 / 120 * 200 = 103.
        QTest::newRow("an even count: the median between the two middle times")
            << QList<qint64>{200, 300} << Probes{{{103, 60}, BEST}, {{30, 60}, BAR}, {{210, 60}, BAR}, {{120, 100}, NONE}};
    }

    void histogram()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(Probes, probes);
        const zk::HistogramLook look{BAR, BEST, GUIDE, 2, 3};
        const QImage image = painted([&](QPainter &painter) {
            zk::paint_time_histogram(painter, AREA, values, 20, look);
        });
        if (values.isEmpty())
            QVERIFY(blank(image));
        check(image, probes);
    }
};

// Shapes painted into a QImage need no GUI application; drawing text would.
QTEST_GUILESS_MAIN(TestHistoryCharts)
#include "test_history_charts.moc"
