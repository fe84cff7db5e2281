/*
 * Checks a badge's medal pixel by pixel, then the tile that carries it. The medal cases paint
 * straight into an image, without a window, and compare single pixels with colours worked out by
 * `blend`. The tile cases build the QML component and read its properties, while the last two put
 * it in an exposed window through `ShownTile` and sample grabbed frames. Pixel comparisons go
 * through `near`, so small rounding differences do not fail a case.
 */
#include "app/app_modules.h"
#include "core/profile.h"
#include "screens/stats/badge_tile.h"
#include "screens/stats/paint_medal.h"
#include "ui/ui_tokens.h"

#include "../support/accessible_name.h"
#include "../support/item_input.h"
#include "../support/quick_fixture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using zk::BadgeTile;
using zk::UiTokens;

namespace {

const QUrl BADGE{QStringLiteral("qrc:/ZorpKix/Screens/stats/Badge.qml")};
const QColor BACKGROUND(0x10, 0x10, 0x20);

// `over` at `alpha` laid on the opaque colour `under`.
QColor blend(const QColor &under, const QColor &over, double alpha)
{
    // Works on each channel alone and rounds at the end. White at 0.12 over a red of 16 gives 16 +
    // 239 * 0.12 = 44.68, so 45.
    auto mix = [&](int a, int b) { return int(std::lround(a + (b - a) * alpha)); };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

bool near(const QColor &a, const QColor &b)
{
    // Allows a difference of up to 3 out of 255 in each colour channel; alpha is not compared.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

// Paints the medal centred on (60, 60) over a solid background, so the offsets in the data rows
// count from that point and a translucent part has a known colour beneath it.
QImage medal(bool earned, const QColor &colour)
{
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(BACKGROUND);
    QPainter painter(&image);
    zk::paint_medal(painter, QPointF(60, 60), colour, earned);
    return image;
}

// A badge's tile in a shown window, as wide as the screen lays it out and as tall as it asks.
struct ShownTile
{
    // False when the window, the tile or its medal does not come up.
    bool show(const char *badge, bool earned, int order)
    {
        quick.window.show();
        // A window that is not exposed may not render, and the callers read its pixels.
        if (!QTest::qWaitForWindowExposed(&quick.window))
            return false;
        tile.reset(quick.create<BadgeTile>(
            BADGE, [&](BadgeTile &t) { t.setup(zk::Profile::badge(badge), earned, order); }));
        if (!tile)
            return false;
        tile->setParentItem(quick.window.contentItem());
        tile->setWidth(300);
        // The height the tile asks for can settle after creation, once its contents are laid out
        // at the width just set. Waiting here keeps a too early value from being taken as the
        // tile's height below.
        if (!QTest::qWaitFor([this] { return tile->implicitHeight() > 76; }))
            return false;
        tile->setHeight(tile->implicitHeight());
        medal_area = tile->findChild<QQuickItem *>("Medal");
        return medal_area != nullptr;
    }

    // Declared before `tile`, so it is destroyed after it: the tile goes while its window still
    // stands.
    QuickFixture quick{QSize(300, 320)};
    std::unique_ptr<BadgeTile> tile;
    // Not owned: it is a child of the tile and valid only as long as the tile is.
    QQuickItem *medal_area = nullptr;
};

} // namespace

class TestBadgeTile : public QObject
{
    Q_OBJECT

private slots:
    // Points are offsets from the medal's centre; each lies well inside one shape.
    void medal_pixels_data()
    {
        QTest::addColumn<bool>("earned");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QColor>("expected");

        const QColor green = UiTokens::GREEN;
        // The locked colours stack up: the disc is white at 12% on the background, and the padlock
        // is white at 35% on that disc, not on the background. In the red channel that goes from
        // 16 to 45 to about 118.
        const QColor disc_locked = blend(BACKGROUND, Qt::white, 0.12);
        const QColor lock = blend(disc_locked, Qt::white, 0.35);
        QTest::newRow("earned: the star is ink") << true << QPoint(0, 4) << UiTokens::TEXT_ON_ACCENT;
        QTest::newRow("earned: the disc is the medal colour") << true << QPoint(-22, 10) << green;
        QTest::newRow("earned: a ribbon is the colour at 55%") << true << QPoint(-12, -30) << blend(BACKGROUND, green, 0.55);
        QTest::newRow("earned: outside the medal is untouched") << true << QPoint(0, -38 - 4) << BACKGROUND;
        QTest::newRow("locked: the disc is pale") << false << QPoint(-22, 10) << disc_locked;
        QTest::newRow("locked: the padlock body") << false << QPoint(0, 8) << lock;
        QTest::newRow("locked: the shackle's top") << false << QPoint(0, -10) << lock;
        QTest::newRow("locked: inside the shackle is disc") << false << QPoint(0, -5) << disc_locked;
        QTest::newRow("locked: no star where its tip would be") << false << QPoint(0, -11 + 20) << lock;
        QTest::newRow("locked: a ribbon is white at 8%") << false << QPoint(-12, -30) << blend(BACKGROUND, Qt::white, 0.08);
    }

    void medal_pixels()
    {
        QFETCH(bool, earned);
        QFETCH(QPoint, offset);
        QFETCH(QColor, expected);
        // The offset is added to the centre, so (-22, 10) reads the pixel at (38, 70).
        const QColor got = medal(earned, UiTokens::GREEN).pixelColor(QPoint(60, 60) + offset);
        QVERIFY2(near(got, expected), qPrintable(QStringLiteral("got %1, expected %2").arg(got.name(), expected.name())));
    }

    void tile_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("earned");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("accessible");

        const QString first = "First Steps badge, %1. Finish your first round.";
        QTest::newRow("order 0 earned: yellow") << 0 << true << UiTokens::YELLOW << first.arg("earned");
        QTest::newRow("order 1: cyan") << 1 << true << UiTokens::CYAN << first.arg("earned");
        QTest::newRow("order 5: purple") << 5 << true << UiTokens::PURPLE << first.arg("earned");
        // The colours repeat after six tiles: order 6 lands on the same yellow as order 0, and
        // order 11 on the same purple as order 5.
        QTest::newRow("order 6 starts over at yellow") << 6 << false << UiTokens::YELLOW << first.arg("locked");
        QTest::newRow("order 11: purple") << 11 << false << UiTokens::PURPLE << first.arg("locked");
    }

    void tile()
    {
        QFETCH(int, order);
        QFETCH(bool, earned);
        QFETCH(QColor, colour);
        QFETCH(QString, accessible);
        QuickFixture quick(QSize(300, 300));
        std::unique_ptr<BadgeTile> tile(quick.create<BadgeTile>(
            BADGE, [&](BadgeTile &t) { t.setup(zk::Profile::badge("first_round"), earned, order); }));
        QVERIFY(tile);
        QCOMPARE(tile->colour(), colour);
        // The medal has a colour property of its own, so the tile's value must also have reached
        // it.
        QCOMPARE(tile->findChild<QQuickItem *>("Medal")->property("colour").value<QColor>(), colour);
        QCOMPARE(accessible_name(*tile), accessible);
        const QString name = tile->findChild<QQuickItem *>("BadgeName")->property("text").toString();
        QCOMPARE(name, QStringLiteral("First Steps"));
    }

    // The tile as the screen shows it: a locked badge draws its padlock on a pale disc, in a
    // panel darker than an earned one's.
    void a_locked_tile_shows_the_padlock()
    {
        ShownTile shown;
        QVERIFY(shown.show("sharer", false, 11));
        const BadgeTile *tile = shown.tile.get();

        const QImage frame = shown.quick.window.grabWindow();
        const QPoint c = centre_in_scene(*shown.medal_area);
        // Sampled 4 pixels in from the left edge at half height, to get the panel as it was really
        // drawn. The disc is then judged against this colour and the padlock against the sampled
        // disc, so each check covers one layer only.
        const QColor panel = frame.pixelColor(tile->mapToScene(QPointF(4, tile->height() / 2)).toPoint());
        const QColor disc = frame.pixelColor(c + QPoint(-22, 10));
        const QColor lock = frame.pixelColor(c + QPoint(0, 8));
        QVERIFY2(near(disc, blend(panel, Qt::white, 0.12)), qPrintable(disc.name() + " on " + panel.name()));
        QVERIFY2(near(lock, blend(disc, Qt::white, 0.35)), qPrintable(lock.name()));
        QVERIFY2(!near(lock, UiTokens::TEXT_ON_ACCENT), "no star on a locked medal");
        QCOMPARE(tile->findChild<QQuickItem *>("TilePanel")->property("box").value<zk::BoxStyle>().fill,
                 UiTokens::darkened(UiTokens::SURFACE, 0.25));
    }

    void a_tile_on_screen_redraws_its_medal_data()
    {
        QTest::addColumn<bool>("earned_first");
        QTest::newRow("earned while shown") << false;
        QTest::newRow("lost while shown") << true;
    }

    // A badge earned while its tile is on screen must change the pixels, not only the property:
    // the medal's disc turns from pale to the tile's colour and back.
    void a_tile_on_screen_redraws_its_medal()
    {
        QFETCH(bool, earned_first);
        ShownTile shown;
        QVERIFY(shown.show("first_round", earned_first, 0));
        // Each call grabs a new frame, so the second one shows what the scene draws after the
        // state has changed.
        const auto disc = [&] {
            return shown.quick.window.grabWindow().pixelColor(centre_in_scene(*shown.medal_area) + QPoint(-22, 10));
        };
        const auto is_earned_disc = [&](const QColor &c) { return near(c, UiTokens::YELLOW); };

        const QColor before = disc();
        // Confirms the starting state was drawn; without this, a medal stuck in the final state
        // would pass the check after the change.
        QVERIFY2(is_earned_disc(before) == earned_first, qPrintable(before.name()));
        // The same tile is set up again with only the earned flag flipped. No new item is made, so
        // the different pixel has to come from a redraw.
        shown.tile->setup(zk::Profile::badge("first_round"), !earned_first, 0);
        const QColor after = disc();
        QVERIFY2(is_earned_disc(after) == !earned_first, qPrintable(after.name()));
    }
};

QTEST_MAIN(TestBadgeTile)
#include "test_badge_tile.moc"
