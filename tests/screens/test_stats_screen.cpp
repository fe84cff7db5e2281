/*
 * Checks the stats screen by starting the app on a prepared save text and reading back what the
 * screen's items show. A test builds a Stats fixture from save lines; its constructor opens the
 * screen, and the helpers then look up named items and turn them into plain strings or badge tiles
 * to compare. Nothing is cached: a helper searches the current screen when called, so its answer
 * follows navigation. Tests that record progress or navigate do so through the fixture, and must
 * let the screen settle before reading again.
 */
#include "app/app_modules.h"
#include "core/profile.h"
#include "screens/stats/badge_tile.h"
#include "screens/stats/stats_screen.h"
#include "ui/ui_tokens.h"

#include "../support/accessible_name.h"
#include "../support/item_search.h"
#include "../support/screen_fixture.h"

#include <QTest>

using zk::BadgeTile;

namespace {

// The em dash that stands in for a value when there is nothing to show, such as a best score
// before the first round.
const QString NONE = QStringLiteral("\u2014");

// Puts the section header in front, so callers pass only "key = value" lines, separated by
// newlines. The last line needs no newline of its own.
QByteArray save_with(const QByteArray &lines)
{
    return "[save]\n" + lines + "\n";
}

// The stats screen over a save file written before start.
struct Stats : ScreenFixture
{
    // With no argument the save text is empty, which the tests use as a fresh save. The stats
    // screen is already open when the constructor returns, so lookups can start at once.
    explicit Stats(const QByteArray &save_text = {})
        : ScreenFixture(Options{.save_text = save_text})
    {
        open();
    }

    // Also called again after progress has been recorded, to read the screen as it stands after
    // the change.
    void open()
    {
        app_state->open_stats();
        settle();
    }

    // The item must exist on the current screen, as the search result is used directly. Tests
    // check presence through part() where that is itself the question.
    QString text_of(const QString &name) const { return find_item(screen(), name)->property("text").toString(); }

    // In order: stars earned, levels with at least one star, and rounds played. The home screen
    // uses the same item names, so this works there too.
    QStringList tile_numbers() const
    {
        return {text_of("StatValue0"), text_of("StatValue1"), text_of("StatValue2")};
    }

    // "key: value" for each fact row, in layout order.
    QStringList rows() const
    {
        QStringList out;
        // Rows are numbered from 0 without gaps, and the first missing number ends the list. A gap
        // would therefore show up as a list that is too short.
        for (int i = 0;; ++i) {
            QQuickItem *row = find_item(screen(), QStringLiteral("FactRow%1").arg(i));
            if (!row)
                return out;
            out << find_item(row, "Key")->property("text").toString() + ": "
                       + find_item(row, "Value")->property("text").toString();
        }
    }

    QList<BadgeTile *> tiles() const
    {
        QList<BadgeTile *> out;
        // The grid's children need not all be tiles, so the cast keeps only those that are. Their
        // order among the children is kept, and tests index by it.
        for (QQuickItem *child : part("BadgeGrid")->childItems()) {
            if (auto *tile = qobject_cast<BadgeTile *>(child))
                out << tile;
        }
        return out;
    }
};

} // namespace

class TestStatsScreen : public QObject
{
    Q_OBJECT

private slots:
    void a_fresh_save()
    {
        Stats s;
        QVERIFY(s.screen_as<zk::StatsScreen>());
        for (const char *name : {"Tiles", "Rows", "BadgeCount", "BadgeGrid", "NavSlot"})
            QVERIFY2(s.part(name), name);
        QCOMPARE(s.tile_numbers(), (QStringList{"0", "0", "0"}));
        QCOMPARE(s.rows(), (QStringList{
                               "Favourite game: " + NONE,
                               "Player level: 1 \u00B7 Rookie",
                               "Challenges shared: 0",
                               "Fast Tap best: " + NONE,
                               "Fast Tap stars: 0 / 60",
                               "Reaction Test best: " + NONE,
                               "Reaction Test stars: 0 / 60",
                               "Number Rush best: " + NONE,
                               "Number Rush stars: 0 / 60",
                           }));
        QCOMPARE(s.text_of("BadgeCount"), QStringLiteral("Badges  0 / 12"));
        const QList<BadgeTile *> tiles = s.tiles();
        // Checked before the loop: QCOMPARE leaves the test on a mismatch, so the index stays
        // within the expected twelve.
        QCOMPARE(tiles.size(), 12);
        for (int i = 0; i < tiles.size(); ++i) {
            QVERIFY(!tiles[i]->earned());
            QCOMPARE(tiles[i]->order(), i);
            // Names are compared with the profile's own badge list, which ties tile order to the
            // order of that list.
            QCOMPARE(tiles[i]->name(), zk::Profile::BADGES.at(i).toMap().value("name").toString());
        }
    }

