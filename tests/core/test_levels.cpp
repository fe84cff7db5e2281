/*
 * Checks the level tables behind Levels and the star counts and texts worked out from them. One
 * test walks the whole ladder of the three games for structural slips; the others compare picked
 * rows, edge scores and numbers outside the ladder with expected values written out here. Level
 * numbers start at 1, and 0 is classic free play, which has an instruction but no row. The game id
 * sets the direction of scoring: more is better in fast_tap and number_rush, while reaction_test
 * counts milliseconds, so less is better.
 */
#include "core/game_record.h"
#include "core/game_registry.h"
#include "core/levels.h"
#include "core/record.h"

#include <QTest>

using zk::Levels;

namespace {

// The level config keys each board reads, with the kind the table must store.
const QMap<QString, QMap<QString, QMetaType::Type>> CONFIG_KINDS{
    {"fast_tap",
     {{"move_speed", QMetaType::Double},
      {"shrink_to", QMetaType::Double},
      {"decoys", QMetaType::Bool},
      {"decoy_fast", QMetaType::Bool},
      {"jump_every", QMetaType::Int},
      {"alternate", QMetaType::Bool}}},
    {"reaction_test",
     {{"attempts", QMetaType::Int},
      {"fake_flash", QMetaType::Bool},
      {"fake_count", QMetaType::Int},
      {"long_wait", QMetaType::Bool},
      {"random_spot", QMetaType::Bool},
      {"spot_scale", QMetaType::Double},
      {"go_color", QMetaType::QString}}},
    {"number_rush",
     {{"tiles", QMetaType::Int},
      {"countdown", QMetaType::Bool},
      {"shuffle", QMetaType::Bool},
      {"only_even", QMetaType::Bool},
      {"letters", QMetaType::Bool},
      {"keep_done", QMetaType::Bool},
      {"mirror", QMetaType::Bool}}},
};

} // namespace

// No state is kept between tests: they ask the static functions of Levels afresh, so rows can be
// added or reordered without touching the others.
class TestLevels : public QObject
{
    Q_OBJECT

private slots:
    void every_ladder_is_well_formed_data()
    {
        QTest::addColumn<QString>("game");
        QTest::newRow("fast tap") << "fast_tap";
        QTest::newRow("reaction test") << "reaction_test";
        QTest::newRow("number rush") << "number_rush";
    }

    // Catches transcription slips: a target out of order, a misspelt config key, a whole
    // number stored where a board reads a real, a twist line on a plain level or missing on a twisted one.
    void every_ladder_is_well_formed()
    {
        QFETCH(QString, game);
        const QVariantList levels = Levels::for_game(game);
        QCOMPARE(levels.size(), Levels::COUNT);
        const bool lower = Levels::lower_is_better(game);
        for (int number = 1; number <= Levels::COUNT; ++number) {
            const QVariantMap level = Levels::get_level(game, number);
            const QVariantList stars = level.value("stars").toList();
            QCOMPARE(stars.size(), 3);
            for (int i = 1; i < 3; ++i) {
                const int easier = stars[i - 1].toInt();
                const int harder = stars[i].toInt();
                // The comparison is strict, so two equal targets fail in either direction. Fast
                // tap's 35, 48, 60 must rise, and the reaction test's 380, 290, 225 must fall.
                QVERIFY2(lower ? harder < easier : harder > easier, qPrintable(QString("level %1").arg(number)));
            }
            const QVariantMap config = Levels::config(game, number);
            for (auto it = config.cbegin(); it != config.cend(); ++it) {
                // Checked before the lookup below, because operator[] on a const QMap returns a
                // default value for a missing key and the failure would then speak of a wrong kind
                // instead of naming the misspelt key.
                QVERIFY2(CONFIG_KINDS[game].contains(it.key()), qPrintable(it.key()));
                QCOMPARE(it->typeId(), int(CONFIG_KINDS[game][it.key()]));
            }
            const QString twist = level.value("twist").toString();
            // Both are empty on a plain level and both are filled on a twisted one; a mismatch
            // either way fails.
            QCOMPARE(twist.isEmpty(), config.isEmpty());
        }
    }

