/*
 * Opens the results screen inside the whole app with a round's record and a prepared save, then
 * compares texts, colours, sounds, confetti, button states and the screens asked for. Results
 * wraps the shared fixture: a case typically fills the store with given(), calls open(), moves the
 * clock past the button lock and clicks. classic() and level_round() build full records that a
 * case overrides key by key. In the ad cases the simulated SDK can hold its answers back, so the
 * screen can be examined while an ad is showing and the answers then let out.
 */
#include "app/app_modules.h"
#include "platform/simulated_ad_sdk.h"
#include "platform/simulated_share_sheet.h"
#include "screens/results/confetti_plan.h"
#include "screens/results/results_actions.h"
#include "screens/results/results_screen.h"
#include "services/share_manager.h"
#include "ui/ui_tokens.h"

#include "../support/screen_fixture.h"
#include "core/save_key.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>
#include <QTest>

using zk::ResultsScreen;
using zk::SimulatedAdSdk;

namespace {

// Two days in milliseconds, 48 × 3600 × 1000; ads_ready() steps over them before it waits for an
// ad.
constexpr qint64 GRACE_MS = 172'800'000;
// How long the action buttons stay off after the screen opens. The star timeline below pins it:
// still off at 550 ms, on at 600.
constexpr qint64 LOCK_MS = 600;

// What a named part shows, for the table's comparisons: its text, or "-" when it is hidden.
QString shown(QQuickItem *item)
{
    // A part that cannot be found gets an answer of its own, so a row that expects "-" for a
    // hidden part fails when the part has gone or been renamed.
    if (!item)
        return QStringLiteral("<missing>");
    // isVisible() is also false when a parent is hidden, so a text inside a hidden row reads "-"
    // too.
    return item->isVisible() ? item->property("text").toString() : QStringLiteral("-");
}

// A complete classic round, marked by level 0. Entries of `extra` win, because insert() replaces
// the value of a key already there. There is no is_new_best among the defaults, so classic({}) is
// a round without a record.
QVariantMap classic(const QVariantMap &extra)
{
    QVariantMap record{{"game_id", "fast_tap"}, {"score", 30}, {"value_text", "30"}, {"unit_text", "taps in 10 seconds"},
                       {"detail_text", ""}, {"badge", "Quick Fingers"}, {"level", 0}, {"xp_gained", 10},
                       {"player_level_before", 1}, {"player_level", 1}, {"new_badges", QStringList{}}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// The defaults follow from `stars`: three stars leave no hint, and any star counts as an
// improvement over none. They are not worked out again from `extra`, so a row that sets
// previous_stars has to set stars_improved to match, as the replay with one star after three does.
QVariantMap level_round(int level, int stars, const QVariantMap &extra)
{
    QVariantMap record{{"game_id", "fast_tap"}, {"score", 20}, {"value_text", "20"}, {"unit_text", "taps in 10 seconds"},
                       {"level", level}, {"stars", stars}, {"star_hint", stars == 3 ? "" : "Score 40 for the next star."},
                       {"previous_stars", 0}, {"stars_improved", stars > 0}, {"next_unlocked", false},
                       {"xp_gained", 10}, {"player_level_before", 1}, {"player_level", 1}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// Fast Tap with `unlocked` levels open and `stars` as its stars text.
QVariantMap ladder(int unlocked, const QString &stars = {})
{
    // The stars text has one digit per level, starting at level 1: "002" gives level 3 two stars,
    // and "2222222221" adds up to 9 × 2 + 1 = 19.
    return {{"fast_tap_unlocked", unlocked}, {"fast_tap_stars", stars}};
}

// The cases that call ads_ready() or sdk() start from these options.
ScreenFixture::Options with_ads()
{
    ScreenFixture::Options options;
    options.simulated_ads = true;
    return options;
}

// The results screen through the whole root, as the play screen opens it.
struct Results
{
    explicit Results(ScreenFixture::Options options = {}) : fix(options) {}

    // Call it before open(), so that the store is already filled when the screen is built from it.
    void given(const QVariantMap &fields)
    {
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            fix.save->set_value(it.key(), it.value());
    }

    // Past the grace period, with consent given and both ads loaded.
    bool ads_ready()
    {
        // The grace period has to pass first, and only then is the SDK given time to answer. The
        // result is false if no rewarded ad becomes ready, so callers check it.
        fix.advance_timers(GRACE_MS);
        return fix.phone_answers_until([this] { return fix.ads->is_rewarded_ready(); });
    }

    // The cast is unchecked; the fixture must have been made with the simulated ads.
    SimulatedAdSdk &sdk() { return static_cast<SimulatedAdSdk &>(*fix.ad_sdk); }

    // Sounds played so far are taken out first, so the next take() returns only what belongs to
    // this screen. The result is null when another screen is showing, which is why callers wrap
    // the call in QVERIFY.
    ResultsScreen *open(const QString &game, const QVariantMap &record)
    {
        fix.sounds.take();
        fix.app_state->open_results(game, record);
        fix.settle();
        return fix.screen_as<ResultsScreen>();
    }

    QString text(const char *name) { return shown(fix.part(QString::fromLatin1(name))); }
    bool enabled(const char *name)
    {
        // A part that is not there counts as disabled, so a check for "off" alone would not notice
        // a missing button.
        QQuickItem *item = fix.part(QString::fromLatin1(name));
        return item && item->isEnabled();
    }
    // The confetti's bursts, one per colour.
    QList<QQuickItem *> bursts()
    {
        QList<QQuickItem *> out;
        // The emitters are direct children of the Confetti part and are matched by class name,
        // which needs no private Qt header. The list is empty when that part is gone.
        if (QQuickItem *system = fix.part(QStringLiteral("Confetti"))) {
            for (QQuickItem *child : system->childItems()) {
                if (child->inherits("QQuickParticleEmitter"))
                    out << child;
            }
        }
        return out;
    }
    // From the emitters while they exist, else from the plan they would be made from.
    int confetti_pieces()
    {
        // A failed level has a plan but throws nothing, and the variants table still compares its
        // number of pieces.
        const QList<QQuickItem *> all = bursts();
        if (all.isEmpty())
            return fix.screen_as<ResultsScreen>()->confetti()->pieces();
        // Adds up the emitters' limits; for a new best they are 27 × 4 + 26 × 2 = 160.
        int total = 0;
        for (QQuickItem *burst : all)
            total += burst->property("maximumEmitted").toInt();
        return total;
    }
    // Where each action button stands in the window.
    QList<QPointF> button_places()
    {
        // Places are taken in window coordinates, so a shift of any parent shows. A hidden button
        // is entered as (-1, -1): the list keeps five entries in a fixed order, and a button that
        // appears or vanishes shows up as a difference.
        QList<QPointF> places;
        for (const char *name : {"PrimaryButton", "ReplayButton", "ShareButton", "LevelsButton", "HomeButton"}) {
            QQuickItem *item = fix.part(QString::fromLatin1(name));
            places << (item && item->isVisible() ? item->mapToScene({0, 0}) : QPointF(-1, -1));
        }
        return places;
    }
    bool confetti_thrown()
    {
        // The emptiness check is needed because all_of() is true for an empty list. The answer is
        // about now: it turns false when the burst ends, even while pieces are still falling.
        const QList<QQuickItem *> all = bursts();
        return !all.isEmpty() && std::all_of(all.begin(), all.end(), [](QQuickItem *b) { return b->property("enabled").toBool(); });
    }
    int stars_filled() { return fix.part(QStringLiteral("Stars"))->property("filled").toInt(); }

    ScreenFixture fix;
};

} // namespace

// A Results is local to each case, so a filled store, a moved clock or a held ad answer does not
// reach the next one.
class TestResultsScreen : public QObject
{
    Q_OBJECT

private slots:
    // A new best the store could not write is gone at the next start: no promise of it, one calm
    // line instead.
    void a_best_that_was_not_kept_is_not_promised()
    {
        Results results;
        // A plain file stands where the save path needs a folder, so "blocker/save.cfg" cannot be
        // opened.
        QFile blocker(results.fix.dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The store finds the folder unusable as it loads and plays without saving from then on.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be opened"));
        // The expected warning has to be announced before this call. That keeps it out of the log
        // and also fails the case if the warning never comes.
        results.fix.save->use_path(results.fix.dir.filePath("blocker/save.cfg"));
        // The record still claims a new best, so the missing row, line and sound can only come
        // from the state of the store.
        QVERIFY(results.open("fast_tap", classic({{"is_new_best", true}, {"previous_best_text", "25 taps"}})));
        QCOMPARE(results.text("NewBestRow"), QString("-"));
        QCOMPARE(results.text("BestLine"), QString("-"));
        QCOMPARE(results.text("SaveNote"), QString("Progress can't be saved on this device right now"));
        QVERIFY(!results.fix.sounds.take().contains("new_best"));
    }

    // "celebrates" stands for the new-best sound and the larger number of pieces, "confetti" for
    // whether any are thrown. They are separate columns because a level-up after a failed level
    // has the first without the second.
    void variants_data()
    {
        QTest::addColumn<QVariantMap>("save");
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QStringList>("texts"); // Heading, NewBestRow's NewBest, BestLine, Primary, Replay
        QTest::addColumn<bool>("celebrates");
        QTest::addColumn<bool>("confetti");

        QTest::newRow("first classic round")
            << QVariantMap{} << classic({{"is_new_best", true}, {"best_text", "30 taps"}, {"previous_best_text", ""}})
            << QStringList{"Challenge complete!", "NEW BEST!", "Your first record!", "Play Again", "-"} << true << true;
        // The two best texts differ here, which shows that a new best quotes previous_best_text:
        // 25 taps, not 30.
        QTest::newRow("classic new best over an earlier one")
            << QVariantMap{} << classic({{"is_new_best", true}, {"best_text", "30 taps"}, {"previous_best_text", "25 taps"}})
            << QStringList{"Challenge complete!", "NEW BEST!", "Previous best: 25 taps", "Play Again", "-"} << true << true;
        QTest::newRow("classic below the best")
            << QVariantMap{} << classic({{"is_new_best", false}, {"best_text", "40 taps"}, {"previous_best_text", "40 taps"}})
            << QStringList{"Challenge complete!", "-", "Your best: 40 taps", "Play Again", "-"} << false << true;
        QTest::newRow("classic round with no best at all")
            << QVariantMap{} << classic({{"score", 0}, {"value_text", "0"}, {"is_new_best", false}, {"best_text", ""}})
            << QStringList{"Challenge complete!", "-", "-", "Play Again", "-"} << false << true;
        // The row names the level after the one played, 3 + 1 = 4.
        QTest::newRow("level 3 first pass with two stars")
            << ladder(4, "002") << level_round(3, 2, {{"next_unlocked", true}})
            << QStringList{"Level 3 passed!", "LEVEL 4 UNLOCKED!", "Score 40 for the next star.", "Next Level", "Replay Level 3"}
            << true << true;
        // A star record shows its row but brings neither the sound nor the extra pieces, unlike a
        // newly opened level.
        QTest::newRow("star record on a replay")
            << ladder(4, "003") << level_round(3, 3, {{"previous_stars", 2}, {"stars_improved", true}})
            << QStringList{"Level 3 passed!", "NEW STAR RECORD!", "-", "Next Level", "Replay Level 3"} << false << true;
        // One star against an earlier three is no record, yet the round still passes and the way
        // to level 4 stays open.
        QTest::newRow("a replay with fewer stars")
            << ladder(4, "003") << level_round(3, 1, {{"previous_stars", 3}, {"stars_improved", false}})
            << QStringList{"Level 3 passed!", "-", "Score 40 for the next star.", "Next Level", "Replay Level 3"} << false << true;
        // Nine levels with two stars and one with a single star make 19, one short of the 20
        // needed. The line about the door takes the place of the star hint, and no next level is
        // offered although the store counts 11 levels as unlocked.
        QTest::newRow("level 10 with the expert door closed")
            << ladder(11, "2222222221") << level_round(10, 2, {})
            << QStringList{"Level 10 passed!", "-", "Expert Levels 11–20 open at 20 stars in this game. You have 19.",
                           "Play Again", "-"}
            << false << true;
        // With 9 × 2 + 3 = 21 stars the door is open, so the button leads on to level 11.
        QTest::newRow("level 10 that opens the expert door")
            << ladder(11, "2222222223") << level_round(10, 3, {{"next_unlocked", true}, {"star_hint", ""}})
            << QStringList{"Level 10 passed!", "LEVEL 11 UNLOCKED!", "-", "Next Level", "Replay Level 10"} << true << true;
        // Three stars leave no hint to give, which makes room for the closing line; with two
        // stars, in the next row, the hint is shown instead.
        QTest::newRow("level 20 with three stars")
            << ladder(20) << level_round(20, 3, {})
            << QStringList{"Level 20 passed!", "-", "You beat the final level. Legend!", "Play Again", "-"} << false << true;
        QTest::newRow("level 20 with two stars")
            << ladder(20) << level_round(20, 2, {})
            << QStringList{"Level 20 passed!", "-", "Score 40 for the next star.", "Play Again", "-"} << false << true;
        QTest::newRow("failed level")
            << ladder(5) << level_round(5, 0, {{"star_hint", "So close! 5 more taps for a star."}})
            << QStringList{"Not this time!", "-", "So close! 5 more taps for a star.", "Try Again", "-"} << false << false;
        // player_level 2 is above player_level_before 1, and that alone sets off the celebration.
        // The failed level still keeps the confetti from being thrown.
        QTest::newRow("level-up after a failed level: sound but no confetti")
            << ladder(5) << level_round(5, 0, {{"player_level", 2}, {"star_hint", ""}})
            << QStringList{"Not this time!", "-", "-", "Try Again", "-"} << true << false;
        // An empty record is read as an ordinary classic round: no level, no best, but confetti
        // all the same.
        QTest::newRow("missing keys take their defaults")
            << QVariantMap{} << QVariantMap{}
            << QStringList{"Challenge complete!", "-", "-", "Play Again", "-"} << false << true;
    }

    void variants()
    {
        QFETCH(QVariantMap, save);
        QFETCH(QVariantMap, record);
        QFETCH(QStringList, texts);
        QFETCH(bool, celebrates);
        QFETCH(bool, confetti);
        Results results;
        results.given(save);
        QVERIFY(results.open("fast_tap", record));

        const bool new_best_row = results.fix.part("NewBestRow")->isVisible();
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{results.text("Heading"), new_best_row ? results.text("NewBest") : "-", results.text("BestLine"),
                              results.text("PrimaryButton"), results.text("ReplayButton")}),
                 texts);
        // take() also empties the list of sounds, so this can be asked only once per screen.
        QCOMPARE(results.fix.sounds.take().contains("new_best"), celebrates);
        QCOMPARE(results.confetti_pieces(), celebrates ? 160 : zk::ConfettiPlan::ORDINARY_PIECES);
        QCOMPARE(results.confetti_thrown(), confetti);
        // These cases run without the simulated ads, so even the failed levels in the table get no
        // unlock offer.
        QCOMPARE(results.text("UnlockButton"), QString("-"));
        QCOMPARE(results.text("ShareStatus"), QString("-"));
    }

    void failed_level_is_drawn_in_coral()
    {
        Results results;
        results.given(ladder(5));
        QVERIFY(results.open("fast_tap", level_round(5, 0, {})));
        QCOMPARE(results.fix.part("Heading")->property("color").value<QColor>(), zk::UiTokens::CORAL);
        // BestLine carries the star hint after a failed level, and it has a colour of its own
        // beside the coral heading.
        QCOMPARE(results.fix.part("BestLine")->property("color").value<QColor>(), zk::UiTokens::YELLOW);
    }

    void classic_shows_the_round()
    {
        Results results;
        QVERIFY(results.open("reaction_test",
                             {{"level", 0}, {"value_text", "231"}, {"unit_text", "milliseconds"}, {"detail_text", ""},
                              {"badge", "Sharp"}, {"standing", "3rd best of your last 50"}, {"note", "Just for fun: a casual game measurement, not a scientific test."},
                              {"xp_gained", 55}, {"player_level_before", 2}, {"player_level", 3},
                              {"new_badges", QStringList{"first_round", "react_250", "no_such_badge"}}}));
        QCOMPARE(results.text("GameTitle"), QString("Reaction Test"));
        QCOMPARE(results.text("Value"), QString("231"));
        QCOMPARE(results.text("Unit"), QString("milliseconds"));
        QCOMPARE(results.text("Detail"), QString("-"));
        QCOMPARE(results.text("Badge"), QString("Sharp"));
        QCOMPARE(results.text("Standing"), QString("3rd best of your last 50"));
        QCOMPARE(results.text("Note"), QString("Just for fun: a casual game measurement, not a scientific test."));
        // The level-up part appears because player_level 3 is above player_level_before 2, and it
        // names the new level with its title.
        QCOMPARE(results.text("XpLine"), QString("+55 XP · LEVEL UP! You're now Level 3 · Challenger"));
        // Known ids are replaced by their titles, while an unknown one is shown as it stands and
        // not dropped. Several badges take the plural heading; a single one reads "New badge:".
        QCOMPARE(results.text("BadgeLine"), QString("New badges: First Steps, Lightning, no_such_badge"));
        QVERIFY(!results.fix.part("StarHolder")->isVisible());
    }

    void a_level_round_says_no_standing()
    {
        Results results;
        results.given(ladder(4));
        // The record does carry a standing; it is the level above 0 that keeps it from being
        // shown.
        QVERIFY(results.open("fast_tap", {{"level", 3}, {"stars", 2}, {"standing", "Your best in 10 rounds"}}));
        QCOMPARE(results.text("Standing"), QString("-"));
    }

    void level_shows_title_and_one_badge()
    {
        Results results;
        results.given(ladder(4, "002"));
        // Three rules in one record: a level round hides its badge text, a gain of 0 hides the XP
        // line, and a single new badge is announced in the singular.
        QVERIFY(results.open("fast_tap", level_round(3, 2, {{"badge", "Quick"}, {"new_badges", QStringList{"first_star"}},
                                                            {"xp_gained", 0}})));
        QCOMPARE(results.text("GameTitle"), QString("Fast Tap · Level 3"));
        QCOMPARE(results.text("Badge"), QString("-"));
        QCOMPARE(results.text("BadgeLine"), QString("New badge: Star Collector"));
        QCOMPARE(results.text("XpLine"), QString("-"));
        QVERIFY(results.fix.part("StarHolder")->isVisible());
    }

    void stars_fill_one_by_one_and_the_lock_ends_at_0_6_s()
    {
        Results results;
        results.given(ladder(4, "002"));
        QVERIFY(results.open("fast_tap", level_round(3, 2, {{"next_unlocked", true}})));
        // Takes the opening sound out, which would otherwise turn up in the first entry of the
        // timeline.
        QCOMPARE(results.fix.sounds.take(), QStringList{"new_best"});
        QStringList timeline;
        // Each entry is read before the clock moves on. It holds the time, the stars filled, E
        // once the primary button is on, and the sounds since the entry before: "350:1-correct" is
        // one star, button off, one "correct" played.
        for (int ms = 0; ms <= 1200; ms += 50) {
            timeline << QStringLiteral("%1:%2%3%4")
                            .arg(ms)
                            .arg(results.stars_filled())
                            .arg(results.enabled("PrimaryButton") ? "E" : "-")
                            .arg(results.fix.sounds.take().join(','));
            results.fix.advance_timers(50);
        }
        // The lock ends between the two stars: they fill at 350 and 700 ms, and the button comes
        // on at 600. Nothing happens at 1050 ms because the round has only two stars.
        const QStringList expected{"0:0-",        "50:0-",  "100:0-",  "150:0-",  "200:0-",  "250:0-",  "300:0-",
                                   "350:1-correct", "400:1-", "450:1-",  "500:1-",  "550:1-",  "600:1E",  "650:1E",
                                   "700:2Ecorrect", "750:2E", "800:2E",  "850:2E",  "900:2E",  "950:2E",  "1000:2E",
                                   "1050:2E",     "1100:2E", "1150:2E", "1200:2E"};
        QCOMPARE(timeline, expected);
    }

    // The stars are counted in after the screen shows; each one counted must turn yellow on
    // screen, not only in the row's property. The confetti is hidden so it cannot cover a star.
    void the_stars_on_screen_fill_as_they_are_counted()
    {
        Results results;
        results.given(ladder(4, "002"));
        QVERIFY(results.open("fast_tap", level_round(3, 2, {{"next_unlocked", true}})));
        results.fix.part(QStringLiteral("Confetti"))->setVisible(false);
        QQuickItem *row = results.fix.part(QStringLiteral("Stars"));
        QVERIFY(row);
        const double star = row->property("star_size").toDouble();
        // The distance from one star's centre to the next. With stars 40 wide and a gap of 10, the
        // centres would lie at 20, 70 and 120.
        const double step = star + row->property("gap").toDouble();
        // Which of the three star centres show the fill colour now.
        const auto lit = [&] {
            // Grabbing the window renders its present state. The pixel is looked up by scene
            // coordinates, which match the image's pixels at a device pixel ratio of 1.
            const QImage frame = results.fix.window.grabWindow();
            QString out;
            for (int i = 0; i < 3; ++i) {
                const QPoint at = row->mapToScene(QPointF(star / 2 + i * step, row->height() / 2)).toPoint();
                const QColor c = frame.pixelColor(at);
                const QColor want = zk::UiTokens::YELLOW;
                // Three steps of slack per colour channel allow for small rounding differences in
                // rendering.
                const bool yellow = std::abs(c.red() - want.red()) <= 3 && std::abs(c.green() - want.green()) <= 3
                                    && std::abs(c.blue() - want.blue()) <= 3;
                out += yellow ? QLatin1Char('*') : QLatin1Char('.');
            }
            return out;
        };
        QStringList timeline{lit()};
        // Runs for 0, 350 and 700, so the clock is moved three times, to 1050 ms. With the entry
        // taken before the loop that makes four, the last of which shows that no third star fills.
        for (int ms = 0; ms < 800; ms += 350) {
            results.fix.advance_timers(350);
            timeline << lit();
        }
        QCOMPARE(timeline, (QStringList{"...", "*..", "**.", "**."}));
    }

    void every_button_waits_for_the_lock()
    {
        Results results;
        QSignalSpy requests(results.fix.app_state, &zk::AppState::screen_requested);
        QVERIFY(results.open("fast_tap", classic({})));
        // The spy was set up before the screen was opened, so the request that opened it is
        // dropped here.
        requests.clear();
        for (const char *name : {"PrimaryButton", "ShareButton", "LevelsButton", "HomeButton"}) {
            QVERIFY2(!results.enabled(name), name);
            // The return value is left alone: what counts is that no screen is requested.
            results.fix.click(QString::fromLatin1(name));
        }
        // The lock covers the back gesture as well as the buttons.
        results.fix.back();
        QCOMPARE(requests.size(), 0);
        results.fix.advance_timers(LOCK_MS);
        for (const char *name : {"PrimaryButton", "ShareButton", "LevelsButton", "HomeButton"})
            QVERIFY2(results.enabled(name), name);
    }

    // A level of -1 means that the target screen takes no level, and the check is skipped. The
    // next level goes through its intro, while a replay starts playing straight away.
    void leaving_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("level");

        QTest::newRow("next level opens its intro") << "PrimaryButton" << "intro" << 4;
        QTest::newRow("replay plays the level again") << "ReplayButton" << "play" << 3;
        QTest::newRow("levels") << "LevelsButton" << "levels" << -1;
        QTest::newRow("home") << "HomeButton" << "home" << -1;
        QTest::newRow("back goes to the level map") << "back" << "levels" << -1;
    }

    void leaving()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(int, level);
        Results results;
        results.given(ladder(4, "002"));
        QVERIFY(results.open("fast_tap", level_round(3, 2, {{"next_unlocked", true}})));
        results.fix.advance_timers(LOCK_MS);
        // Set up after the screen is open, so the single request counted below is the one made by
        // leaving.
        QSignalSpy requests(results.fix.app_state, &zk::AppState::screen_requested);
        if (button == "back")
            results.fix.back();
        else
            QVERIFY(results.fix.click(button));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().at(0).toString(), screen);
        const QVariantMap params = requests.first().at(1).toMap();
        if (level >= 0)
            QCOMPARE(params.value("level").toInt(), level);
        // The home screen belongs to no game; every other way out has to say which one it is for.
        if (screen != "home")
            QCOMPARE(params.value("game_id").toString(), QString("fast_tap"));
    }

