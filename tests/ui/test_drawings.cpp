/*
 * Pixel tests for the ui drawing functions, run without a window. A test hands painted() a
 * callback, which draws on a clear image in memory, and then reads single pixels or counts colours
 * where a wrong angle, size or colour would show. QtTest runs a slot named with _data before its
 * partner, and the partner runs once per row, fetching the columns by name. Rows carry their
 * drawing as a Paint value that is called after the _data slot has returned, so such a callback
 * must own what it uses. The tests of empty and tiny areas also swap in a message handler that
 * collects the log in g_messages.
 */
#include "ui/avatar.h"
#include "ui/backdrop.h"
#include "ui/game_card_painting.h"
#include "ui/game_icon.h"
#include "ui/icons.h"
#include "ui/star.h"
#include "ui/star_row.h"
#include "ui/ui_tokens.h"

#include "../support/color_text.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>
#include <limits>

using zk::UiTokens;

namespace {

using Paint = std::function<void(QPainter &)>;

QImage painted(const QSize &size, const Paint &paint)
{
    // A new QImage holds uninitialised memory, so the fill is what makes an unpainted pixel read
    // as transparent. The painter is ended by hand so that it is no longer active on the image
    // when the image is returned.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

// Lowest row of column `x` whose pixel is `color`, or -1.
int lowest_row_of(const QImage &image, int x, const QColor &color, int from_y, int to_y)
{
    // Rows grow downwards, so the last match is the lowest: ink at 120 and 124 gives 124. The
    // match is exact, so an antialiased edge pixel, blended with its surroundings, does not count.
    // Both from_y and to_y are searched.
    int lowest = -1;
    for (int y = from_y; y <= to_y; ++y) {
        if (image.pixelColor(x, y) == color)
            lowest = y;
    }
    return lowest;
}

int count_of(const QImage &image, const QRect &area, const QColor &color)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. A QRect(46,
    // 46, 48, 48) covers 46 to 93 both ways, 2304 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == color;
    }
    return count;
}

// Messages logged while one test runs, so a drawing that floods the log is caught.
QStringList g_messages;
// Qt takes a plain function pointer as its message handler, so the messages have to go into a
// global. While this is installed they are collected instead of printed.
void record_message(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

const QColor NONE = Qt::transparent;

} // namespace

// Lets QtTest store a Paint as a table column. The macro has to stand at global scope, outside the
// namespace that declares the alias.
Q_DECLARE_METATYPE(Paint)

class TestDrawings : public QObject
{
    Q_OBJECT

private slots:
    // One table over the drawings: each row is a place where a wrong angle, a wrong colour or a
    // wrong size would show.
    void pixels_data()
    {
        // Values are streamed into a row in the order of these columns and must have exactly their
        // types. That is why the drawings below are declared as Paint and not auto: a bare lambda
        // would not match the "paint" column.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Paint>("paint");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");

        const QSize square(100, 100);
        const Paint star = [](QPainter &p) { zk::paint_star(p, {50, 50}, 40, UiTokens::YELLOW); };
        QTest::newRow("star: first tip straight up") << square << star << QPoint(50, 13) << UiTokens::YELLOW;
        // The star's centre is at y = 50, so y = 80 is 30 below it. A star of radius 40 turned
        // upside down would have a tip reaching y = 90 and would cover this pixel.
        QTest::newRow("star: a notch straight down") << square << star << QPoint(50, 80) << NONE;

        // Avatars at 200 across: r = 100, centre (100, 100).
        const QSize face(200, 200);
        const auto avatar = [](int index, bool ring = false) {
            // Index and ring are captured by value because the row is painted after this function
            // has returned; references would dangle.
            return Paint([=](QPainter &p) { zk::paint_avatar(p, QRectF(0, 0, 200, 200), index, ring); });
        };
        const QColor discs[] = {UiTokens::CYAN, UiTokens::PINK, UiTokens::YELLOW, UiTokens::GREEN,
                                UiTokens::ORANGE, UiTokens::PURPLE};
        // Twelve avatars share six disc colours, so avatar 8 takes discs[2], yellow. The pixel is
        // 75 left of and 55 below the centre, about 93 away, which is still inside a face that
        // reaches 5 from the edge.
        for (int index = 0; index < 12; ++index) {
            QTest::addRow("avatar %d: disc colour", index) << face << avatar(index) << QPoint(25, 155) << discs[index % 6];
        }
        QTest::newRow("avatar 5: yellow crown") << face << avatar(5) << QPoint(100, 32) << UiTokens::YELLOW;
        // Avatar 8 has a yellow disc (8 % 6 = 2), on which a yellow crown could not be seen.
        QTest::newRow("avatar 8: orange crown on yellow") << face << avatar(8) << QPoint(100, 32) << UiTokens::ORANGE;
        QTest::newRow("avatar 10: yellow crown") << face << avatar(10) << QPoint(100, 32) << UiTokens::YELLOW;
        QTest::newRow("avatar 0: no crown") << face << avatar(0) << QPoint(100, 32) << UiTokens::CYAN;

        QTest::newRow("avatar without ring: face reaches 5 from the edge") << face << avatar(0) << QPoint(5, 100) << UiTokens::CYAN;
        // Read from the left along y = 100, the rows with a ring meet the ring at x = 2, a clear
        // gap at 5 and the face at 9.
        QTest::newRow("avatar with ring: face ends 7 further in") << face << avatar(0, true) << QPoint(5, 100) << NONE;
        QTest::newRow("avatar with ring: face inside") << face << avatar(0, true) << QPoint(9, 100) << UiTokens::CYAN;
        QTest::newRow("avatar with ring: ring 2 inside the edge") << face << avatar(0, true) << QPoint(2, 100) << UiTokens::TEXT;

        // Happy eyes (avatar 1): eye centres (68, 82) and (132, 82), radius 12, 7 wide.
        QTest::newRow("happy eye: arc over the top") << face << avatar(1) << QPoint(68, 70) << UiTokens::TEXT_ON_ACCENT;
        // The arc passes 12 above the eye's centre, at 82 - 12 = 70. With its angles turned the
        // wrong way it would pass through 82 + 12 = 94 instead.
        QTest::newRow("happy eye: nothing underneath") << face << avatar(1) << QPoint(68, 94) << UiTokens::PINK;

        // Person at size 100: shoulders centred at (50, 95), radius 42.5, 27.5 wide.
        const QSize tall(100, 150);
        const Paint person = [](QPainter &p) { zk::Icons::person(p, {50, 50}, 100, UiTokens::CYAN); };
        QTest::newRow("person: shoulders rise under the head") << tall << person << QPoint(50, 60) << UiTokens::CYAN;
        // The stroke covers distances 28.75 to 56.25 from (50, 95). The pixel at y = 60 is 35
        // above that centre, and this one is 40 below it, where the wrong half of the circle would
        // show. The image is 150 tall to have room for that half.
        QTest::newRow("person: nothing below the shoulders' centre") << tall << person << QPoint(50, 135) << NONE;

        // Trophy at size 100: handles centred at (20, 22.5) and (80, 22.5), radius 17.5.
        const Paint trophy = [](QPainter &p) { zk::Icons::trophy(p, {50, 50}, 100, UiTokens::YELLOW); };
        // The handles' outermost points are at 20 - 17.5 = 2.5 and 80 + 17.5 = 97.5, so x = 3 and
        // x = 97 are painted only if the arcs open towards the cup.
        QTest::newRow("trophy: left handle bulges out") << square << trophy << QPoint(3, 22) << UiTokens::YELLOW;
        QTest::newRow("trophy: right handle bulges out") << square << trophy << QPoint(97, 22) << UiTokens::YELLOW;

        const Paint home = [](QPainter &p) { zk::Icons::home(p, {50, 50}, 100, UiTokens::CYAN); };
        QTest::newRow("home: door in the backdrop colour") << square << home << QPoint(50, 85) << UiTokens::BG;
        QTest::newRow("home: roof tip on top") << square << home << QPoint(50, 8) << UiTokens::CYAN;

        const Paint medal = [](QPainter &p) { zk::Icons::medal(p, {50, 50}, 100, UiTokens::CYAN); };
        QTest::newRow("medal: star on the disc in ink") << square << medal << QPoint(50, 67) << UiTokens::TEXT_ON_ACCENT;

        // A game icon on a wide, flat area: a disc of the height's size, centred.
        const QSize wide(300, 100);
        const Paint flat_icon = [](QPainter &p) {
            zk::paint_game_icon(p, QRectF(0, 0, 300, 100), QStringLiteral("none"), UiTokens::GREEN, UiTokens::TEXT);
        };
        QTest::newRow("wide game icon: disc reaches the top") << wide << flat_icon << QPoint(150, 1) << UiTokens::GREEN;
        // Half the height is 50 and the centre is x = 150, so the disc's left edge is at 100: 97
        // is outside and 103 inside. A disc sized by the width would cover both.
        QTest::newRow("wide game icon: disc ends at the height's radius") << wide << flat_icon << QPoint(97, 50) << NONE;
        QTest::newRow("wide game icon: disc inside it") << wide << flat_icon << QPoint(103, 50) << UiTokens::GREEN;
        const Paint target = [](QPainter &p) {
            zk::paint_game_icon(p, QRectF(0, 0, 100, 100), QStringLiteral("fast_tap"), UiTokens::BG, UiTokens::CYAN);
        };
        QTest::newRow("fast tap icon: dot in the middle") << square << target << QPoint(50, 50) << UiTokens::CYAN;
        QTest::newRow("fast tap icon: ring") << square << target << QPoint(50, 19) << UiTokens::CYAN;
        // From the centre upwards the three rows meet the dot at distance 0, the disc at 22 and
        // the ring at 31.
        QTest::newRow("fast tap icon: disc between") << square << target << QPoint(50, 28) << UiTokens::BG;
    }

