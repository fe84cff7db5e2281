#include "ui/picture_cache.h"
#include "ui/styled_box.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using zk::PictureCache;

namespace {

const QSize DEVICE(120, 90);

// Soft, anti-aliased and see-through, as the drawings the cache keeps are.
void drawing(QPainter &painter)
{
    QLinearGradient gradient(0, 0, 100, 0);
    gradient.setColorAt(0, QColor(0, 229, 255, 40));
    gradient.setColorAt(1, QColor(255, 43, 214, 200));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(5.3, 4.7, 90, 60), 17, 17);
    painter.setBrush(QColor(255, 230, 0, 90));
    painter.drawEllipse(QPointF(60.5, 40.25), 33, 29);
    painter.setPen(QPen(QColor(255, 255, 255, 230), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{10, 70}, {40, 20}, {75, 66}, {100, 12}}));
}

QImage blank(QSize size = DEVICE)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawn_directly(const QTransform &transform, QSize size = DEVICE)
{
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    drawing(painter);
    return image;
}

// Paints through the cache as a painted item's node does; counts the draws it asked for.
QImage through(PictureCache &cache, const QString &what, const QTransform &transform, int &draws,
               QSize size = DEVICE)
{
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    cache.paint(painter, what, [&draws](QPainter &p) {
        ++draws;
        drawing(p);
    });
    painter.end();
    // The picture is written beside the painting.
    QThreadPool::globalInstance()->waitForDone();
    return image;
}

int files_in(const QString &folder)
{
    int count = 0;
    for (const QString &build : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        count += int(QDir(QDir(folder).filePath(build)).entryList(QDir::Files).size());
    return count;
}

} // namespace

class TestPictureCache : public QObject
{
    Q_OBJECT

private slots:
    void a_kept_picture_paints_as_the_drawing_does_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::newRow("unscaled") << QTransform();
        QTest::newRow("half size") << QTransform::fromScale(0.5, 0.5);
        QTest::newRow("odd scale, moved by a fraction") << QTransform(1.37, 0, 0, 1.37, 3.25, 1.5);
    }

    void a_kept_picture_paints_as_the_drawing_does()
    {
        QFETCH(QTransform, transform);
        QTemporaryDir folder;
        PictureCache cache;
        cache.set_folder(folder.path(), QStringLiteral("build"));
        const QImage reference = drawn_directly(transform);
        int draws = 0;
        QCOMPARE(through(cache, QStringLiteral("drawing"), transform, draws), reference);
        QCOMPARE(draws, 1);
        QCOMPARE(files_in(folder.path()), 1);
        QCOMPARE(through(cache, QStringLiteral("drawing"), transform, draws), reference);
        QCOMPARE(draws, 1);
    }

    void a_picture_is_taken_only_for_the_same_drawing_size_and_mapping_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<QString>("build");
        QTest::addColumn<bool>("drawn_again");
        const QTransform half = QTransform::fromScale(0.5, 0.5);
        QTest::newRow("the same") << "drawing" << DEVICE << half << "build" << false;
        QTest::newRow("another drawing") << "other" << DEVICE << half << "build" << true;
        QTest::newRow("another size") << "drawing" << QSize(121, 90) << half << "build" << true;
        QTest::newRow("another scale") << "drawing" << DEVICE << QTransform::fromScale(0.5, 0.51) << "build" << true;
        QTest::newRow("moved") << "drawing" << DEVICE << QTransform(0.5, 0, 0, 0.5, 0.25, 0) << "build" << true;
        QTest::newRow("another build") << "drawing" << DEVICE << half << "next build" << true;
    }

    void a_picture_is_taken_only_for_the_same_drawing_size_and_mapping()
    {
        QFETCH(QString, what);
        QFETCH(QSize, size);
        QFETCH(QTransform, transform);
        QFETCH(QString, build);
        QFETCH(bool, drawn_again);
        QTemporaryDir folder;
        PictureCache cache;
        cache.set_folder(folder.path(), QStringLiteral("build"));
        int draws = 0;
        through(cache, QStringLiteral("drawing"), QTransform::fromScale(0.5, 0.5), draws);
        cache.set_folder(folder.path(), build);
        QCOMPARE(through(cache, what, transform, draws, size), drawn_directly(transform, size));
        QCOMPARE(draws, drawn_again ? 2 : 1);
    }

    void a_new_build_clears_the_pictures_of_the_old()
    {
        QTemporaryDir folder;
        PictureCache cache;
        cache.set_folder(folder.path(), QStringLiteral("old"));
        int draws = 0;
        through(cache, QStringLiteral("drawing"), QTransform(), draws);
        cache.set_folder(folder.path(), QStringLiteral("new"));
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(files_in(folder.path()), 0);
    }

    void a_folder_of_too_many_pictures_is_cleared()
    {
        QTemporaryDir folder;
        QDir pictures(QDir(folder.path()).filePath(QStringLiteral("build")));
        QVERIFY(pictures.mkpath(QStringLiteral(".")));
        for (int i = 0; i <= PictureCache::MAX_PICTURES; ++i) {
            QFile file(pictures.filePath(QString::number(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        PictureCache cache;
        cache.set_folder(folder.path(), QStringLiteral("build"));
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(files_in(folder.path()), 0);
    }

    // A box whose look keeps changing would fill the cache with pictures never seen again.
    void a_styled_box_keeps_only_its_first_picture()
    {
        QTemporaryDir folder;
        PictureCache::shared().set_folder(folder.path(), QStringLiteral("build"));
        QQuickWindow window;
        window.resize(100, 100);
        zk::StyledBox box(window.contentItem());
        box.setPosition(QPointF(20, 20));
        box.setSize(QSizeF(60, 60));
        zk::BoxStyle style;
        style.fill = QColor(0, 229, 255);
        box.set_style(style);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.grabWindow().pixelColor(50, 50), QColor(0, 229, 255));
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(files_in(folder.path()), 1);

        style.fill = QColor(255, 43, 214);
        box.set_style(style);
        QCOMPARE(window.grabWindow().pixelColor(50, 50), QColor(255, 43, 214));
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(files_in(folder.path()), 1);
        PictureCache::shared().set_folder(QString(), QString());
    }

    void a_damaged_picture_is_drawn_again()
    {
        QTemporaryDir folder;
        PictureCache cache;
        cache.set_folder(folder.path(), QStringLiteral("build"));
        int draws = 0;
        through(cache, QStringLiteral("drawing"), QTransform(), draws);
        const QDir pictures(QDir(folder.path()).filePath(QStringLiteral("build")));
        const QString file = pictures.filePath(pictures.entryList(QDir::Files).value(0));
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        QVERIFY(damaged.resize(damaged.size() / 2));
        damaged.close();
        QCOMPARE(through(cache, QStringLiteral("drawing"), QTransform(), draws), drawn_directly(QTransform()));
        QCOMPARE(draws, 2);
    }

    void without_a_folder_it_only_draws()
    {
        PictureCache cache;
        QVERIFY(!cache.is_on());
        int draws = 0;
        for (int i = 0; i < 2; ++i)
            QCOMPARE(through(cache, QStringLiteral("drawing"), QTransform(), draws), drawn_directly(QTransform()));
        QCOMPARE(draws, 2);
    }
};

QTEST_MAIN(TestPictureCache)
#include "test_picture_cache.moc"