    void classic_play_again_and_back_after_classic_play()
    {
        Results results;
        QVERIFY(results.open("fast_tap", classic({})));
        results.fix.advance_timers(LOCK_MS);
        QSignalSpy requests(results.fix.app_state, &zk::AppState::screen_requested);
        QVERIFY(results.fix.click("PrimaryButton"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().at(0).toString(), QString("play"));
        // Level 0 asks for the classic round. A missing key would read as 0 too.
        QCOMPARE(requests.first().at(1).toMap().value("level").toInt(), 0);
    }

    // An interstitial is due: the screen stays, every button off, until it closes.
    void leaving_waits_for_the_interstitial_and_ignores_back()
    {
        Results results(with_ads());
        QVERIFY(results.ads_ready());
        // Three recorded rounds, with the grace period over, make an interstitial due at the next
        // way out.
        for (int i = 0; i < 3; ++i)
            results.fix.ads->record_round();
        QVERIFY(results.open("fast_tap", classic({})));
        results.fix.advance_timers(LOCK_MS);
        // Held only from here on, because loading the ads in ads_ready() needs the SDK to answer.
        results.sdk().answers().set_holding(true);
        QSignalSpy requests(results.fix.app_state, &zk::AppState::screen_requested);

        QVERIFY(results.fix.click("HomeButton"));
        QCOMPARE(requests.size(), 0);
        for (const char *name : {"PrimaryButton", "ShareButton", "LevelsButton", "HomeButton"})
            QVERIFY2(!results.enabled(name), name);
        results.fix.back();
        // click() is true here although the button is off: it tells that the click was delivered,
        // not that anything came of it.
        QVERIFY(results.fix.click("LevelsButton"));
        QCOMPARE(requests.size(), 0);

        results.sdk().answers().release_all();
        QVERIFY(results.fix.phone_answers_until([&] { return requests.size() > 0; }));
        // Exactly one request, and it is for home: the back gesture and the click on Levels made
        // during the ad were dropped, not kept for later.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().at(0).toString(), QString("home"));
    }

    // The reward and the close can arrive in either order, and both orders have to open the level;
    // only an ad with no reward leaves it shut.
    void unlock_by_rewarded_ad_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("reward before the close") << int(SimulatedAdSdk::RewardReport::BeforeClose) << true;
        QTest::newRow("reward after the close") << int(SimulatedAdSdk::RewardReport::AfterClose) << true;
        QTest::newRow("closed without a reward") << int(SimulatedAdSdk::RewardReport::Never) << false;
    }