    void pixels()
    {
        QFETCH(QSize, size);
        QFETCH(Paint, paint);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        QCOMPARE(hex(painted(size, paint).pixelColor(pixel)), hex(expected));
    }

    // Each mouth's arc is a smile: its middle lies lower than its ends.
    void mouths_smile_data()
    {
        QTest::addColumn<int>("index");
        // Both columns are distances from the face's centre line, x = 100. The tongue row reads
        // its middle at x = 89 and its ends at 80 and 120.
        QTest::addColumn<int>("middle_x");
        QTest::addColumn<int>("end_x");
        QTest::newRow("smile") << 0 << 0 << 18;
        QTest::newRow("grin") << 1 << 0 << 24;
        // The tongue covers the arc's very middle.
        QTest::newRow("tongue") << 3 << 11 << 20;
    }

    void mouths_smile()
    {
        QFETCH(int, index);
        QFETCH(int, middle_x);
        QFETCH(int, end_x);
        // Capturing by reference is enough here, since painted() calls the lambda before it
        // returns.
        const QImage image = painted({200, 200}, [&](QPainter &p) { zk::paint_avatar(p, QRectF(0, 0, 200, 200), index, false); });
        const QColor ink = UiTokens::TEXT_ON_ACCENT;
        // The search starts at y = 100 to leave out the ink of the eyes, which for avatar 1 are
        // centred at y = 82.
        const int middle = lowest_row_of(image, 100 - middle_x, ink, 100, 160);
        const int left_end = lowest_row_of(image, 100 - end_x, ink, 100, 160);
        const int right_end = lowest_row_of(image, 100 + end_x, ink, 100, 160);
        // A column without ink gives -1. Without this check a missing end would pass the
        // comparisons below, as nearly any middle is greater than -1 + 4.
        QVERIFY2(middle > 0 && left_end > 0 && right_end > 0,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(middle).arg(left_end).arg(right_end)));
        QVERIFY2(middle > left_end + 4, qPrintable(QStringLiteral("middle %1, left end %2").arg(middle).arg(left_end)));
        QVERIFY2(middle > right_end + 4, qPrintable(QStringLiteral("middle %1, right end %2").arg(middle).arg(right_end)));
    }

