/*
 * Checks that a picture kept on disk gives the same pixels as the drawing it replaces, and that it
 * is used for that drawing alone. through() paints a sample drawing by way of a PictureCache and
 * counts how often the cache had to draw, so an unchanged count means a kept picture was used. The
 * cache keeps nothing before set_folder(), and its files are written on the global thread pool, so
 * the tests wait for the pool before they look at the folder. The key tests build items of four
 * kinds and compare the keys their pictures would be kept under.
 */
#include "ui/game_card_painting.h"
#include "ui/game_icon.h"
#include "ui/glow_text.h"
#include "ui/picture_cache.h"
#include "ui/styled_box.h"

#include <QDateTime>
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

#include <functional>
#include <memory>

using zk::BoxStyle;
using zk::PictureCache;

using Change = std::function<void(QQuickItem &)>;
Q_DECLARE_METATYPE(Change)

namespace {

const QSize DEVICE(120, 90);

// Soft, anti-aliased and see-through, as the drawings the cache keeps are.
void drawing(QPainter &painter)
{
    // See-through colours, fractional coordinates and overlaps make a wrong blend or a shift by
    // part of a pixel show in an exact comparison.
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

// The yardstick for through(): it sets the same render hints, image format and transform, since
// the tests ask for equal pixels.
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
    // The callback runs only when the cache has no picture to use, so the caller's count tells
    // which way the painting went.
    cache.paint(painter, what, [&draws](QPainter &p) {
        ++draws;
        drawing(p);
    });
    painter.end();
    // The picture is written beside the painting.
    QThreadPool::globalInstance()->waitForDone();
    return image;
}

// A cache over a temporary folder for `build`, that has drawn the drawing once at `transform`
// and written its picture.
struct OneKept
{
    // The folder has to be set before the drawing, or there would be nothing to keep. Afterwards
    // `draws` is 1, so a test expects 1 when the picture is reused and 2 when it is drawn anew.
    explicit OneKept(const QString &build, const QTransform &transform = {})
    {
        cache.set_folder(folder.path(), build);
        through(cache, QStringLiteral("drawing"), transform, draws);
    }

    // The file of the one picture, in the folder of the build "build".
    QString picture() const
    {
        // value(0) gives an empty name instead of running off the list when no picture was
        // written.
        const QDir pictures(QDir(folder.path()).filePath(QStringLiteral("build")));
        return pictures.filePath(pictures.entryList(QDir::Files).value(0));
    }