    void unlock_by_rewarded_ad()
    {
        QFETCH(int, report);
        QFETCH(bool, unlocked);
        Results results(with_ads());
        results.sdk().script().reward = SimulatedAdSdk::RewardReport(report);
        QVERIFY(results.ads_ready());
        // Levels 1 to 4 have a star each, level 5 is open and has just been failed, and level 6 is
        // still closed. That makes 6 the level on offer.
        results.given(ladder(5, "1111"));
        QVERIFY(results.open("fast_tap", level_round(5, 0, {})));
        QCOMPARE(results.text("UnlockButton"), QString("Watch an ad to unlock Level 6"));
        results.fix.advance_timers(LOCK_MS);

        // Keeps the ad on the screen, so the checks that follow see the state in the middle of it.
        results.sdk().answers().set_holding(true);
        QVERIFY(results.fix.click("UnlockButton"));
        QVERIFY(results.fix.screen_as<ResultsScreen>()->actions()->is_watching_ad());
        QSignalSpy requests(results.fix.app_state, &zk::AppState::screen_requested);
        // While the ad shows nothing leaves, not even the back gesture.
        results.fix.back();
        // Whether the click is refused or delivered without effect does not matter, as long as
        // nothing is requested.
        QVERIFY(!results.fix.click("HomeButton") || requests.isEmpty());
        QCOMPARE(requests.size(), 0);
        QVERIFY(!results.enabled("ShareButton"));

        // The ad's answers: reward and close in the script's order.
        results.sdk().answers().release_all();
        // Lets the delivered answers take effect before the second release, which then lets out
        // anything that has been held since.
        QTest::qWait(0);
        results.sdk().answers().release_all();
        QTest::qWait(0);
        results.sdk().answers().set_holding(false);
        QVERIFY(results.fix.phone_answers_until([&] { return !results.fix.screen_as<ResultsScreen>()->actions()->is_watching_ad(); }));
        // The watching state ends with the close. When the reward comes after it, it can still be
        // under way at this point, so events run a little longer.
        QTest::qWait(10);

        QCOMPARE(results.fix.save->is_level_unlocked("fast_tap", 6), unlocked);
        // The buttons come back however the ad ended.
        QVERIFY(results.enabled("PrimaryButton"));
        QVERIFY(results.enabled("ShareButton"));
        // Opening level 6 turns the primary button into "Next Level" but does not bring out the
        // replay button that a passed level has.
        QCOMPARE(results.text("ReplayButton"), QString("-"));
        if (unlocked) {
            QCOMPARE(results.text("NewBest"), QString("LEVEL 6 UNLOCKED!"));
            QVERIFY(results.fix.part("NewBestRow")->isVisible());
            QCOMPARE(results.text("PrimaryButton"), QString("Next Level"));
            QCOMPARE(results.text("UnlockButton"), QString("-"));
            QVERIFY(results.fix.click("PrimaryButton"));
            // Still the first request since the ad began, so nothing tapped while it was showing
            // has been carried out late.
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.first().at(0).toString(), QString("intro"));
            QCOMPARE(requests.first().at(1).toMap().value("level").toInt(), 6);
        } else {
            QCOMPARE(results.text("PrimaryButton"), QString("Try Again"));
            QVERIFY(!results.fix.part("NewBestRow")->isVisible());
        }
    }

    void no_unlock_offer_data()
    {
        QTest::addColumn<QVariantMap>("save");
        QTest::addColumn<QVariantMap>("record");
        // Level 11 lies behind the expert door, which opens by stars and not by an ad; nine stars
        // are far from the 20 it needs.
        QTest::newRow("failed level 10") << ladder(10, "111111111") << level_round(10, 0, {});
        // Level 20 is the last one, so there is no level left to unlock.
        QTest::newRow("failed level 20") << ladder(20, "1111111111111111111") << level_round(20, 0, {});
        // Seven levels are open, so level 6 can be played already.
        QTest::newRow("failed level whose next is open") << ladder(7, "111111") << level_round(5, 0, {});
        QTest::newRow("passed level") << ladder(6, "1111") << level_round(5, 1, {});
    }

    void no_unlock_offer()
    {
        QFETCH(QVariantMap, save);
        QFETCH(QVariantMap, record);
        Results results(with_ads());
        QVERIFY(results.ads_ready());
        results.given(save);
        QVERIFY(results.open("fast_tap", record));
        QCOMPARE(results.text("UnlockButton"), QString("-"));
        // Whatever the ad service reports later.
        emit results.fix.ads->rewarded_availability_changed(true);
        // The offer must not appear when the button lock ends either.
        results.fix.advance_timers(LOCK_MS);
        QCOMPARE(results.text("UnlockButton"), QString("-"));
    }

    void unlock_offer_follows_the_ad_service()
    {
        Results results(with_ads());
        results.given(ladder(5, "1111"));
        QVERIFY(results.open("fast_tap", level_round(5, 0, {})));
        // No ad loaded yet: no offer, until one arrives.
        QCOMPARE(results.text("UnlockButton"), QString("-"));
        // Here the grace period passes with the screen already open, so the offer has to arrive on
        // a running screen.
        QVERIFY(results.ads_ready());
        QVERIFY(results.fix.phone_answers_until([&] { return results.text("UnlockButton") != "-"; }));
        emit results.fix.ads->rewarded_availability_changed(false);
        // Checked with no waiting in between: the offer goes as soon as the service says that the
        // ad is no longer available.
        QCOMPARE(results.text("UnlockButton"), QString("-"));
    }

    void share_that_ends_on_the_clipboard_shows_the_copied_message()
    {
        Results results;
        results.fix.share_sheet.script() = {true, true};
        QVERIFY(results.open("fast_tap", classic({})));
        results.fix.advance_timers(LOCK_MS);
        QVERIFY(results.fix.click("ShareButton"));
        // The caption changes within the click itself, so the player sees at once that the share
        // has begun.
        QCOMPARE(results.text("ShareButton"), QString("Preparing…"));
        QVERIFY(!results.enabled("ShareButton"));
        // A share under way blocks only its own button; leaving stays possible.
        QVERIFY(results.enabled("HomeButton"));
        QCOMPARE(results.text("ShareStatus"), QString("-"));
        // Waits in real time for up to five seconds; the test's clock is not moved meanwhile.
        QVERIFY(QTest::qWaitFor([&] { return !results.fix.screen_as<ResultsScreen>()->actions()->is_sharing(); }, 5000));
        QCOMPARE(results.text("ShareButton"), QString("Share Challenge"));
        QVERIFY(results.enabled("ShareButton"));
        QCOMPARE(results.text("ShareStatus"), zk::ResultsActions::COPIED_MESSAGE);
        QCOMPARE(results.fix.share_sheet.copies().size(), 1);
        // One tap is counted as one share, also when it ends on the clipboard.
        QCOMPARE(results.fix.save->get_value(zk::save_key::SHARES).toInt(), 1);
    }

    void share_that_reaches_the_sheet_shows_nothing_more()
    {
        Results results;
        QVERIFY(results.open("fast_tap", classic({})));
        results.fix.advance_timers(LOCK_MS);
        QVERIFY(results.fix.click("ShareButton"));
        QVERIFY(QTest::qWaitFor([&] { return !results.fix.screen_as<ResultsScreen>()->actions()->is_sharing(); }, 5000));
        QCOMPARE(results.text("ShareStatus"), QString("-"));
        // The sheet was offered the share once; no status line is added below the buttons.
        QCOMPARE(results.fix.share_sheet.offers().size(), 1);
    }

    // A share that completes while an unlock ad shows leaves the button off until the ad closes,
    // and gives it back then.
    void share_completing_during_the_unlock_ad()
    {
        Results results(with_ads());
        QVERIFY(results.ads_ready());
        results.given(ladder(5, "1111"));
        QVERIFY(results.open("fast_tap", level_round(5, 0, {})));
        results.fix.advance_timers(LOCK_MS);
        auto *screen = results.fix.screen_as<ResultsScreen>();
        results.sdk().answers().set_holding(true);
        // The share has to be started first, because the running ad turns its button off.
        QVERIFY(results.fix.click("ShareButton"));
        QVERIFY(results.fix.click("UnlockButton"));
        QVERIFY(QTest::qWaitFor([&] { return !screen->actions()->is_sharing(); }, 5000));
        // Two conditions hold this button back. The share is over and the caption is back to
        // normal, but the ad still keeps it off.
        QVERIFY(!results.enabled("ShareButton"));
        QCOMPARE(results.text("ShareButton"), QString("Share Challenge"));
        // Holding is switched off before the release, so an answer that follows from the released
        // ones is not caught again.
        results.sdk().answers().set_holding(false);
        results.sdk().answers().release_all();
        QVERIFY(results.fix.phone_answers_until([&] { return !screen->actions()->is_watching_ad(); }));
        QVERIFY(results.enabled("ShareButton"));
    }

    void share_completing_after_the_screen_left_touches_nothing()
    {
        Results results;
        QVERIFY(results.open("fast_tap", classic({})));
        results.fix.advance_timers(LOCK_MS);
        QVERIFY(results.fix.click("ShareButton"));
        QVERIFY(results.fix.click("PrimaryButton"));
        // Runs the queued events, so that the results screen is gone before the share completes.
        QTest::qWait(0);
        QVERIFY(!results.fix.screen_as<ResultsScreen>());
        // The count reaches the store although the screen that started the share no longer exists.
        QVERIFY(QTest::qWaitFor([&] { return results.fix.save->get_value(zk::save_key::SHARES).toInt() == 1; }, 5000));
    }

    void late_reward_after_the_screen_left_still_opens_the_level()
    {
        Results results(with_ads());
        results.sdk().script().reward = SimulatedAdSdk::RewardReport::AfterClose;
        QVERIFY(results.ads_ready());
        results.given(ladder(5, "1111"));
        QVERIFY(results.open("fast_tap", level_round(5, 0, {})));
        results.fix.advance_timers(LOCK_MS);
        results.sdk().answers().set_holding(true);
        QVERIFY(results.fix.click("UnlockButton"));
        // Both answers are held: the close at index 0 and the reward behind it, as the AfterClose
        // script orders them.
        QCOMPARE(results.sdk().answers().held_count(), 2);
        results.sdk().answers().release(0); // the close
        // The close alone ends the watching state, which gives the buttons back while the reward
        // is still held.
        QVERIFY(results.fix.phone_answers_until([&] { return !results.fix.screen_as<ResultsScreen>()->actions()->is_watching_ad(); }));
        QVERIFY(results.fix.click("PrimaryButton"));
        QTest::qWait(0);
        QVERIFY(!results.fix.screen_as<ResultsScreen>());
        results.sdk().answers().release_all(); // the reward, to a screen that is gone
        // The level is opened in the store, so the reward is not lost with the screen that asked
        // for it.
        QVERIFY(results.fix.phone_answers_until([&] { return results.fix.save->is_level_unlocked("fast_tap", 6); }));
    }

    // Once the last piece has landed the screen draws nothing more: no frame while nothing moves.
    void comes_to_rest_once_the_confetti_has_landed()
    {
        Results results;
        QVERIFY(results.open("fast_tap", classic({{"is_new_best", true}})));
        QVERIFY(results.confetti_thrown());
        results.fix.advance_timers(LOCK_MS);
        results.fix.step_frames(60);
        QVERIFY(results.fix.part(QStringLiteral("Confetti")));
        // The time from the first piece thrown to the last one landed: the burst plus one full
        // fall, in milliseconds.
        const int fallen_ms = int((zk::ConfettiPlan::BURST_SECONDS + zk::ConfettiPlan::FALL_SECONDS) * 1000);
        results.fix.advance_timers(fallen_ms);
        // Objects given to deleteLater() go only when this event is handled. Sending it here makes
        // sure that the confetti has really been destroyed before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!results.fix.part(QStringLiteral("Confetti")));
        // The frame that shows the confetti gone.
        QTest::qWait(100);

        // Set up after the last needed frame. Any swap in the next 300 ms of real time would mean
        // that something keeps the window drawing.
        QSignalSpy frames(&results.fix.window, &QQuickWindow::frameSwapped);
        QTest::qWait(300);
        QCOMPARE(frames.count(), 0);
    }

    // The buttons stand where they stood on the last screen of the same variant, however many
    // lines the round fills above them, and a share status below takes none of their places.
    void buttons_stay_at_their_places_data()
    {
        QTest::addColumn<QVariantMap>("save");
        QTest::addColumn<QVariantMap>("few_lines");
        QTest::addColumn<QVariantMap>("many_lines");
        // Fills every optional line at once; classic() and level_round() lay it over their own
        // defaults, so the short and the long record of a row are the same kind of round.
        const QVariantMap many{{"detail_text", "2 decoy hits (-4)"}, {"note", "A note on the round."},
                               {"xp_gained", 40}, {"player_level", 2}, {"new_badges", QStringList{"first_round", "tap_50"}},
                               {"is_new_best", true}, {"previous_best_text", "25 taps"}};
        QTest::newRow("classic") << QVariantMap{} << classic({{"badge", ""}, {"xp_gained", 0}}) << classic(many);
        QTest::newRow("level passed with a next level")
            << ladder(4, "002") << level_round(3, 2, {{"star_hint", ""}, {"xp_gained", 0}})
            << level_round(3, 2, many);
        QTest::newRow("failed level") << ladder(5) << level_round(5, 0, {{"star_hint", ""}, {"xp_gained", 0}})
                                      << level_round(5, 0, many);
    }

    void buttons_stay_at_their_places()
    {
        QFETCH(QVariantMap, save);
        QFETCH(QVariantMap, few_lines);
        QFETCH(QVariantMap, many_lines);
        // Kept outside the loop: the first record sets the reference and the second has to match
        // it, although each is shown in a fresh app.
        QList<QPointF> places;
        for (const QVariantMap &record : {few_lines, many_lines}) {
            Results results;
            results.given(save);
            results.fix.share_sheet.script() = {true, true};
            QVERIFY(results.open("fast_tap", record));
            if (places.isEmpty())
                places = results.button_places();
            QCOMPARE(results.button_places(), places);

            results.fix.advance_timers(LOCK_MS);
            QVERIFY(results.fix.click("ShareButton"));
            QVERIFY(QTest::qWaitFor([&] { return results.text("ShareStatus") != "-"; }, 5000));
            // The layout has to catch up with the new status line before the places are read
            // again.
            results.fix.polish();
            QCOMPARE(results.button_places(), places);
        }
    }

    void confetti_settings()
    {
        Results results;
        QVERIFY(results.open("fast_tap", classic({{"is_new_best", true}})));
        const QList<QQuickItem *> bursts = results.bursts();
        QCOMPARE(bursts.size(), 6);
        QStringList groups;
        QList<int> shares;
        for (QQuickItem *burst : bursts) {
            // A band as wide as the screen, 20 high, centred 40 above the top edge.
            QCOMPARE(burst->width(), results.fix.screen()->width());
            QCOMPARE(burst->height(), 20.0);
            QCOMPARE(burst->x(), 0.0);
            // The band runs from -50 to -30, so the pieces start out of sight above the window.
            QCOMPARE(burst->y() + burst->height() / 2, -40.0);
            QVERIFY(burst->property("enabled").toBool());
            groups << burst->property("group").toString();
            shares << burst->property("maximumEmitted").toInt();
        }
        QCOMPARE(groups, (QStringList{"piece0", "piece1", "piece2", "piece3", "piece4", "piece5"}));
        // Equal shares: no colour more likely than another.
        QCOMPARE(shares, (QList<int>{27, 27, 27, 27, 26, 26}));
        QCOMPARE(zk::ConfettiPlan::colors(),
                 (QVariantList{zk::UiTokens::CYAN, zk::UiTokens::PINK, zk::UiTokens::YELLOW, zk::UiTokens::GREEN,
                               zk::UiTokens::PURPLE, zk::UiTokens::ORANGE}));
        // Each group is painted in its colour.
        for (int i = 0; i < 6; ++i) {
            QQuickItem *painter = nullptr;
            for (QQuickItem *child : results.fix.part(QStringLiteral("Confetti"))->childItems()) {
                // The painter must serve this group and no other; one that painted several groups
                // would mix the colours.
                if (child->inherits("QQuickItemParticle")
                    && child->property("groups").toStringList() == QStringList{QStringLiteral("piece%1").arg(i)})
                    painter = child;
            }
            QVERIFY2(painter, qPrintable(QString::number(i)));
        }
        // The burst ends; the pieces already thrown fall on.
        results.fix.advance_timers(1000);
        // confetti_thrown() is false both when the emitters are switched off and when they are
        // gone, so this holds for either way of ending the burst.
        QVERIFY(!results.confetti_thrown());
    }
};

QTEST_MAIN(TestResultsScreen)
#include "test_results_screen.moc"