    void a_played_save()
    {
        Stats s(save_with("fast_tap_best = 41\nreaction_best_ms = 233\nnumber_rush_best_score = 640\n"
                          "number_rush_best_time_ms = 18420\ngames_played = 9\nxp = 450\nshares = 2\n"
                          "fast_tap_stars = \"3210\"\nnumber_rush_stars = \"01\"\n"
                          "fast_tap_rounds = 4\nreaction_test_rounds = 2\nnumber_rush_rounds = 3"));
        // Stars: 3+2+1+0 from "3210" and 0+1 from "01" make 7. Levels with a star: three and one
        // make 4. That this equals the player level in the rows below is a coincidence; on a fresh
        // save the tile shows 0 while the player level is 1.
        QCOMPARE(s.tile_numbers(), (QStringList{"7", "4", "9"}));
        QCOMPARE(s.rows(), (QStringList{
                               "Favourite game: Fast Tap",
                               "Player level: 4 \u00B7 Challenger",
                               "Challenges shared: 2",
                               "Fast Tap best: 41 taps",
                               "Fast Tap stars: 6 / 60",
                               "Reaction Test best: 233 ms",
                               "Reaction Test stars: 0 / 60",
                               "Number Rush best: 640 pts \u00B7 18.42 s",
                               "Number Rush stars: 1 / 60",
                           }));
    }

    // Each game's card: the chart named for screen readers and its words from three kept rounds on,
    // the empty state below; the histogram only for the game that draws its spread of times.
    void each_game_draws_its_trend_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("chart");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<bool>("histogram");
        // The words under the histogram, when it shows.
        QTest::addColumn<QString>("spread");