    // Declared before the cache, so the folder is deleted after the cache is gone.
    QTemporaryDir folder;
    PictureCache cache;
    int draws = 0;
};

// Looks one level down, as each build has a folder of its own; files lying directly in `folder`
// aren't counted.
int files_in(const QString &folder)
{
    int count = 0;
    for (const QString &build : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        count += int(QDir(QDir(folder).filePath(build)).entryList(QDir::Files).size());
    return count;
}

// A style that differs from the default in one field.
BoxStyle with(const std::function<void(BoxStyle &)> &change)
{
    BoxStyle style;
    change(style);
    return style;
}

// Each field of a box style, changed from its default.
const QList<std::pair<const char *, std::function<void(BoxStyle &)>>> BOX_FIELDS{
    {"fill", [](BoxStyle &s) { s.fill = Qt::red; }},
    {"border_color", [](BoxStyle &s) { s.border_color = Qt::red; }},
    {"border_left", [](BoxStyle &s) { s.border_left = 2; }},
    {"border_top", [](BoxStyle &s) { s.border_top = 2; }},
    {"border_right", [](BoxStyle &s) { s.border_right = 2; }},
    {"border_bottom", [](BoxStyle &s) { s.border_bottom = 2; }},
    {"radius_top_left", [](BoxStyle &s) { s.radius_top_left = 6; }},
    {"radius_top_right", [](BoxStyle &s) { s.radius_top_right = 6; }},
    {"radius_bottom_right", [](BoxStyle &s) { s.radius_bottom_right = 6; }},
    {"radius_bottom_left", [](BoxStyle &s) { s.radius_bottom_left = 6; }},
    {"margin_left", [](BoxStyle &s) { s.margin_left = 3; }},
    {"margin_top", [](BoxStyle &s) { s.margin_top = 3; }},
    {"margin_right", [](BoxStyle &s) { s.margin_right = 3; }},
    {"margin_bottom", [](BoxStyle &s) { s.margin_bottom = 3; }},
    {"shadow_color", [](BoxStyle &s) { s.shadow_color = Qt::red; }},
    {"shadow_size", [](BoxStyle &s) { s.shadow_size = 8; }},
    {"shadow_offset", [](BoxStyle &s) { s.shadow_offset = QPointF(0, 0.5); }},
    {"anti_aliased", [](BoxStyle &s) { s.anti_aliased = false; }},
};

// The key a drawn item of `kind` keeps its picture under, after `change` when there is one.
QString key_of(const QString &kind, const Change &change = {})
{
    // Each call makes a new item, so equal keys can't come from state left in an old one.
    std::unique_ptr<QQuickItem> item;
    if (kind == "box")
        item = std::make_unique<zk::StyledBox>();
    else if (kind == "glow")
        item = std::make_unique<zk::GlowText>();
    else if (kind == "icon")
        item = std::make_unique<zk::GameIcon>();
    else
        item = std::make_unique<zk::GameCardPainting>();
    // A fixed size before the change, so a row may alter one side alone, say 80 to 81.
    item->setSize(QSizeF(80, 40));
    if (change)
        change(*item);
    if (auto *box = qobject_cast<zk::StyledBox *>(item.get()))
        return box->picture_key();
    if (auto *glow = qobject_cast<zk::GlowText *>(item.get()))
        return glow->picture_key();
    if (auto *icon = qobject_cast<zk::GameIcon *>(item.get()))
        return icon->picture_key();
    return PictureCache::item_key(*item);
}

// Writes a picture file of `bytes` (its content is never read here) last used `age_s` ago.
bool write_file(const QDir &folder, const QString &name, qint64 bytes, int age_s)
{
    // Resizing gives the file its length without writing data, and setFileTime() needs the file
    // open. The steps are chained, so the first to fail makes the result false.
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadWrite) && file.resize(bytes)
           && file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age_s), QFileDevice::FileModificationTime);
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

    // The first painting draws and writes the picture, the second has to find it: the count stays
    // at 1 while the pixels still equal the direct drawing.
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
        // The scale OneKept draws at, so each row after the first departs from the kept picture in
        // one thing.
        const QTransform half = QTransform::fromScale(0.5, 0.5);
        QTest::newRow("the same") << "drawing" << DEVICE << half << "build" << false;
        QTest::newRow("another drawing") << "other" << DEVICE << half << "build" << true;
        QTest::newRow("another size") << "drawing" << QSize(121, 90) << half << "build" << true;
        QTest::newRow("another scale") << "drawing" << DEVICE << QTransform::fromScale(0.5, 0.51) << "build" << true;
        // Only a quarter of a pixel, yet edges are smoothed differently there, so the kept picture
        // doesn't fit.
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
        OneKept kept(QStringLiteral("build"), QTransform::fromScale(0.5, 0.5));
        // Setting the folder a second time with the same build must keep its pictures, as the
        // first row shows; another build must not be offered them.
        kept.cache.set_folder(kept.folder.path(), build);
        QCOMPARE(through(kept.cache, what, transform, kept.draws, size), drawn_directly(transform, size));
        // One draw comes from OneKept itself.
        QCOMPARE(kept.draws, drawn_again ? 2 : 1);
    }

    void a_new_build_clears_the_pictures_of_the_old()
    {
        OneKept kept(QStringLiteral("old"));
        QCOMPARE(files_in(kept.folder.path()), 1);
        kept.cache.set_folder(kept.folder.path(), QStringLiteral("new"));
        // Waits for work set_folder() may have left on the pool before the files are counted.
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(files_in(kept.folder.path()), 0);
    }

    void a_folder_over_its_cap_keeps_the_pictures_used_last_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QStringList>("kept");
        // Each file is a quarter of the cap; file 0 was used longest ago.
        QTest::newRow("under the cap") << 3 << QStringList{"0", "1", "2"};
        QTest::newRow("at the cap") << 4 << QStringList{"0", "1", "2", "3"};
        // Five quarters are over the cap, so the oldest go until three quarters are left: files 0
        // and 1. Four quarters are exactly the cap and stay.
        QTest::newRow("over the cap: down to three quarters") << 5 << QStringList{"2", "3", "4"};
        QTest::newRow("far over") << 9 << QStringList{"6", "7", "8"};
    }

    void a_folder_over_its_cap_keeps_the_pictures_used_last()
    {
        QFETCH(int, files);
        QFETCH(QStringList, kept);
        QTemporaryDir folder;
        // Made by hand under the build's name, where the cache looks for its pictures.
        QDir pictures(QDir(folder.path()).filePath(QStringLiteral("build")));
        QVERIFY(pictures.mkpath(QStringLiteral(".")));
        // Ages fall with the number: of 5 files, file 0 is 5000 s old and file 4 is 1000 s. Steps
        // that long stay apart even where file times are coarse.
        for (int i = 0; i < files; ++i)
            QVERIFY(write_file(pictures, QString::number(i), PictureCache::MAX_BYTES / 4, 1000 * (files - i)));
        PictureCache cache;
        // Trimming has to follow from setting the folder, as nothing is painted here.
        cache.set_folder(folder.path(), QStringLiteral("build"));
        QThreadPool::globalInstance()->waitForDone();
        // Sorted by name to match the rows, whatever order the disk lists the files in.
        QCOMPARE(pictures.entryList(QDir::Files, QDir::Name), kept);
    }

    // Taken from the cache, a picture counts as used now, so it outlives ones used less lately.
    void a_picture_taken_counts_as_used()
    {
        OneKept kept(QStringLiteral("build"));
        QFile file(kept.picture());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QDateTime long_ago = QDateTime::currentDateTimeUtc().addDays(-30);
        QVERIFY(file.setFileTime(long_ago, QFileDevice::FileModificationTime));
        file.close();
        through(kept.cache, QStringLiteral("drawing"), QTransform(), kept.draws);
        // Still one draw, so the picture was taken from its file.
        QCOMPARE(kept.draws, 1);
        // Later than 29 days after the old time means within about a day of now, which leaves room
        // for coarse file times.
        QVERIFY(QFileInfo(file).lastModified() > long_ago.addDays(29));
    }

    void a_key_tells_apart_every_look_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("same");
        // setProperty() returns false for a name the item doesn't declare, so a renamed property
        // fails at the change itself and not just at the keys.
        const auto set = [](const char *name, const QVariant &value) {
            return Change([name, value](QQuickItem &item) { QVERIFY(item.setProperty(name, value)); });
        };
        // Two items left at their defaults must agree, or a kept picture would not be found again.
        for (const QString kind : {"box", "glow", "icon", "card"})
            QTest::addRow("%s: nothing changed", qPrintable(kind)) << kind << Change() << true;
        for (const auto &[field, change] : BOX_FIELDS)
            QTest::addRow("box: %s", field) << "box" << set("style", QVariant::fromValue(with(change))) << false;
        QTest::newRow("box: size") << "box" << Change([](QQuickItem &i) { i.setWidth(81); }) << false;
        QFont bigger;
        bigger.setPixelSize(31);
        // Each value must differ from the item's default, as an equal one would leave the key
        // unchanged and fail the row.
        const QList<std::pair<const char *, QVariant>> glow{
            {"text", "Go"}, {"font", bigger}, {"outline_color", QColor(Qt::red)}, {"outline_size", 4},
            {"shadow_color", QColor(Qt::red)}, {"shadow_offset", QPointF(0, 2)},
            {"horizontal_alignment", int(Qt::AlignRight)}, {"vertical_alignment", int(Qt::AlignBottom)},
            {"wrap_mode", int(QTextOption::WordWrap)}, {"elide", int(Qt::ElideRight)}, {"text_format", 1}};
        for (const auto &[name, value] : glow)
            QTest::addRow("glow: %s", name) << "glow" << set(name, value) << false;
        QTest::newRow("glow: size") << "glow" << Change([](QQuickItem &i) { i.setHeight(41); }) << false;
        QTest::newRow("icon: game") << "icon" << set("game_id", "number_rush") << false;
        QTest::newRow("icon: disc") << "icon" << set("disc_color", QColor(Qt::red)) << false;
        QTest::newRow("icon: symbol") << "icon" << set("symbol_color", QColor(Qt::red)) << false;
        QTest::newRow("icon: digits") << "icon" << set("number_color", QColor(Qt::red)) << false;
        QTest::newRow("card: kind") << "card" << set("kind", "icon_ring") << false;
        QTest::newRow("card: accent") << "card" << set("accent", QColor(Qt::red)) << false;
        QTest::newRow("card: bleed") << "card" << set("bleed", 2.5) << false;
    }

    // Two pictures kept under one key would show one look where the other belongs.
    void a_key_tells_apart_every_look()
    {
        QFETCH(QString, kind);
        QFETCH(Change, change);
        QFETCH(bool, same);
        QCOMPARE(key_of(kind, change) == key_of(kind), same);
    }

    // The icon's digits take the app's font, which is no property of the icon.
    void an_icon_key_follows_the_app_font()
    {
        const QString before = key_of("icon");
        const QFont app_font = QGuiApplication::font();
        QFont other = app_font;
        // The family need not exist; a different name is enough to call for a different key.
        other.setFamily(app_font.family() + QStringLiteral(" Other"));
        QGuiApplication::setFont(other);
        const QString after = key_of("icon");
        // The font goes back before the check, because a failing QVERIFY returns at once and would
        // leave the other font to later tests.
        QGuiApplication::setFont(app_font);
        QVERIFY(after != before);
    }

    // A box whose look keeps changing would fill the cache with pictures never seen again.
    void a_styled_box_keeps_only_its_first_picture()
    {
        QTemporaryDir folder;
        // The box paints through the shared cache, so that is the one to get the folder.
        PictureCache::shared().set_folder(folder.path(), QStringLiteral("build"));
        QQuickWindow window;
        window.resize(100, 100);
        // Declared after the window, so it is destroyed before the content item it belongs to.
        zk::StyledBox box(window.contentItem());
        box.setPosition(QPointF(20, 20));
        box.setSize(QSizeF(60, 60));
        zk::BoxStyle style;
        style.fill = QColor(0, 229, 255);
        box.set_style(style);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // (50, 50) is the middle of a box from 20 to 80, well away from smoothed edges.
        QCOMPARE(window.grabWindow().pixelColor(50, 50), QColor(0, 229, 255));
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(files_in(folder.path()), 1);

        style.fill = QColor(255, 43, 214);
        box.set_style(style);
        // The new colour must show although no picture of it is written: the count of files stays
        // at 1.
        QCOMPARE(window.grabWindow().pixelColor(50, 50), QColor(255, 43, 214));
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(files_in(folder.path()), 1);
        // The shared cache lives on after this test while the temporary folder is deleted, so the
        // folder is taken back.
        PictureCache::shared().set_folder(QString(), QString());
    }

    void a_damaged_picture_is_drawn_again()
    {
        OneKept kept(QStringLiteral("build"));
        QFile damaged(kept.picture());
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        // Half a file still lies under the right name, so the cache has to notice that its content
        // is broken.
        QVERIFY(damaged.resize(damaged.size() / 2));
        damaged.close();
        QCOMPARE(through(kept.cache, QStringLiteral("drawing"), QTransform(), kept.draws), drawn_directly(QTransform()));
        QCOMPARE(kept.draws, 2);
    }

    void without_a_folder_it_only_draws()
    {
        PictureCache cache;
        // A new cache is off until set_folder() names a folder; each painting then goes to the
        // callback, twice in all.
        QVERIFY(!cache.is_on());
        int draws = 0;
        for (int i = 0; i < 2; ++i)
            QCOMPARE(through(cache, QStringLiteral("drawing"), QTransform(), draws), drawn_directly(QTransform()));
        QCOMPARE(draws, 2);
    }
};

// Windows and fonts need a GUI application, which this macro makes.
QTEST_MAIN(TestPictureCache)
#include "test_picture_cache.moc"
