#include "ui/avatar.h"
#include "ui/drawn_icon.h"
#include "ui/drawn_item.h"
#include "ui/game_icon.h"
#include "ui/star_row.h"
#include "ui/ui_tokens.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using zk::UiTokens;

namespace {

// A drawing that counts its paints and fills its box with its colour, red at first.
class CountingDrawing final : public zk::DrawnItem
{
public:
    using DrawnItem::DrawnItem;
    void paint(QPainter *painter) override
    {
        ++paints;
        painter->fillRect(box(), color);
    }
    void drop_picture_when_hidden() { set_drops_picture_when_hidden(true); }
    int paints = 0;
    QColor color = Qt::red;
};

// A 40 x 40 drawing at (10, 10) in a holder that fills a 100 x 100 window; `hidden()` is the
// drawing itself or its holder, the two ways a drawing is taken off screen.
struct DrawingWindow
{
    explicit DrawingWindow(bool hide_parent = false) : hide_parent(hide_parent)
    {
        window.resize(100, 100);
        holder.setSize(QSizeF(100, 100));
        drawing.setPosition(QPointF(10, 10));
        drawing.setSize(QSizeF(40, 40));
    }

    QQuickItem &hidden() { return hide_parent ? holder : static_cast<QQuickItem &>(drawing); }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // The window's pixel in the middle of the drawing.
    QColor seen() { return window.grabWindow().pixelColor(30, 30); }

    bool hide_parent;
    QQuickWindow window;
    QQuickItem holder{window.contentItem()};
    CountingDrawing drawing{&holder};
};

void hidden_ways()
{
    QTest::addColumn<bool>("hide_parent");
    QTest::newRow("hidden itself") << false;
    QTest::newRow("under a hidden parent") << true;
}

// A drawing of one-unit columns, black and white in turn.
class StripedDrawing final : public zk::DrawnItem
{
public:
    using DrawnItem::DrawnItem;
    void paint(QPainter *painter) override
    {
        painter->fillRect(box(), Qt::white);
        for (int x = 0; x < int(width()); x += 2)
            painter->fillRect(QRectF(x, 0, 1, height()), Qt::black);
    }
};

} // namespace

