#include "ui/backdrop.h"
#include "ui/backdrop_rows.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Paint = std::function<void(QPainter &)>;

QImage painted_whole(QSize size, const Paint &paint)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// The backdrop as the item paints it over a box of `size` units at `scale` pixels per unit.
Paint backdrop(QSizeF size, double scale)
{
    return [size, scale](QPainter &painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        zk::paint_backdrop(painter, QRectF(QPointF(0, 0), size));
    };
}

// A colour of its own on every row: nothing repeats.
void every_row_new(QPainter &painter)
{
    const int width = painter.device()->width();
    for (int y = 0; y < painter.device()->height(); ++y)
        painter.fillRect(QRect(0, y, width, 1), QColor::fromRgb(y % 256, (y / 256) % 256, 90));
}

// Rows alike in stripes 3 high, with a mark in the last column of every seventh row.
void stripes_and_marks(QPainter &painter)
{
    const int width = painter.device()->width();
    const int height = painter.device()->height();
    for (int y = 0; y < height; ++y) {
        painter.fillRect(QRect(0, y, width, 1), (y / 3) % 2 ? QColor(20, 30, 40) : QColor(200, 100, 50));
        if (y % 7 == 0)
            painter.fillRect(QRect(width - 1, y, 1, 1), Qt::white);
    }
}

// A display-only red box, to stand over the backdrop.
class RedBox final : public zk::DrawnItem
{
public:
    using DrawnItem::DrawnItem;
    void paint(QPainter *painter) override { painter->fillRect(box(), Qt::red); }
};

} // namespace

