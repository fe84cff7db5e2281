/*
 * Opens seven screens at three window sizes and measures where their parts land. The data function
 * crosses the two tables, and the test opens the screen through the app state, lets it settle,
 * checks the navigation bar's edges and then the horizontal extent of the visible named parts.
 * `named_leaves` chooses which parts are measured, and `scene_rect` brings them into one
 * coordinate system.
 */
#include "ui/ui_tokens.h"

#include "../support/screen_fixture.h"

#include <QHash>
#include <QTest>

#include <functional>

using zk::UiTokens;

namespace {

// The named parts below `item` that hold no named part themselves, skipping the navigation slot.
void named_leaves(QQuickItem *item, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : item->childItems()) {
        // Skipping an item skips everything beneath it too. The navigation slot has to be left out
        // because it spans the full width and would break the column rule.
        if (!child->isVisible() || child->objectName() == QLatin1String("NavSlot"))
            continue;
        // If the list has not grown after the recursion, nothing named lies below this child, and
        // only then is the child itself a leaf. A named card holding a named label therefore
        // yields just the label.
        const qsizetype before = out.size();
        named_leaves(child, out);
        if (out.size() == before && !child->objectName().isEmpty())
            out.append(child);
    }
}

QRectF scene_rect(const QQuickItem &item)
{
    // An item's own position is relative to its parent, so parts at different depths can be
    // compared only in scene coordinates.
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

} // namespace

// Every browsing screen keeps its parts in a centred column no wider than the base layout, however
// wide the window, and the bottom navigation spans the whole foot of the screens that carry it.
class TestBrowsingLayout : public QObject
{
    Q_OBJECT

private slots:
    void content_keeps_to_the_column_and_the_bar_spans_the_foot_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("has_nav");
        QTest::addColumn<QSize>("window");
        const struct
        {
            const char *screen;
            bool has_nav;
        } screens[] = {{"home", true},      {"leaderboards", true}, {"stats", true},  {"profile", true},
                       {"levels", false},   {"settings", false},    {"privacy", false}};
        const struct
        {
            const char *name;
            QSize size;
        } windows[] = {{"phone", {1080, 1920}}, {"wide portrait", {1500, 1920}}, {"landscape", {1600, 900}}};
        // Seven screens by three windows make 21 rows.
        for (const auto &s : screens) {
            for (const auto &w : windows)
                QTest::addRow("%s, %s", s.screen, w.name) << QString::fromLatin1(s.screen) << s.has_nav << w.size;
        }
    }

    void content_keeps_to_the_column_and_the_bar_spans_the_foot()
    {
        QFETCH(QString, screen);
        QFETCH(bool, has_nav);
        QFETCH(QSize, window);

        ScreenFixture app(ScreenFixture::Options{.size = window});
        const QHash<QString, std::function<void(zk::AppState &)>> open = {
            {"home", [](zk::AppState &a) { a.go_home(); }},
            {"leaderboards", [](zk::AppState &a) { a.open_leaderboards(); }},
            {"stats", [](zk::AppState &a) { a.open_stats(); }},
            {"profile", [](zk::AppState &a) { a.open_profile(); }},
            {"levels", [](zk::AppState &a) { a.open_levels(QStringLiteral("fast_tap")); }},
            {"settings", [](zk::AppState &a) { a.open_settings(); }},
            {"privacy", [](zk::AppState &a) { a.open_privacy(); }},
        };
        // An unknown name would yield an empty function, and calling that throws, so a screen
        // added to the data table needs an entry in this map as well.
        open.value(screen)(*app.app_state);
        app.settle();
        QQuickItem *shown = app.screen();
        QVERIFY(shown);
        QCOMPARE(app.app_state->current_screen(), screen);
        const QRectF area = scene_rect(*shown);

        QQuickItem *nav = shown->findChild<QQuickItem *>(QStringLiteral("NavSlot"));
        // Works both ways: a missing bar fails, and so does a bar on a screen that should have
        // none.
        QCOMPARE(nav != nullptr, has_nav);
        if (nav) {
            const QRectF bar = scene_rect(*nav);
            QCOMPARE(bar.left(), area.left());
            QCOMPARE(bar.right(), area.right());
            QCOMPARE(bar.bottom(), area.bottom());
        }

        // On a screen narrower than the maximum, the column is the whole screen. The extra 0.5 on
        // either side leaves room for fractional positions.
        const qreal half = std::min<qreal>(area.width(), UiTokens::CONTENT_WIDTH_MAX) / 2;
        const qreal left = area.center().x() - half - 0.5;
        const qreal right = area.center().x() + half + 0.5;
        QList<QQuickItem *> parts;
        named_leaves(shown, parts);
        // With no parts found, the loop below would pass without checking anything.
        QVERIFY(!parts.isEmpty());
        for (QQuickItem *part : parts) {
            const QRectF rect = scene_rect(*part);
            QVERIFY2(rect.left() >= left && rect.right() <= right,
                     qPrintable(QStringLiteral("%1 spans %2 to %3, the column %4 to %5")
                                    .arg(part->objectName())
                                    .arg(rect.left())
                                    .arg(rect.right())
                                    .arg(left)
                                    .arg(right)));
        }
    }
};

QTEST_MAIN(TestBrowsingLayout)
#include "test_browsing_layout.moc"