    void rows_hold_their_values_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("number");
        QTest::addColumn<QVariantList>("stars");
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<QString>("twist");
        // A plain level still has a row with targets; just its config and twist are empty.
        QTest::newRow("fast tap 1 is plain") << "fast_tap" << 1 << QVariantList{35, 48, 60} << QVariantMap{} << "";
        QTest::newRow("fast tap 5 drifts")
            << "fast_tap" << 5 << QVariantList{36, 48, 60} << QVariantMap{{"move_speed", 160.0}}
            << "NEW: the target moves! Follow it.";
        QTest::newRow("fast tap 20")
            << "fast_tap" << 20 << QVariantList{30, 42, 54}
            << QVariantMap{{"alternate", true}, {"jump_every", 5}, {"decoys", true}, {"decoy_fast", true}}
            << "FINAL: swapping targets that teleport, with quick decoys. Legend tier.";
        QTest::newRow("reaction 14 pink")
            << "reaction_test" << 14 << QVariantList{380, 290, 225}
            << QVariantMap{{"go_color", "pink"}, {"fake_flash", true}}
            << "NEW: tap on PINK, not green. Green is the fake now!";
        QTest::newRow("reaction 19")
            << "reaction_test" << 19 << QVariantList{480, 380, 300}
            << QVariantMap{{"random_spot", true}, {"spot_scale", 0.6}, {"fake_flash", true}, {"fake_count", 2},
                           {"attempts", 3}}
            << "Small spots, double fakes, three times.";
        // The ellipsis is the single character U+2026, so three dots in the table would not match.
        QTest::newRow("number rush 13 has the ellipsis character")
            << "number_rush" << 13 << QVariantList{650, 770, 840}
            << QVariantMap{{"tiles", 20}, {"only_even", true}}
            << QString::fromUtf8("NEW: even numbers only: 2, 4, 6\u2026 Odd tiles are traps!");
        QTest::newRow("number rush 20")
            << "number_rush" << 20 << QVariantList{250, 430, 580}
            << QVariantMap{{"tiles", 30}, {"countdown", true}, {"shuffle", true}, {"keep_done", true}}
            << "FINAL: 30 down to 1, reshuffling, tapped tiles stay lit. Legend tier.";
    }

    void rows_hold_their_values()
    {
        QFETCH(QString, game);
        QFETCH(int, number);
        QFETCH(QVariantList, stars);
        QFETCH(QVariantMap, config);
        QFETCH(QString, twist);
        const QVariantMap level = Levels::get_level(game, number);
        QCOMPARE(level.value("stars").toList(), stars);
        // The maps compare through QVariant's ==, which takes an Int 160 and a Double 160.0 as
        // equal. A wrong kind is caught by every_ladder_is_well_formed(), not here.
        QCOMPARE(Levels::config(game, number), config);
        QCOMPARE(level.value("twist").toString(), twist);
    }

    void no_row_outside_the_ladder_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("number");
        // Level 0 can be played but has no targets, so it must look the same here as a number past
        // the end.
        QTest::newRow("classic free play") << "fast_tap" << 0;
        QTest::newRow("past the last level") << "number_rush" << 21;
        QTest::newRow("negative") << "reaction_test" << -1;
        QTest::newRow("leaderboard name") << "stars" << 1;
        QTest::newRow("empty id") << "" << 1;
    }

    void no_row_outside_the_ladder()
    {
        QFETCH(QString, game);
        QFETCH(int, number);
        QVERIFY(Levels::get_level(game, number).isEmpty());
        QVERIFY(Levels::config(game, number).isEmpty());
        // 500 is a score that would earn stars if a row were found by mistake: in fast tap it is
        // far above the 60 taps that give three on level 1. A 0 therefore shows that no row was
        // used.
        QCOMPARE(Levels::stars_for(game, number, 500), 0);
        QCOMPARE(Levels::next_star_hint(game, number, 500), QString());
        QCOMPARE(Levels::for_game("stars").size(), 0);
    }

    // The intro's description says what this level asks where a twist changes it.
    void instruction_follows_the_twist_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("starts");
        QTest::newRow("classic number rush") << "number_rush" << 0 << "Tap the numbers from 1 to 20 in order.";
        QTest::newRow("12 tiles") << "number_rush" << 1 << "Tap the numbers from 1 to 12 in order.";
        QTest::newRow("counting down") << "number_rush" << 6 << "Tap the numbers from 20 down to 1 in order.";
        // The last letter follows from the number of tiles: P is the 16th letter, and T in the row
        // for level 15 is the 20th.
        QTest::newRow("letters") << "number_rush" << 12 << "Tap the letters from A to P in order.";
        // Level 13 has 20 tiles, so the text names 20 as the end although just the ten even ones
        // are to be tapped.
        QTest::newRow("even numbers") << "number_rush" << 13 << "Tap the even numbers from 2 to 20 in order.";
        QTest::newRow("letters backwards") << "number_rush" << 15 << "Tap the letters from T down to A in order.";
        QTest::newRow("36 tiles") << "number_rush" << 16 << "Tap the numbers from 1 to 36 in order.";
        QTest::newRow("classic reaction") << "reaction_test" << 0 << "Wait for the screen to turn green, then tap";
        QTest::newRow("green spot") << "reaction_test" << 7 << "Wait for a green spot to appear, then tap it";
        QTest::newRow("pink") << "reaction_test" << 14 << "Wait for the screen to turn pink, then tap";
        QTest::newRow("pink spot") << "reaction_test" << 17 << "Wait for a pink spot to appear, then tap it";
        // The expected text is read from the game's record, so a change of wording there needs no
        // change here.
        QTest::newRow("fast tap keeps its one text")
            << "fast_tap" << 8 << zk::record::get_text(zk::GameRegistry::get_game("fast_tap"), zk::game_key::INSTRUCTION);
    }

    void instruction_follows_the_twist()
    {
        QFETCH(QString, game);
        QFETCH(int, number);
        QFETCH(QString, starts);
        const QString text = Levels::instruction(game, number);
        // Compares the beginning alone, which leaves the rest of the sentence free to change.
        QVERIFY2(text.startsWith(starts), qPrintable(text));
    }

    void stars_and_hint_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("hint");
        QTest::newRow("tap 20, far from the first star")
            << "fast_tap" << 1 << 20 << 0 << "15 more taps to pass Level 1.";
        // The first target is 35 and a quarter of it is 8.75. 27 taps are 8 short and count as
        // near; 26 taps are 9 short and don't.
        QTest::newRow("tap 27 is near: a quarter short") << "fast_tap" << 1 << 27 << 0 << "So close! 8 more taps to pass Level 1.";
        QTest::newRow("tap 26 is not") << "fast_tap" << 1 << 26 << 0 << "9 more taps to pass Level 1.";
        QTest::newRow("tap 34 misses by one") << "fast_tap" << 1 << 34 << 0 << "So close! 1 more tap to pass Level 1.";
        QTest::newRow("tap 35 meets the first") << "fast_tap" << 1 << 35 << 1 << "13 more taps for 2 stars.";
        // "So close!" goes with missing the pass mark, so being one tap short of the second star
        // gets the plain hint. The singular "tap" is checked here too.
        QTest::newRow("tap 47 one short of two") << "fast_tap" << 1 << 47 << 1 << "1 more tap for 2 stars.";
        QTest::newRow("tap 59") << "fast_tap" << 1 << 59 << 2 << "1 more tap for 3 stars.";
        QTest::newRow("tap 60 earns all") << "fast_tap" << 1 << 60 << 3 << "";
        QTest::newRow("tap 0 is no near miss") << "fast_tap" << 3 << 0 << 0 << "45 more taps to pass Level 3.";
        QTest::newRow("reaction 450") << "reaction_test" << 1 << 450 << 0
                                      << "So close! 50 ms faster to pass Level 1.";
        // A target is met when the score equals it: 401 ms misses 400 by one, and the 400 in the
        // next row earns the star.
        QTest::newRow("reaction 401 misses by 1 ms")
            << "reaction_test" << 1 << 401 << 0 << "So close! 1 ms faster to pass Level 1.";
        QTest::newRow("reaction 400 meets the first") << "reaction_test" << 1 << 400 << 1 << "100 ms faster for 2 stars.";
        QTest::newRow("reaction 320") << "reaction_test" << 1 << 320 << 1 << "20 ms faster for 2 stars.";
        QTest::newRow("reaction 231") << "reaction_test" << 1 << 231 << 2 << "1 ms faster for 3 stars.";
        QTest::newRow("reaction 230 earns all") << "reaction_test" << 1 << 230 << 3 << "";
        // Where less is better, 0 would beat each target and earn three stars. It stands for no
        // reaction at all, so it earns none and the hint asks for a valid one instead of giving a
        // distance.
        QTest::newRow("reaction 0 is no reaction, not three stars")
            << "reaction_test" << 1 << 0 << 0 << "A valid reaction to pass Level 1.";
        QTest::newRow("reaction 600 is far") << "reaction_test" << 1 << 600 << 0 << "200 ms faster to pass Level 1.";
        QTest::newRow("reaction negative counts as none")
            << "reaction_test" << 1 << -5 << 0 << "A valid reaction to pass Level 1.";
        // The second target is 820, so the hint counts a single point and drops the plural.
        QTest::newRow("rush 819") << "number_rush" << 1 << 819 << 1 << "1 more point for 2 stars.";
        // The lowest target on level 20 is 250, which shows that the hint takes its numbers and
        // its level name from the row asked for.
        QTest::newRow("rush 249 on the final level")
            << "number_rush" << 20 << 249 << 0 << "So close! 1 more point to pass Level 20.";
        QTest::newRow("rush 580 on the final level") << "number_rush" << 20 << 580 << 3 << "";
        QTest::newRow("rush 1000 past every target") << "number_rush" << 1 << 1000 << 3 << "";
    }

    void stars_and_hint()
    {
        QFETCH(QString, game);
        QFETCH(int, number);
        QFETCH(int, score);
        QFETCH(int, stars);
        QFETCH(QString, hint);
        // Both calls get the same score, so a row also ties the hint to the star count: it aims at
        // the next star, and with three stars it is empty.
        QCOMPARE(Levels::stars_for(game, number, score), stars);
        QCOMPARE(Levels::next_star_hint(game, number, score), hint);
    }

    void target_text_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fast tap") << "fast_tap" << 35 << "35 taps";
        QTest::newRow("reaction test") << "reaction_test" << 230 << "230 ms or faster";
        QTest::newRow("number rush") << "number_rush" << 880 << "880 pts";
        // An id that isn't a game has no unit, so the bare number comes back.
        QTest::newRow("no game") << "stars" << 7 << "7";
    }

    void target_text()
    {
        QFETCH(QString, game);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(Levels::target_text(game, value), text);
    }
};

QTEST_GUILESS_MAIN(TestLevels)
#include "test_levels.moc"