// Run at one and at two pixels per unit of the screen.
class TestBackdrop : public QObject
{
    Q_OBJECT

private slots:
    void the_runs_give_back_the_picture_painted_whole_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<Paint>("paint");
        // At most this share of the rows is kept (1: no bound).
        QTest::addColumn<double>("kept_share");
        QTest::newRow("backdrop, phone") << QSize(1080, 1920) << backdrop({1080, 1920}, 1) << 0.35;
        QTest::newRow("backdrop, two pixels per unit") << QSize(1080, 1920) << backdrop({540, 960}, 2) << 0.35;
        QTest::newRow("backdrop, height no whole number of bands")
            << QSize(777, 1333) << backdrop({777, 1333}, 1) << 0.5;
        QTest::newRow("backdrop, less than a band") << QSize(300, 40) << backdrop({300, 40}, 1) << 1.0;
        QTest::newRow("backdrop, one row") << QSize(1200, 1) << backdrop({1200, 1}, 1) << 1.0;
        // Rows of over a page each, none repeated: every row is moved into place and kept.
        QTest::newRow("every row new") << QSize(1500, 700) << Paint(every_row_new) << 1.0;
        QTest::newRow("stripes and marks") << QSize(1100, 500) << Paint(stripes_and_marks) << 0.7;
        QTest::newRow("one colour") << QSize(2000, 300) << Paint([](QPainter &p) {
            p.fillRect(QRect(0, 0, 2000, 300), QColor(9, 8, 7));
        }) << 0.01;
    }

    // Each band is painted on the whole picture's device with a clip, and the kept rows are
    // gathered over rows already read while the pages behind them are given back: a picture
    // painted once, whole, is the reference for every pixel.
    void the_runs_give_back_the_picture_painted_whole()
    {
        QFETCH(QSize, pixels);
        QFETCH(Paint, paint);
        QFETCH(double, kept_share);
        const zk::BackdropRows rows = zk::BackdropRows::paint(pixels, paint);
        QCOMPARE(rows.size(), pixels);
        QCOMPARE(rows.rows().height(), rows.run_count());
        QVERIFY(rows.expanded() == painted_whole(pixels, paint));
        QVERIFY2(rows.run_count() <= kept_share * pixels.height(),
                 qPrintable(QStringLiteral("%1 runs of %2 rows").arg(rows.run_count()).arg(pixels.height())));
    }

    void the_backdrop_matches_one_painted_in_place_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("partly_redrawn");
        QTest::newRow("portrait") << QSize(108, 192) << 1.0 << QPoint() << false;
        QTest::newRow("resized before the first frame") << QSize(0, 0) << 1.0 << QPoint() << false;
        QTest::newRow("scaled up as the root scales it") << QSize(54, 96) << 2.0 << QPoint() << false;
        QTest::newRow("away from the corner") << QSize(108, 192) << 1.0 << QPoint(7, 12) << false;
        QTest::newRow("redrawn where an item was") << QSize(108, 192) << 1.0 << QPoint() << true;
        QTest::newRow("scaled up, redrawn where an item was") << QSize(54, 96) << 2.0 << QPoint() << true;
        QTest::newRow("away from the corner, redrawn where an item was") << QSize(108, 192) << 1.0 << QPoint(7, 12) << true;
    }

    // The backdrop starts its picture on a worker once it has a size and keeps it as runs of
    // equal rows; every presented frame, including one that draws again only where an item was,
    // must show what painting it whole in place shows, also when a later size makes the early
    // picture useless.
    void the_backdrop_matches_one_painted_in_place()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        QFETCH(QPoint, offset);
        QFETCH(bool, partly_redrawn);
        const QSize shown(108, 192);
        QQuickWindow window;
        window.resize(shown + QSize(offset.x(), offset.y()));
        QQuickItem root(window.contentItem());
        root.setTransformOrigin(QQuickItem::TopLeft);
        root.setScale(scale);
        root.setPosition(offset);
        zk::Backdrop backdrop(&root);
        const QSizeF units = QSizeF(shown) / scale;
        backdrop.setSize(size.isEmpty() ? QSizeF(60, 60) : QSizeF(size));
        backdrop.setSize(units);
        // Left as it is while the cover goes, so that frame must not draw the backdrop over it;
        // beneath the cover, so the renderer does not draw it again as one stacked after it.
        RedBox keeper(window.contentItem());
        keeper.setPosition(QPointF(60, 20));
        keeper.setSize(QSizeF(20, 30));
        RedBox cover(window.contentItem());
        cover.setPosition(QPointF(13, 71));
        cover.setSize(QSizeF(37, 29));
        cover.setVisible(partly_redrawn);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const double ratio = window.effectiveDevicePixelRatio();
        // What the window last presented, where the screen can grab it at one pixel per unit; a
        // grab of the window draws all of it afresh.
        if (partly_redrawn && ratio != 1.0)
            QSKIP("the offscreen screen grabs a window's pixels at one pixel per unit only");
        const auto presented = [&] {
            const QImage shot = ratio == 1.0 ? window.screen()->grabWindow(window.winId()).toImage() : window.grabWindow();
            return shot.convertToFormat(QImage::Format_RGB32);
        };
        QTRY_COMPARE(presented().size(), window.size() * ratio);
        if (partly_redrawn) {
            QTRY_COMPARE(presented().pixelColor(QPoint(20, 80) * ratio), QColor(Qt::red));
            // Once the frames have settled, the next one draws only where the cover was.
            QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
            QTRY_VERIFY(!swapped.wait(50));
            cover.setVisible(false);
            QVERIFY(swapped.wait());
        }
        QImage picture(shown * ratio, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter on_picture(&picture);
        on_picture.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        on_picture.scale(scale * ratio, scale * ratio);
        zk::paint_backdrop(on_picture, QRectF(QPointF(0, 0), units));
        on_picture.end();
        QImage expected = presented();
        QPainter painter(&expected);
        painter.drawImage(offset * ratio, picture);
        painter.fillRect(QRectF(QPointF(60, 20) * ratio, QSizeF(20, 30) * ratio), Qt::red);
        painter.end();
        QCOMPARE(presented(), expected);
    }

    void nothing_to_paint_keeps_nothing()
    {
        bool drawn = false;
        const zk::BackdropRows rows = zk::BackdropRows::paint(QSize(0, 50), [&](QPainter &) { drawn = true; });
        QVERIFY(!drawn);
        QCOMPARE(rows.run_count(), 0);
        QVERIFY(rows.size().isEmpty());
    }
};

QTEST_MAIN(TestBackdrop)
#include "test_backdrop.moc"