class TestDrawnItems : public QObject
{
    Q_OBJECT

private slots:
    void star_row_minimum_size_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("star_size");
        QTest::addColumn<double>("gap");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("defaults") << 3 << 40.0 << 8.0 << QSizeF(136, 40);
        QTest::newRow("three of 76 with a gap of 18") << 3 << 76.0 << 18.0 << QSizeF(264, 76);
        QTest::newRow("one star has no gap") << 1 << 40.0 << 8.0 << QSizeF(40, 40);
        QTest::newRow("no stars") << 0 << 40.0 << 8.0 << QSizeF(0, 0);
        QTest::newRow("negative count") << -3 << 40.0 << 8.0 << QSizeF(0, 0);
        QTest::newRow("stars of no size") << 3 << 0.0 << 8.0 << QSizeF(0, 0);
    }

    void star_row_minimum_size()
    {
        QFETCH(int, total);
        QFETCH(double, star_size);
        QFETCH(double, gap);
        QFETCH(QSizeF, expected);
        zk::StarRow row;
        row.set_gap(gap);
        row.set_star_size(star_size);
        row.set_total(total);
        QCOMPARE(QSizeF(row.implicitWidth(), row.implicitHeight()), expected);
    }

    void star_row_defaults()
    {
        zk::StarRow row;
        QCOMPARE(row.total(), 3);
        QCOMPARE(row.filled(), 0);
        QCOMPARE(row.star_size(), 40.0);
        QCOMPARE(row.gap(), 8.0);
        QCOMPARE(row.fill_color(), UiTokens::YELLOW);
        QCOMPARE(row.empty_color(), UiTokens::with_alpha(Qt::white, 0.18));
    }

    void avatar_index_is_held_in_range_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("shown");
        QTest::newRow("15 shows the last") << 15 << 11;
        QTest::newRow("-1 shows the first") << -1 << 0;
        QTest::newRow("in range") << 7 << 7;
        QTest::newRow("last") << 11 << 11;
    }

    void avatar_index_is_held_in_range()
    {
        QFETCH(int, set);
        QFETCH(int, shown);
        zk::Avatar avatar;
        avatar.set_index(set);
        QCOMPARE(avatar.index(), shown);
    }

    void avatar_signals_only_a_real_change()
    {
        zk::Avatar avatar;
        avatar.set_index(11);
        QSignalSpy changed(&avatar, &zk::Avatar::index_changed);
        avatar.set_index(40);
        QCOMPARE(changed.count(), 0);
        avatar.set_index(-1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QSizeF(avatar.implicitWidth(), avatar.implicitHeight()), QSizeF(96, 96));
    }

    void crown_colours()
    {
        QCOMPARE(zk::Avatar::crown_color(8), UiTokens::ORANGE);
        QCOMPARE(zk::Avatar::crown_color(5), UiTokens::YELLOW);
        QCOMPARE(zk::Avatar::crown_color(10), UiTokens::YELLOW);
    }

    void game_icon_defaults()
    {
        zk::GameIcon icon;
        QCOMPARE(icon.disc_color(), UiTokens::TEXT_ON_ACCENT);
        QCOMPARE(icon.symbol_color(), UiTokens::TEXT);
        QCOMPARE(icon.number_color().alpha(), 0);
    }

    void a_hidden_drawing_paints_once_it_is_shown_data() { hidden_ways(); }

    void a_hidden_drawing_paints_once_it_is_shown()
    {
        QFETCH(bool, hide_parent);
        DrawingWindow d(hide_parent);
        d.hidden().setVisible(false);
        QVERIFY(d.show());
        QCOMPARE(d.seen(), d.window.color());
        QCOMPARE(d.drawing.paints, 0);

        d.hidden().setVisible(true);
        QCOMPARE(d.seen(), QColor(Qt::red));
        QCOMPARE(d.drawing.paints, 1);
    }

    void a_drawing_that_drops_its_picture_paints_each_time_it_is_shown_data() { hidden_ways(); }

    // Its picture is gone while it is hidden, so each showing must paint it afresh, with the
    // look it has by then, even though nothing asked it to paint.
    void a_drawing_that_drops_its_picture_paints_each_time_it_is_shown()
    {
        QFETCH(bool, hide_parent);
        DrawingWindow d(hide_parent);
        d.drawing.drop_picture_when_hidden();
        QVERIFY(d.show());
        QCOMPARE(d.seen(), QColor(Qt::red));
        QCOMPARE(d.drawing.paints, 1);

        for (const QColor &next : {QColor(Qt::blue), QColor(Qt::green)}) {
            d.hidden().setVisible(false);
            QCOMPARE(d.seen(), d.window.color());
            d.drawing.color = next;
            d.hidden().setVisible(true);
            QCOMPARE(d.seen(), next);
        }
        QCOMPARE(d.drawing.paints, 3);
    }

    // A picture painted again over the last one, in place, starts from clear pixels: a drawing
    // that paints nothing the second time leaves the window beneath it showing, each time.
    void a_picture_painted_again_keeps_nothing_of_the_last()
    {
        DrawingWindow d;
        QVERIFY(d.show());
        QQuickWindow &window = d.window;
        CountingDrawing &drawing = d.drawing;
        for (int round = 0; round < 2; ++round) {
            drawing.color = Qt::red;
            drawing.update();
            QTRY_COMPARE(window.grabWindow().pixelColor(30, 30), QColor(Qt::red));
            drawing.color = Qt::transparent;
            drawing.update();
            QTRY_COMPARE(window.grabWindow().pixelColor(30, 30), window.color());
        }
    }

    void a_fractional_width_paints_one_texture_pixel_per_screen_pixel_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::newRow("a fraction under a half") << 40.4;
        QTest::newRow("a fraction over a half") << 40.6;
        QTest::newRow("whole") << 40.0;
    }

    // The scene graph draws a painted item's texture over its size rounded to whole units; a
    // texture one pixel wider would be painted stretched and drawn squeezed, greying the columns.
    void a_fractional_width_paints_one_texture_pixel_per_screen_pixel()
    {
        QFETCH(qreal, width);
        QQuickWindow window;
        window.resize(100, 40);
        StripedDrawing drawing(window.contentItem());
        drawing.setPosition(QPointF(10, 10));
        drawing.setSize(QSizeF(width, 20));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!drawing.textureSize().isEmpty());
        const QImage shot = window.grabWindow();
        QStringList wrong;
        for (int x = 0; x < 38; ++x) {
            const QColor want = x % 2 == 0 ? QColor(Qt::black) : QColor(Qt::white);
            if (shot.pixelColor(10 + x, 20) != want)
                wrong << QStringLiteral("%1: %2").arg(x).arg(shot.pixelColor(10 + x, 20).name());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    void a_drawing_paints_again_only_when_its_picture_changes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("paints");
        QTest::newRow("moved") << "move" << 0;
        QTest::newRow("faded") << "fade" << 0;
        QTest::newRow("asked to paint") << "update" << 1;
        QTest::newRow("asked through the base item") << "base update" << 1;
        QTest::newRow("asked from QML") << "invoked update" << 1;
        QTest::newRow("resized") << "resize" << 1;
    }

    // Each paint makes a new picture for the texture, so a frame that only moves or fades the
    // item must reuse the last one, and one after a change of look or size must not, however the
    // item was asked to paint again.
    void a_drawing_paints_again_only_when_its_picture_changes()
    {
        QFETCH(QString, change);
        QFETCH(int, paints);
        DrawingWindow d;
        QVERIFY(d.show());
        QQuickWindow &window = d.window;
        CountingDrawing &drawing = d.drawing;
        QCOMPARE(window.grabWindow().pixelColor(20, 20), QColor(Qt::red));
        const int before = drawing.paints;

        drawing.color = Qt::blue;
        if (change == "move")
            drawing.setPosition(QPointF(12, 12));
        else if (change == "fade")
            drawing.setOpacity(0.999);
        else if (change == "update")
            drawing.update();
        else if (change == "base update")
            static_cast<QQuickItem &>(drawing).update();
        else if (change == "invoked update")
            QVERIFY(QMetaObject::invokeMethod(&drawing, "update"));
        else
            drawing.setSize(QSizeF(44, 44));
        // Faded, the old red picture shows a trace of the window beneath it.
        const QColor shown = window.grabWindow().pixelColor(25, 25);
        QCOMPARE(shown.blue() > shown.red(), paints > 0);
        QCOMPARE(drawing.paints - before, paints);
    }

    void drawn_items_ignore_touches()
    {
        zk::DrawnIcon icon;
        zk::GameIcon game_icon;
        zk::StarRow row;
        QCOMPARE(icon.acceptedMouseButtons(), Qt::NoButton);
        QCOMPARE(game_icon.acceptedMouseButtons(), Qt::NoButton);
        QVERIFY(!row.acceptTouchEvents());
    }
};

QTEST_MAIN(TestDrawnItems)
#include "test_drawn_items.moc"
