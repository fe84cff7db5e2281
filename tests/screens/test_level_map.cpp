/*
 * Checks the level map of one game against the save it was built from, then the screens its
 * buttons lead to, its layout and its drawing. Most tests make a Map, which writes the save text,
 * opens the levels screen and lets it settle; they then look up items by object name and read
 * their properties. The map reads the save when it is built, so a test that changes progress has
 * to open the levels again to see it. The drawing test needs no screen: it paints into an image
 * and samples pixels.
 */
#include "app/app_modules.h"
#include "screens/intro/game_intro_screen.h"
#include "screens/levels/level_button_face.h"
#include "screens/levels/level_map_screen.h"
#include "ui/box_style.h"
#include "ui/theme.h"
#include "ui/ui_tokens.h"

#include "../support/accessible_name.h"
#include "../support/color_text.h"
#include "../support/item_search.h"
#include "../support/screen_fixture.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using zk::UiTokens;

namespace {

const QString FAST_TAP = QStringLiteral("fast_tap");

// The level map of Fast Tap over a save file holding `lines` in its section.
struct Map
{
    // The section header is added here, so callers pass bare key lines, each ending in a line
    // break; an empty text stands for a fresh save.
    explicit Map(const QByteArray &lines, QSize size = {1080, 1920})
        : app({.size = size, .save_text = "[save]\n" + lines})
    {
        app.app_state->open_levels(FAST_TAP);
        app.settle();
    }

    // Searches the screen on display at the time of the call, so ask again after reopening the map
    // instead of keeping the pointer.
    QQuickItem *button(int level) const { return find_item(app.screen(), QStringLiteral("Level%1").arg(level)); }

    QString text(const char *name) const { return app.part(QString::fromLatin1(name))->property("text").toString(); }

    ScreenFixture app;
};

} // namespace

class TestLevelMap : public QObject
{
    Q_OBJECT

private slots:
    // `stars`: the stars expected per level from level 1; `open`: the last level of the open run
    // from level 1 (every level after it locked).
    void shows_the_ladder_of_the_save_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QString>("stars");
        QTest::addColumn<int>("open");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("classic");