        const QString empty = QStringLiteral("Play 3 classic rounds to see your trend");
        // One round of 41, then 22 rounds cycling through 44, 45 and 46, then one of 57: 24 in
        // all. The last ten sort to 44 44 44 45 45 45 46 46 46 57, and the ten before them to four
        // 44s, three 45s and three 46s. Both medians are 45, hence "the same".
        QByteArray taps = "fast_tap_history = \"20000:41";
        for (int i = 0; i < 22; ++i)
            taps += " 20001:" + QByteArray::number(44 + i % 3);
        taps += " 20002:57\"";
        QTest::newRow("a fresh save: every card empty") << QByteArray() << 1 << false << empty << empty << false
                                                        << QString();
        QTest::newRow("two rounds are not yet a trend")
            << save_with("reaction_test_history = \"20000:250 20001:240\"") << 1 << false << empty << empty << false
            << QString();
        QTest::newRow("24 Fast Tap rounds: from the oldest to the newest")
            << save_with(taps) << 0 << true
            << QString::fromUtf8("Median of your last 10: 45 taps \u2014 the same as the 10 before")
            << "Trend of your last 24 Fast Tap rounds: from 41 to 57 taps" << false << QString();
        // The spoken trend runs from the first round to the last, 250 to 300, not from the
        // fastest, which is 240. The median of 240, 250 and 300 is 250.
        QTest::newRow("Reaction Test adds its histogram")
            << save_with("reaction_test_history = \"20000:250 20001:240 20001:300\"") << 1 << true
            << "Median of your last 3: 250 ms" << "Trend of your last 3 Reaction Test rounds: from 250 to 300 ms"
            << true << QString::fromUtf8("Fastest 240 ms \u00B7 median 250 ms \u00B7 slowest 300 ms");
        // Of the three numbers in an entry, the first is the points: 640, 700 and 720 give a
        // median of 700.
        QTest::newRow("Number Rush charts its points")
            << save_with("number_rush_history = \"20000:640/18420/1 20001:700/15000/0 20001:720/14000/0\"") << 2
            << true << "Median of your last 3: 700 pts" << "Trend of your last 3 Number Rush rounds: from 640 to 720 pts"
            << false << QString();
    }

    void each_game_draws_its_trend()
    {
        QFETCH(QByteArray, save);
        QFETCH(int, card);
        QFETCH(bool, chart);
        QFETCH(QString, words);
        QFETCH(QString, spoken);
        QFETCH(bool, histogram);
        QFETCH(QString, spread);

        Stats s(save);
        QQuickItem *panel = s.part(QStringLiteral("Trend%1").arg(card));
        QVERIFY(panel);
        QQuickItem *trend = find_item(panel, "TrendChart");
        QCOMPARE(trend->isVisible(), chart);
        QCOMPARE(find_item(panel, "TrendWords")->property("text").toString(), words);
        // Without a chart the spoken text is not compared, so that column has no effect in the
        // empty rows.
        if (chart)
            QCOMPARE(accessible_name(*trend), spoken);
        QCOMPARE(find_item(panel, "Histogram")->isVisible(), histogram);
        QQuickItem *spread_label = find_item(panel, "Spread");
        // A hidden label counts as empty text, whatever it holds, which matches the empty string
        // in rows without a histogram.
        QCOMPARE(spread_label->isVisible() ? spread_label->property("text").toString() : QString(), spread);
    }

    void the_tiles_show_the_home_screens_numbers_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::newRow("fresh") << QByteArray();
        QTest::newRow("a level replayed counts once, a starless one not at all")
            << save_with("games_played = 31\nfast_tap_stars = \"3021\"\nreaction_test_stars = \"00001\"\n"
                         "number_rush_stars = \"33333333333\"\nnumber_rush_unlocked = 14");
    }

    void the_tiles_show_the_home_screens_numbers()
    {
        QFETCH(QByteArray, save);
        Stats s(save);
        // Read before leaving, because afterwards the same lookup finds the home screen's tiles.
        // The two screens are compared with each other, not with fixed numbers.
        const QStringList stats_numbers = s.tile_numbers();
        s.app_state->go_home();
        s.settle();
        QCOMPARE(s.tile_numbers(), stats_numbers);
    }

    void favourite_game_data()
    {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<QString>("favourite");

        // Both games have 5 rounds, so only catalogue order decides; in the next row 6 beats 5
        // although Number Rush comes later.
        QTest::newRow("a tie goes to the game earlier in the catalogue")
            << save_with("fast_tap_rounds = 5\nnumber_rush_rounds = 5") << "Fast Tap";
        QTest::newRow("one more round breaks it") << save_with("fast_tap_rounds = 5\nnumber_rush_rounds = 6")
                                                  << "Number Rush";
    }

    void favourite_game()
    {
        QFETCH(QByteArray, save);
        QFETCH(QString, favourite);
        Stats s(save);
        QCOMPARE(s.rows().first(), "Favourite game: " + favourite);
    }

    void the_first_round_earns_the_first_badge()
    {
        Stats s;
        // Recorded straight into progress while the screen is already open, so it is opened again
        // before anything is read.
        s.progress->record_result("fast_tap", {{"score", 12}});
        s.progress->record_profile_round("fast_tap", {{"score", 12}, {"level", 0}});
        s.open();
        QCOMPARE(s.text_of("BadgeCount"), QStringLiteral("Badges  1 / 12"));
        const QList<BadgeTile *> tiles = s.tiles();
        QCOMPARE(tiles[0]->name(), QStringLiteral("First Steps"));
        QVERIFY(tiles[0]->earned());
        QCOMPARE(tiles[0]->colour(), zk::UiTokens::YELLOW);
        // Starts at 1 because tile 0 is the badge just earned; the tile's name is printed if
        // another one is lit.
        for (int i = 1; i < tiles.size(); ++i)
            QVERIFY2(!tiles[i]->earned(), qPrintable(tiles[i]->name()));
        QCOMPARE(s.tile_numbers().last(), QStringLiteral("1"));
    }

    void an_id_written_twice_counts_once()
    {
        // Three entries but two different ids, so the count must be 2.
        Stats s(save_with("badges = \"sharer,first_round,sharer\""));
        QCOMPARE(s.text_of("BadgeCount"), QStringLiteral("Badges  2 / 12"));
    }

    void the_bottom_navigation_sits_on_stats()
    {
        Stats s;
        QQuickItem *nav = s.part("NavSlot");
        QVERIFY(find_item(find_item(nav, "Tab_stats"), "TabIndicator")->isVisible());
        QQuickItem *profile_tab = find_item(nav, "Tab_profile");
        // Checked before the click, so the later change of screen is known to come from it.
        QVERIFY(!find_item(profile_tab, "TabIndicator")->isVisible());
        QVERIFY(s.click_item(profile_tab));
        QCOMPARE(s.app_state->current_screen(), QStringLiteral("profile"));
    }

    void back_goes_home()
    {
        Stats s;
        s.back();
        QCOMPARE(s.app_state->current_screen(), QStringLiteral("home"));
    }
};

QTEST_MAIN(TestStatsScreen)
#include "test_stats_screen.moc"