    // The horizontal line at y = h is drawn only when the height is a whole number of grid steps.
    void backdrop_bottom_grid_line_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("line");
        // A grid step is 64 units: 128 and 192 are whole multiples, while 130 and 100 leave 2 and
        // 36 over.
        QTest::newRow("128: two steps") << 128 << true;
        QTest::newRow("192: three steps") << 192 << true;
        QTest::newRow("130: just past a step") << 130 << false;
        QTest::newRow("100: between steps") << 100 << false;
    }

    void backdrop_bottom_grid_line()
    {
        QFETCH(int, height);
        QFETCH(bool, line);
        const QImage image = painted({100, height}, [&](QPainter &p) { zk::paint_backdrop(p, QRectF(0, 0, 100, height)); });
        // Pink raises red well above the dark gradient; a row just above, off the grid, is the reference.
        const int lift = image.pixelColor(30, height - 1).red() - image.pixelColor(30, height - 3).red();
        // The allowance of 2 leaves room for the gradient's own change over two rows. A lift of 3
        // to 7 fails in both cases, so a faint line is not taken for either.
        if (line)
            QVERIFY2(lift >= 8, qPrintable(QString::number(lift)));
        else
            QVERIFY2(qAbs(lift) <= 2, qPrintable(QString::number(lift)));
    }

    void backdrop_fills_with_its_gradient()
    {
        // Rows 2, 500 and 997 lie off the horizontal grid lines, which fall on multiples of 64
        // such as 448, 512 and 960, so the gradient is compared and not a line.
        const QImage image = painted({100, 1000}, [](QPainter &p) { zk::paint_backdrop(p, QRectF(0, 0, 100, 1000)); });
        QCOMPARE(image.pixelColor(30, 500).alpha(), 255);
        // Top is the violet BG_TOP, bottom the near-black BG, glows aside.
        QVERIFY(image.pixelColor(30, 2).blue() > image.pixelColor(30, 997).blue());
    }

    // Digits of the Number Rush icon look cut out of their tiles while `number_color` is transparent.
    void number_rush_digits_data()
    {
        QTest::addColumn<QColor>("number_color");
        QTest::addColumn<QColor>("digit_color");
        QTest::newRow("transparent: disc colour") << QColor(Qt::transparent) << UiTokens::ORANGE;
        QTest::newRow("ink") << UiTokens::TEXT_ON_ACCENT << UiTokens::TEXT_ON_ACCENT;
    }

    void number_rush_digits()
    {
        QFETCH(QColor, number_color);
        QFETCH(QColor, digit_color);
        const QImage image = painted({200, 200}, [&](QPainter &p) {
            zk::paint_game_icon(p, QRectF(0, 0, 200, 200), QStringLiteral("number_rush"), UiTokens::ORANGE,
                                UiTokens::TEXT, number_color);
        });
        // Tile "1": side 50, its top-left corner at (100 - 55, 100 - 55).
        const QRect tile(46, 46, 48, 48);
        // The tile spans 45 to 95 and the counted area 46 to 93, which keeps its blended border
        // out.
        QVERIFY(count_of(image, tile, UiTokens::TEXT) > 0);
        QVERIFY2(count_of(image, tile, digit_color) > 20, qPrintable(QString::number(count_of(image, tile, digit_color))));
        // With ink digits no disc colour may be left inside the area. This also shows that the
        // orange counted in the transparent row comes from the digits and not from the disc around
        // the tile.
        if (digit_color != UiTokens::ORANGE)
            QCOMPARE(count_of(image, tile, UiTokens::ORANGE), 0);
    }

    void star_row_fills_from_the_left_data()
    {
        QTest::addColumn<int>("filled");
        for (int filled = 0; filled <= 3; ++filled)
            QTest::addRow("%d filled", filled) << filled;
    }

    void star_row_fills_from_the_left()
    {
        QFETCH(int, filled);
        // 3 stars of 76 with a gap of 18: 264 wide, centred in 300, centres at 56, 150, 244.
        const QColor empty = zk::StarRow::DEFAULT_EMPTY_COLOR;
        const QImage image = painted({300, 76}, [&](QPainter &p) {
            zk::paint_star_row(p, QRectF(0, 0, 300, 76), 3, filled, 76, 18, UiTokens::YELLOW, empty);
        });
        const int centres[] = {56, 150, 244};
        for (int i = 0; i < 3; ++i) {
            const QColor pixel = image.pixelColor(centres[i], 38);
            // With one star filled, the pixel at 56 is yellow and those at 150 and 244 are empty.
            // An empty star is compared by alpha alone, because blending a partly transparent
            // colour can round its other channels.
            if (i < filled)
                QCOMPARE(hex(pixel), hex(UiTokens::YELLOW));
            else
                QCOMPARE(pixel.alpha(), empty.alpha());
        }
        // The row starts at (300 - 264) / 2 = 18. One pixel in, at half height, a star is still
        // clear, because its left tip sits higher up; a disc or a box of 76 would cover this
        // pixel.
        QCOMPARE(image.pixelColor(18 + 1, 38).alpha(), 0);
    }

    // A drawing given no area (zero, negative or not a number) draws nothing and logs nothing.
    void no_area_draws_nothing_data()
    {
        QTest::addColumn<Paint>("paint");
        // NaN fails both size <= 0 and size > 0, so a drawing that returns early only on size <= 0
        // would carry on with it.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // One side is zero and the other is 40, so a drawing has to look at both. The negative
        // rectangle, if normalised, would become a real 30 x 30 box inside the image and show up
        // as painted pixels.
        const QRectF zero(10, 10, 0, 40);
        const QRectF negative(40, 40, -30, -30);
        const QRectF not_a_number(10, 10, nan, nan);
        for (const auto &[name, rect] : {std::pair{"zero", zero}, {"negative", negative}, {"nan", not_a_number}}) {
            // The rectangle is copied into each callback, because the list looped over is gone by
            // the time the rows run.
            QTest::addRow("avatar, %s", name) << Paint([r = rect](QPainter &p) { zk::paint_avatar(p, r, 3, true); });
            QTest::addRow("backdrop, %s", name) << Paint([r = rect](QPainter &p) { zk::paint_backdrop(p, r); });
            QTest::addRow("game icon, %s", name) << Paint([r = rect](QPainter &p) {
                zk::paint_game_icon(p, r, QStringLiteral("number_rush"), Qt::red, Qt::white);
            });
            QTest::addRow("star row, %s", name) << Paint([r = rect](QPainter &p) {
                zk::paint_star_row(p, r, 3, 1, 40, 8, Qt::yellow, Qt::gray);
            });
            QTest::addRow("icon, %s", name) << Paint([r = rect](QPainter &p) {
                zk::paint_icon(p, zk::Icons::Kind::TROPHY, r, Qt::yellow);
            });
        }
        QTest::newRow("star of radius 0") << Paint([](QPainter &p) { zk::paint_star(p, {40, 40}, 0, Qt::yellow); });
        QTest::newRow("star of negative radius") << Paint([](QPainter &p) { zk::paint_star(p, {40, 40}, -5, Qt::yellow); });
        QTest::newRow("chevron of size nan") << Paint([nan](QPainter &p) { zk::Icons::chevron(p, {40, 40}, nan, Qt::yellow); });
        QTest::newRow("star row of stars sized 0") << Paint([](QPainter &p) {
            zk::paint_star_row(p, QRectF(0, 0, 80, 80), 3, 3, 0, 8, Qt::yellow, Qt::gray);
        });
        QTest::newRow("star row of -2 stars") << Paint([](QPainter &p) {
            zk::paint_star_row(p, QRectF(0, 0, 80, 80), -2, 3, 20, 8, Qt::yellow, Qt::gray);
        });
        // The box has a positive size, so checking the box alone is not enough: nothing is left
        // for the face once the ring has taken its room.
        QTest::newRow("avatar smaller than its ring") << Paint([](QPainter &p) { zk::paint_avatar(p, QRectF(0, 0, 0.5, 0.5), 0, true); });
    }

    void no_area_draws_nothing()
    {
        QFETCH(Paint, paint);
        // The list is global and may still hold messages from an earlier row or test.
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(record_message);
        const QImage image = painted({80, 80}, paint);
        // The old handler goes back before the first check, because a failing QCOMPARE returns
        // from the function at once and would leave the recorder installed for later tests.
        qInstallMessageHandler(previous);
        QCOMPARE(g_messages, QStringList());
        // QImage's equality also takes in size and format, so the blank copies both from the
        // painted image.
        QImage blank(image.size(), image.format());
        blank.fill(Qt::transparent);
        QVERIFY(image == blank);
    }

    // The Reaction Test card's body runs from its accent times 0.22 at the left edge to times 0.55
    // at the right, inside rounded corners.
    void card_body_gradient_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<double>("factor");
        QTest::newRow("left edge") << 0 << 0.22;
        // The factor halfway is 0.385, which gives a green channel of 255 * 0.385 = 98.2. It is
        // 56.1 at the left edge and 140.3 at the right.
        QTest::newRow("middle") << 200 << (0.22 + 0.55) / 2;
        QTest::newRow("right edge") << 399 << 0.55;
    }

    void card_body_gradient()
    {
        QFETCH(int, x);
        QFETCH(double, factor);
        const QColor green(0x39, 0xFF, 0x14);
        const QImage image = painted({400, 100}, [&](QPainter &p) { zk::paint_game_card_body(p, QRectF(0, 0, 400, 100), green); });
        const QColor pixel = image.pixelColor(x, 50);
        QCOMPARE(pixel.alpha(), 255);
        // The tolerance of 2 absorbs rounding to whole levels and the half pixel between a pixel's
        // edge and its centre; green, the fastest channel, changes by about 0.2 per pixel.
        QVERIFY2(qAbs(pixel.red() - 0x39 * factor) <= 2, qPrintable(hex(pixel)));
        QVERIFY2(qAbs(pixel.green() - 0xFF * factor) <= 2, qPrintable(hex(pixel)));
        QVERIFY2(qAbs(pixel.blue() - 0x14 * factor) <= 2, qPrintable(hex(pixel)));
        // Two opposite corners must stay clear, which a body with square corners would fill.
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
        QCOMPARE(image.pixelColor(397, 97).alpha(), 0);
    }

    // Number Rush tiles too small for a 1-pixel font go without digits and without a warning.
    void tiny_number_rush_icon_skips_its_digits()
    {
        // QFont logs a warning when given a pixel size of zero or less, so an empty log shows that
        // no such font was asked for.
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(record_message);
        const QImage image = painted({6, 6}, [](QPainter &p) {
            zk::paint_game_icon(p, QRectF(0, 0, 5, 5), QStringLiteral("number_rush"), Qt::red, Qt::white);
        });
        qInstallMessageHandler(previous);
        QCOMPARE(g_messages, QStringList());
        // Leaving out the digits must not leave out the icon: the middle pixel of the 5 x 5 box is
        // still painted.
        QVERIFY(image.pixelColor(2, 2).alpha() > 0);
    }
};

// QTEST_MAIN creates the application object before the tests run, which QFont needs for the
// digits. The .moc file is included after the class because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestDrawings)
#include "test_drawings.moc"