        // The placeholder stays open here and is filled per row with that row's star total, as in
        // closed.arg(19).
        const QString closed = QStringLiteral("Open at 20 stars in this game (you have %1). Replay levels for more stars.");
        const QString opened = QStringLiteral("Harder twists. Pass each level to open the next.");
        const QString classic = QStringLiteral("Classic free play");
        QTest::newRow("fresh save") << QByteArray() << "" << 1 << "0 / 60 stars" << closed.arg(0) << classic;
        QTest::newRow("level 1 passed with one star")
            << QByteArray("fast_tap_stars = \"1\"\nfast_tap_unlocked = 2\n") << "1" << 2 << "1 / 60 stars"
            << closed.arg(1) << classic;
        // 3+3, five times 2 and three times 1 make 19, one short of the door. Level 11 therefore
        // stays locked although the save lists it as unlocked, and the open run ends at 10.
        QTest::newRow("19 stars with level 10 passed")
            << QByteArray("fast_tap_stars = \"3322222111\"\nfast_tap_unlocked = 11\n") << "3322222111" << 10
            << "19 / 60 stars" << closed.arg(19) << classic;
        // Ten levels of 2 stars make exactly 20, so the limit itself is enough. Only level 11
        // opens; the later expert levels wait for their predecessors.
        QTest::newRow("20 stars open the expert door")
            << QByteArray("fast_tap_stars = \"2222222222\"\nfast_tap_unlocked = 11\n") << "2222222222" << 11
            << "20 / 60 stars" << opened << classic;
        // Level 2 has no digit in the star string, so a level can be open while the one before it
        // has no stars, and the total stays at 1.
        QTest::newRow("level 3 opened by an ad, without stars")
            << QByteArray("fast_tap_stars = \"1\"\nfast_tap_unlocked = 3\n") << "1" << 3 << "1 / 60 stars"
            << closed.arg(1) << classic;
        QTest::newRow("classic best") << QByteArray("fast_tap_best = 42\n") << "" << 1 << "0 / 60 stars" << closed.arg(0)
                                      << QStringLiteral("Classic free play  \u00B7  best 42 taps");
        QTest::newRow("other games' progress stays theirs")
            << QByteArray("reaction_test_stars = \"3333333\"\nreaction_test_unlocked = 8\nreaction_best_ms = 210\n")
            << "" << 1 << "0 / 60 stars" << closed.arg(0) << classic;
    }

    void shows_the_ladder_of_the_save()
    {
        QFETCH(QByteArray, save);
        QFETCH(QString, stars);
        QFETCH(int, open);
        QFETCH(QString, total);
        QFETCH(QString, note);
        QFETCH(QString, classic);

        Map map(save);
        QVERIFY(map.app.screen_as<zk::LevelMapScreen>());
        QCOMPARE(map.text("StarTotal"), total);
        QCOMPARE(map.text("ExpertNote"), note);
        QCOMPARE(map.text("ClassicButton"), classic);
        // Twenty levels of up to 3 stars make the 60 in the total line.
        for (int level = 1; level <= 20; ++level) {
            QQuickItem *button = map.button(level);
            QVERIFY2(button, qPrintable(QString::number(level)));
            const bool unlocked = level <= open;
            // The string may be shorter than the ladder, and levels past its end have earned
            // nothing: with "1", level 1 reads index 0 and gets 1, while level 2 gets 0.
            const int earned = level <= stars.size() ? stars.at(level - 1).digitValue() : 0;
            QCOMPARE(button->isEnabled(), unlocked);
            // The spoken name of a locked level leaves out the stars and says that it is locked.
            QCOMPARE(accessible_name(*button),
                     unlocked ? QStringLiteral("Level %1, %2 of 3 stars").arg(level).arg(earned)
                              : QStringLiteral("Level %1, locked").arg(level));
            auto *face = button->findChild<zk::LevelButtonFace *>();
            QVERIFY(face);
            QCOMPARE(face->stars(), earned);
            QCOMPARE(face->locked(), !unlocked);
            QCOMPARE(face->accent(), UiTokens::CYAN);
        }
    }

    // What a press on the map asks for: the screen shown after it and the level it was given.
    void presses_ask_for_their_screens_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("level");
        // In the last column, -1 means that no intro is expected, while 0 is a real value: the
        // level the intro receives for classic free play.
        QTest::newRow("an open level") << "Level1" << "intro" << 1;
        QTest::newRow("the level its star opened") << "Level2" << "intro" << 2;
        QTest::newRow("a locked level") << "Level3" << "levels" << -1;
        QTest::newRow("a locked expert level") << "Level11" << "levels" << -1;
        QTest::newRow("classic free play") << "ClassicButton" << "intro" << 0;
        QTest::newRow("back") << "BackButton" << "home" << -1;
        QTest::newRow("back gesture") << "" << "home" << -1;
    }

    void presses_ask_for_their_screens()
    {
        QFETCH(QString, part);
        QFETCH(QString, screen);
        QFETCH(int, level);

        // One star on level 1 with level 2 unlocked gives the cases both open and locked buttons
        // to press.
        Map map("fast_tap_stars = \"1\"\nfast_tap_unlocked = 2\n");
        // Attached after the map is open, so the request that opened it is not counted.
        QSignalSpy requests(map.app.app_state, &zk::AppState::screen_requested);
        if (part.isEmpty())
            map.app.back();
        else
            QVERIFY(map.app.click(part));
        QCOMPARE(map.app.app_state->current_screen(), screen);
        // A press on a locked level must send no request at all; merely ending up on the levels
        // screen would also be true if it had been opened again.
        QCOMPARE(requests.size(), screen == "levels" ? 0 : 1);
        if (level >= 0) {
            auto *intro = map.app.screen_as<zk::GameIntroScreen>();
            QVERIFY(intro);
            QCOMPARE(intro->game_id(), FAST_TAP);
            QCOMPARE(intro->level(), level);
        }
    }

    void every_visit_reads_the_save_afresh()
    {
        Map map("");
        QVERIFY(!map.button(2)->isEnabled());
        // Passing level 1 with 2 stars changes the progress behind the map, which is enough to
        // unlock level 2 on the next visit.
        map.app.progress->record_level_result(FAST_TAP, 1, 2);
        // The map on display keeps what it read when it was built.
        QVERIFY(!map.button(2)->isEnabled());
        map.app.app_state->open_levels(FAST_TAP);
        map.app.settle();
        QVERIFY(map.button(2)->isEnabled());
        QCOMPARE(map.text("StarTotal"), QStringLiteral("2 / 60 stars"));
    }

    void expert_section_follows_the_basic_grid()
    {
        Map map("");
        QQuickItem *grid = map.app.part("Grid");
        QQuickItem *expert = map.app.part("ExpertGrid");
        QVERIFY(grid && expert);
        const QList<QQuickItem *> siblings = grid->parentItem()->childItems();
        // The four parts must be direct neighbours in their parent's child list: basic grid,
        // heading, note, expert grid. A new item placed between them breaks these offsets.
        const qsizetype at = siblings.indexOf(grid);
        QCOMPARE(siblings.value(at + 1)->objectName(), QStringLiteral("ExpertHeading"));
        QCOMPARE(siblings.value(at + 2)->objectName(), QStringLiteral("ExpertNote"));
        QCOMPARE(siblings.value(at + 3), expert);
        for (const char *property : {"columns", "columnSpacing", "rowSpacing"})
            QCOMPARE(expert->property(property), grid->property(property));
        // The split falls after level 10: level 10 belongs to the basic grid and level 11 to the
        // expert one.
        for (int level = 1; level <= 20; ++level)
            QCOMPARE(map.button(level)->parentItem(), level <= 10 ? grid : expert);
        QCOMPARE(map.app.part("Title")->property("text").toString(), QStringLiteral("Fast Tap"));
        QCOMPARE(map.app.part("Title")->property("color").value<QColor>(), UiTokens::CYAN);
        QCOMPARE(map.app.part("ExpertHeading")->property("color").value<QColor>(), UiTokens::PINK);
    }

    // Every button lies inside the view, or can be scrolled into it.
    void every_level_is_in_reach_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("screen_height");
        QTest::addColumn<bool>("scrolls");
        // A screen height of 0 keeps the height that the window gives.
        QTest::newRow("phone") << QSize(1080, 1920) << 0.0 << false;
        QTest::newRow("landscape desktop") << QSize(1600, 900) << 0.0 << false;
        QTest::newRow("short view") << QSize(1080, 1920) << 900.0 << true;
    }

    void every_level_is_in_reach()
    {
        QFETCH(QSize, window);
        QFETCH(qreal, screen_height);
        QFETCH(bool, scrolls);

        Map map("", window);
        if (screen_height > 0) {
            // Shrinks the screen item itself and leaves the window alone, so the content no longer
            // fits and the scroller has to become interactive.
            map.app.screen()->setHeight(screen_height);
            map.app.settle();
        }
        auto *scroller = map.app.part<QQuickItem>("Scroller");
        QVERIFY(scroller);
        QCOMPARE(scroller->property("interactive").toBool(), scrolls);
        // The view and the buttons have different parents, so both rectangles are brought into
        // scene coordinates before they are compared.
        const QRectF view = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
        const auto inside = [&](int level) {
            QQuickItem *button = map.button(level);
            const QRectF rect = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            // The whole button must lie in the view, and it must be at least 168 high, so
            // squeezing the grid to fit does not count as being in reach.
            return view.contains(rect) && button->height() >= 168;
        };
        QVERIFY(inside(1));
        QCOMPARE(inside(20), !scrolls);
        if (scrolls) {
            // The furthest scroll position is the content height less the view height: content of
            // 1500 in a view of 900 would stop at 600.
            scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
            map.app.settle();
            QVERIFY(inside(20));
        }
    }

    void buttons_take_the_accent_and_keep_the_disabled_box()
    {
        Map map("");
        const zk::ButtonStyle card = zk::ThemeQml::instance->button(QStringLiteral("GameCard"));
        const auto box = [&](int level) {
            return map.button(level)->findChild<QQuickItem *>(QStringLiteral("ButtonBox"))->property("style").value<zk::BoxStyle>();
        };
        // On a fresh save level 1 is open and level 2 locked, so this one map shows both looks.
        const zk::BoxStyle open = box(1);
        QCOMPARE(hex(open.fill), hex(UiTokens::with_alpha(UiTokens::CYAN, 0.12)));
        QCOMPARE(hex(open.border_color), hex(UiTokens::with_alpha(UiTokens::CYAN, 0.85)));
        QCOMPARE(open.shadow_size, 10);
        QCOMPARE(hex(open.shadow_color), hex(UiTokens::with_alpha(UiTokens::CYAN, 0.35)));
        QCOMPARE(open.radius_top_left, card.normal.radius_top_left);
        QCOMPARE(box(2), card.disabled);

        // The hover and pressed styles are asked for directly, without moving a pointer. Orange
        // differs from the map's cyan, which shows that the colour comes from the argument.
        const zk::ButtonStyle look = zk::level_button_look(card, UiTokens::ORANGE);
        QCOMPARE(hex(look.pressed.fill), hex(UiTokens::with_alpha(UiTokens::ORANGE, 0.30)));
        QCOMPARE(hex(look.hover.border_color), hex(UiTokens::ORANGE));
        QCOMPARE(hex(look.pressed.border_color), hex(UiTokens::ORANGE));
    }

    // The drawing read back at the star places and the padlock's body.
    void drawing_shows_stars_or_a_padlock_data()
    {
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("locked");
        QTest::newRow("no star yet") << 0 << false;
        QTest::newRow("one star") << 1 << false;
        QTest::newRow("three stars") << 3 << false;
        QTest::newRow("locked") << 0 << true;
    }

    void drawing_shows_stars_or_a_padlock()
    {
        QFETCH(int, stars);
        QFETCH(bool, locked);

        const QSize size(180, 180);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Black gives a known background with no blue, which the padlock check below relies on.
        image.fill(Qt::black);
        QPainter painter(&image);
        zk::paint_level_button(painter, size, 7, stars, locked, UiTokens::GREEN, QFont());
        // Painting has to end before pixels are read from the image.
        painter.end();

        // 0.8 of 180 puts the row at 144; the three star places lie at x = 50, 90 and 130, which
        // is 40 to either side of the middle.
        const int row = int(0.8 * size.height());
        const auto is_yellow = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 180 && qBlue(pixel) < 60; };
        for (int i = 0; i < 3; ++i) {
            const QRgb pixel = image.pixel(size.width() / 2 + (i - 1) * 40, row);
            // Star i is lit when i is below the count: with one star, 50 is yellow while 90 and
            // 130 are not. A locked button has no yellow at any of the three.
            QCOMPARE(is_yellow(pixel), !locked && i < stars);
        }
        // The padlock's body sits where the middle star would be; it is muted, not yellow.
        const QRgb body = image.pixel(size.width() / 2 + 12, row + 12);
        // Samples (102, 156). A yellow star and the black background are both low in blue, so a
        // higher value here tells the padlock from either of them.
        QCOMPARE(qBlue(body) > 60, locked);
        QVERIFY(!locked || !is_yellow(image.pixel(size.width() / 2 - 40, row)));
    }
};

QTEST_MAIN(TestLevelMap)
#include "test_level_map.moc"
