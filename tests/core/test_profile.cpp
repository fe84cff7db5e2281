/*
 * Pins the arithmetic and text rules of zk::Profile: xp to level and back, xp paid per round,
 * titles, badges and nickname cleaning. Checks mostly come in pairs: a slot ending in _data fills
 * a table, then Qt Test runs the slot of the same name once per row, where QFETCH reads the
 * columns by name. The calls on Profile are static and the class holds no data of its own, so one
 * row does not lean on another. Many thresholds are tested from both sides, so shifting one by a
 * single point fails a row.
 */
#include "core/profile.h"

#include <QTest>

using zk::Profile;

class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    // The rows fit a curve on which level n begins at 50 * (n - 1)^2 xp: 50 for level 2, 200 for
    // level 3, 4050 for level 10. Progress is the share of the current level already covered, so
    // 9799 xp is (9799 - 8450) / (9800 - 8450) = 1349/1350 of level 14.
    void level_curve_data()
    {
        QTest::addColumn<qint64>("xp");
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("progress");
        QTest::newRow("no xp") << qint64(0) << 1 << 0.0;
        QTest::newRow("one short of level 2") << qint64(49) << 1 << 0.98;
        QTest::newRow("level 2 begins") << qint64(50) << 2 << 0.0;
        QTest::newRow("one short of level 3") << qint64(199) << 2 << 149.0 / 150.0;
        QTest::newRow("level 3 begins") << qint64(200) << 3 << 0.0;
        QTest::newRow("level 10 begins") << qint64(4050) << 10 << 0.0;
        QTest::newRow("one short of level 15") << qint64(9799) << 14 << 1349.0 / 1350.0;
        QTest::newRow("level 20 begins") << qint64(18050) << 20 << 0.0;
        QTest::newRow("negative counts as none") << qint64(-10) << 1 << 0.0;
        // Level 1415 begins at 50 * 1414^2 = 99,969,800, which leaves 30,200 of the 141,450 xp
        // between it and level 1416.
        QTest::newRow("store ceiling") << qint64(100'000'000) << 1415 << 30200.0 / 141450.0;
        // On the bare curve the largest 64-bit value would reach a level near 429 million, so the
        // expected 141422 means the result is capped. The -1.0 is a marker that makes level_curve
        // skip the exact progress check.
        QTest::newRow("far past any stored xp") << std::numeric_limits<qint64>::max() << 141422 << -1.0;
    }

    void level_curve()
    {
        QFETCH(qint64, xp);
        QFETCH(int, level);
        QFETCH(double, progress);
        QCOMPARE(Profile::level_for_xp(xp), level);
        // The std::max serves the row with -10 xp: it counts as level 1, which starts at 0 and so
        // above the raw value.
        QVERIFY(Profile::xp_for_level(level) <= std::max<qint64>(xp, 0));
        const double done = Profile::level_progress(xp);
        // Progress stays below 1 because a full bar would already be the start of the next level.
        QVERIFY(done >= 0.0 && done < 1.0);
        // QCOMPARE allows doubles a small relative tolerance, so fractions such as 149/150 need
        // not match to the last bit.
        if (progress >= 0.0)
            QCOMPARE(done, progress);
    }

    void xp_for_level_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("xp");
        QTest::newRow("level 1") << 1 << qint64(0);
        QTest::newRow("level 2 is the first target") << 2 << qint64(50);
        QTest::newRow("level 5") << 5 << qint64(800);
        QTest::newRow("level 15") << 15 << qint64(9800);
        // Put straight into the curve, level 0 would cost 50 * (-1)^2 = 50 xp, so levels below 1
        // need their own rule.
        QTest::newRow("below 1 is level 1") << 0 << qint64(0);
    }

    void xp_for_level()
    {
        QFETCH(int, level);
        QFETCH(qint64, xp);
        QCOMPARE(Profile::xp_for_level(level), xp);
    }

    // Level 0 means a classic round: 10 xp, plus 20 for a new best. A numbered level pays 10, plus
    // 10 per star, plus 20 if it opened the next one, so three stars on level 7 with an unlock
    // give 10 + 30 + 20 = 60.
    void xp_for_round_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("next_unlocked");
        QTest::addColumn<bool>("is_new_best");
        QTest::addColumn<int>("xp");
        QTest::newRow("classic") << 0 << 0 << false << false << 10;
        QTest::newRow("classic new best") << 0 << 0 << false << true << 30;
        QTest::newRow("classic ignores stars and unlocks") << 0 << 3 << true << false << 10;
        QTest::newRow("two stars, nothing opened") << 4 << 2 << false << false << 30;
        QTest::newRow("two stars, next opened") << 4 << 2 << true << false << 50;
        QTest::newRow("three stars, next opened") << 7 << 3 << true << false << 60;
        // The new best bonus belongs to classic rounds, so on a numbered level the flag changes
        // nothing and zero stars leave the base 10.
        QTest::newRow("failed level ignores a best") << 3 << 0 << false << true << 10;
    }

    void xp_for_round()
    {
        QFETCH(int, level);
        QFETCH(int, stars);
        QFETCH(bool, next_unlocked);
        QFETCH(bool, is_new_best);
        QFETCH(int, xp);
        QCOMPARE(Profile::xp_for_round(level, stars, next_unlocked, is_new_best), xp);
    }

    // Titles change at levels 3, 6, 10, 15 and 20, and the rows take the level on each side of
    // every change.
    void title_for_level_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::newRow("below 1") << 0 << "Rookie";
        QTest::newRow("2") << 2 << "Rookie";
        QTest::newRow("3") << 3 << "Challenger";
        QTest::newRow("5") << 5 << "Challenger";
        QTest::newRow("6") << 6 << "Pro";
        QTest::newRow("9") << 9 << "Pro";
        QTest::newRow("10") << 10 << "Champion";
        QTest::newRow("14") << 14 << "Champion";
        QTest::newRow("15") << 15 << "Master";
        QTest::newRow("19") << 19 << "Master";
        QTest::newRow("20") << 20 << "Legend";
        QTest::newRow("25") << 25 << "Legend";
    }

    void title_for_level()
    {
        QFETCH(int, level);
        QFETCH(QString, title);
        QCOMPARE(Profile::title_for_level(level), title);
    }

    void badge_catalogue()
    {
        QStringList ids;
        for (const QVariant &entry : Profile::BADGES) {
            const QVariantMap badge = entry.toMap();
            ids << badge.value("id").toString();
            QVERIFY(!badge.value("name").toString().isEmpty());
            QVERIFY(!badge.value("how").toString().isEmpty());
            // Looking an entry up by its id must give back the same map. Two differing entries
            // under one id would fail here, since a lookup has a single answer.
            QCOMPARE(Profile::badge(ids.last()), badge);
        }
        QCOMPARE(ids, Profile::badge_ids());
        // An unknown id answers with an empty map, which a caller can test with isEmpty().
        QVERIFY(Profile::badge("stars").isEmpty());
        QVERIFY(Profile::badge("").isEmpty());
    }

    // The tile must tell the player what the condition checks: a star on the last level.
    void final_level_badge_names_level_20()
    {
        const QVariantMap badge = Profile::badge("final_level");
        QCOMPARE(badge.value("name").toString(), QString("Final Boss"));
        QCOMPARE(badge.value("how").toString(), QString("Pass Level 20 of any game."));
        // The round is left empty because this badge depends on the stored stats alone.
        QVERIFY(Profile::qualifying_badges({{"passed_final", true}}, {}).contains("final_level"));
    }

    void badge_condition_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariantMap>("stats");
        QTest::addColumn<QVariantMap>("round");
        QTest::addColumn<bool>("earned");
        // Spelling out the parameter types lets the rows pass bare braces for the two maps, and
        // the cast gives the id the QString type its column was declared with.
        auto row = [](const char *name, const char *id, QVariantMap stats, QVariantMap round, bool earned) {
            QTest::newRow(name) << QString(id) << stats << round << earned;
        };
        row("first_round meets", "first_round", {{"rounds", 1}}, {}, true);
        row("first_round misses", "first_round", {{"rounds", 0}}, {}, false);
        row("rounds_10 meets", "rounds_10", {{"rounds", 10}}, {}, true);
        row("rounds_10 misses", "rounds_10", {{"rounds", 9}}, {}, false);
        row("rounds_50 meets", "rounds_50", {{"rounds", 50}}, {}, true);
        row("rounds_50 misses", "rounds_50", {{"rounds", 49}}, {}, false);
        row("all_games meets", "all_games", {{"games_played", 3}}, {}, true);
        // The 40 rounds are a decoy: a large value in a neighbouring stat must not make up for the
        // missing third game. The misses for first_star, three_stars and final_level use the same
        // trick.
        row("all_games misses", "all_games", {{"games_played", 2}, {"rounds", 40}}, {}, false);
        row("first_star meets", "first_star", {{"total_stars", 1}}, {}, true);
        row("first_star misses", "first_star", {{"total_stars", 0}, {"rounds", 5}}, {}, false);
        row("three_stars meets", "three_stars", {{"best_level_stars", 3}}, {}, true);
        row("three_stars misses on many stars", "three_stars", {{"best_level_stars", 2}, {"total_stars", 40}}, {},
            false);
        row("stars_30 meets", "stars_30", {{"total_stars", 30}}, {}, true);
        row("stars_30 misses", "stars_30", {{"total_stars", 29}}, {}, false);
        row("final_level meets", "final_level", {{"passed_final", true}}, {}, true);
        row("final_level misses", "final_level", {{"passed_final", false}, {"total_stars", 60}}, {}, false);
        row("sharer meets", "sharer", {{"shares", 1}}, {}, true);
        row("sharer misses", "sharer", {{"shares", 0}}, {}, false);
        row("tap_50 meets", "tap_50", {}, {{"game_id", "fast_tap"}, {"score", 50}}, true);
        row("tap_50 misses", "tap_50", {}, {{"game_id", "fast_tap"}, {"score", 49}}, false);
        row("tap_50 needs the fast tap game", "tap_50", {}, {{"game_id", "number_rush"}, {"score", 900}}, false);
        // Here a lower score is better and the limit is strict, so 249 earns the badge and 250
        // does not.
        row("react_250 meets at 249", "react_250", {}, {{"game_id", "reaction_test"}, {"score", 249}}, true);
        row("react_250 misses at 250", "react_250", {}, {{"game_id", "reaction_test"}, {"score", 250}}, false);
        // A score of 0 means that no reaction was measured. It would pass a plain "below 250"
        // test, so it has to be ruled out separately.
        row("react_250 never for no reaction", "react_250", {}, {{"game_id", "reaction_test"}, {"score", 0}}, false);
        row("react_250 needs the reaction game", "react_250", {}, {{"game_id", "fast_tap"}, {"score", 100}}, false);
        row("rush_800 meets", "rush_800", {}, {{"game_id", "number_rush"}, {"score", 800}}, true);
        row("rush_800 misses", "rush_800", {}, {{"game_id", "number_rush"}, {"score", 799}}, false);
        // 999 is far above the 50 needed, but without a game_id the score belongs to no game.
        row("score badges never without a round", "tap_50", {{"rounds", 60}, {"shares", 2}}, {{"score", 999}}, false);
    }

    void badge_condition()
    {
        QFETCH(QString, id);
        QFETCH(QVariantMap, stats);
        QFETCH(QVariantMap, round);
        QFETCH(bool, earned);
        // This looks for one id instead of comparing the whole list, because the same stats may
        // earn more: 10 rounds meet first_round as well as rounds_10.
        QCOMPARE(Profile::qualifying_badges(stats, round).contains(id), earned);
    }

    void badges_come_in_evaluation_order()
    {
        const QVariantMap stats{{"rounds", 50},       {"games_played", 3},     {"total_stars", 30},
                                {"best_level_stars", 3}, {"passed_final", true}, {"shares", 1}};
        // List equality is sensitive to order, so this fixes the sequence too. tap_50 and
        // react_250 are absent because the round names number_rush as its game.
        const QStringList expected{"first_round", "rounds_10", "rounds_50", "all_games",  "first_star",
                                   "three_stars", "stars_30",  "final_level", "sharer", "rush_800"};
        QCOMPARE(Profile::qualifying_badges(stats, {{"game_id", "number_rush"}, {"score", 1000}}), expected);
        // Missing stats count as conditions not met, so two empty maps earn nothing.
        QCOMPARE(Profile::qualifying_badges({}, {}), QStringList());
    }

    void clean_nickname_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("plain") << "Ace" << "Ace";
        QTest::newRow("punctuation dropped, inner space kept") << "  Ace!! Pilot  " << "Ace Pilot";
        QTest::newRow("underscore and hyphen kept") << "a_b-c 9" << "a_b-c 9";
        // The literal is split because a hex escape takes in as many hex digits as follow: joined
        // up, \x01 would swallow the B of Bob.
        QTest::newRow("control characters at the ends") << "\t\x01" "Bob\n\x7f" << "Bob";
        QTest::newRow("only spaces") << "     " << "";
        QTest::newRow("accented letter dropped") << QString::fromUtf8("Zo\u00eb") << "Zo";
        QTest::newRow("cut at 16 kept characters") << "abcdefghijklmnopqrst" << "abcdefghijklmnop";
        // Unwanted characters go before the length is measured. Counting the four accented letters
        // first would leave only 12 of the 16 allowed characters.
        QTest::newRow("dropped characters do not count toward the limit")
            << QString::fromUtf8("\u00e9\u00e9\u00e9\u00e9abcdefghijklmnop\u00e9q") << "abcdefghijklmnop";
        // Each of these nine symbols takes two UTF-16 units in a QString, 18 in total, so counting
        // them would use up the limit before the name begins.
        QTest::newRow("characters beyond the basic plane do not count")
            << QString::fromUtf8("\U0001F680\U0001F680\U0001F680\U0001F680\U0001F680\U0001F680\U0001F680\U0001F680"
                                 "\U0001F680Rocket Pilot 2000x")
            << "Rocket Pilot 200";
        QTest::newRow("no-break spaces trimmed") << QString::fromUtf8("\u00a0Kid\u00a0") << "Kid";
        // The 16th kept character is the space, so trimming has to follow the cut and leaves 15
        // characters.
        QTest::newRow("space at the cut is trimmed") << "abcdefghijklmno pq" << "abcdefghijklmno";
        // Dropping the exclamation marks exposes a leading space, so trimming before the drop
        // alone would miss it.
        QTest::newRow("space left in front after dropping") << "!! Max" << "Max";
    }

    void clean_nickname()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(Profile::clean_nickname(text), cleaned);
    }
};

// Runs the slots under a QCoreApplication, with no need for a display. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestProfile)
#include "test_profile.moc"
