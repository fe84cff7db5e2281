/*
 * Assembles the GameDefinition that describes Reaction Test: its texts, its best time, its badge
 * and its ladder of levels. The work is mostly data, and reaction_test_definition() gathers it by
 * calling levels() once and storing pointers to the text helpers, which are run later with a value
 * or a level's config. The level table and level_instruction() share the same config keys, so a
 * row's options also decide the sentence the player reads.
 */
#include "core/game_definition.h"
#include "core/level_config_record.h"
#include "core/record.h"
#include "core/round_result.h"
#include "games/reaction_test/reaction_round.h"

namespace zk {

namespace {

// Reads the first entry without checking, so the list must not be empty. A best of 243 gives "243
// ms".
QString best_text(const QList<qint64> &best)
{
    return QStringLiteral("%1 ms").arg(best.at(0));
}

// The value arrives as bare text and the unit is added here; the second argument is not used.
QString share_line(const QString &value, const QVariantMap &)
{
    return QStringLiteral("My reaction time in Reaction Test: %1 ms.").arg(value);
}

// Builds the sentence from two options, the go colour and whether the signal is a spot. With
// "pink" and RANDOM_SPOT set it reads "Wait for a pink spot to appear, then tap it as fast as you
// can. Tap too early and it doesn't count."
QString level_instruction(const QVariantMap &config)
{
    // The config value goes into the sentence as it stands, so a colour's key must also read well
    // as an English word. Rows without GO_COLOR are described as green.
    const QString colour = record::get_text(config, config_key::GO_COLOR, QStringLiteral("green"));
    const QString wait = record::get_bool(config, config_key::RANDOM_SPOT)
                             ? QStringLiteral("Wait for a %1 spot to appear, then tap it as fast as you can.").arg(colour)
                             : QStringLiteral("Wait for the screen to turn %1, then tap as fast as you can.").arg(colour);
    return wait + QStringLiteral(" Tap too early and it doesn't count.");
}

// The order of the rows is the order of the ladder, and some texts depend on it: the tenth row
// calls itself "Level 10", and the "NEW" texts introduce an option on its first use. Moving or
// inserting a row means checking these texts.
QVariantList levels()
{
    // The three leading numbers fall within every row, as 400, 300, 230 do, in line with a score
    // where lower wins. A row names just the options it changes, and its text has to agree with
    // them: "Best of 5" goes with ATTEMPTS 5.
    return {
        ladder_level(400, 300, 230),
        ladder_level(380, 290, 225),
        ladder_level(360, 280, 220),
        ladder_level(350, 270, 215),
        ladder_level(380, 290, 225, {{config_key::FAKE_FLASH, true}}, "NEW: a yellow fake flash may trick you. Only tap on green!"),
        ladder_level(370, 285, 225, {{config_key::ATTEMPTS, 3}}, "NEW: best of 3. Your score is the average of 3 reactions."),
        ladder_level(480, 380, 300, {{config_key::RANDOM_SPOT, true}}, "NEW: green appears as a spot somewhere. Tap the spot!"),
        ladder_level(360, 280, 220, {{config_key::FAKE_FLASH, true}, {config_key::ATTEMPTS, 3}}, "Fake flashes, 3 times in a row."),
        ladder_level(480, 380, 300, {{config_key::RANDOM_SPOT, true}, {config_key::FAKE_FLASH, true}}, "Random spot AND fake flashes."),
        ladder_level(340, 265, 210, {{config_key::FAKE_FLASH, true}, {config_key::ATTEMPTS, 3}},
                     "Level 10: 3 lightning reactions, no mistakes."),
        ladder_level(360, 280, 220, {{config_key::FAKE_FLASH, true}, {config_key::FAKE_COUNT, 2}},
                     "EXPERT: two fake flashes before the real one."),
        ladder_level(350, 275, 218, {{config_key::ATTEMPTS, 5}}, "Best of 5. Consistency is everything."),
        ladder_level(500, 400, 320, {{config_key::RANDOM_SPOT, true}, {config_key::SPOT_SCALE, 0.6}}, "NEW: a small spot. Look everywhere."),
        ladder_level(380, 290, 225, {{config_key::GO_COLOR, "pink"}, {config_key::FAKE_FLASH, true}},
                     "NEW: tap on PINK, not green. Green is the fake now!"),
        ladder_level(350, 270, 215, {{config_key::LONG_WAIT, true}, {config_key::FAKE_FLASH, true}},
                     "NEW: the wait can last up to 8 seconds. Patience."),
        ladder_level(470, 370, 295, {{config_key::RANDOM_SPOT, true}, {config_key::ATTEMPTS, 3}, {config_key::FAKE_FLASH, true}},
                     "Three spots, with fakes between them."),
        ladder_level(490, 390, 310, {{config_key::GO_COLOR, "pink"}, {config_key::RANDOM_SPOT, true}}, "Find the PINK spot."),
        ladder_level(340, 265, 212, {{config_key::ATTEMPTS, 5}, {config_key::FAKE_FLASH, true}, {config_key::FAKE_COUNT, 2}},
                     "Best of 5 with double fakes."),
        ladder_level(480, 380, 300,
                     {{config_key::RANDOM_SPOT, true}, {config_key::SPOT_SCALE, 0.6}, {config_key::FAKE_FLASH, true}, {config_key::FAKE_COUNT, 2}, {config_key::ATTEMPTS, 3}},
                     "Small spots, double fakes, three times."),
        ladder_level(470, 370, 295,
                     {{config_key::GO_COLOR, "pink"}, {config_key::RANDOM_SPOT, true}, {config_key::SPOT_SCALE, 0.6}, {config_key::ATTEMPTS, 3}, {config_key::FAKE_FLASH, true}},
                     "FINAL: three small PINK spots, with green fakes. Legend tier."),
    };
}

} // namespace

GameDefinition reaction_test_definition()
{
    GameDefinition game;
    game.id = QStringLiteral("reaction_test");
    game.title = QStringLiteral("Reaction Test");
    game.tagline = QStringLiteral("Wait for green, then tap!");
    // Fixed wording that names green; the text for a particular level, which may ask for pink or a
    // spot, comes from level_instruction().
    game.instruction = QStringLiteral(
        "Wait for the screen to turn green, then tap as fast as you can. Tap too early and it doesn't count.");
    game.level_instruction = &level_instruction;
    game.accent = QStringLiteral("#39FF14");
    game.unit = QStringLiteral("ms");
    game.counts_in = false;
    // A stored time faster than a human can react is a guess, not a best.
    game.bests = {{"reaction_best_ms", round_key::SCORE, 5000, BestField::Rank::LOWER_WINS, true,
                   ReactionRound::MIN_VALID_USEC / 1000}};
    game.best_text = &best_text;
    game.levels = levels();
    game.target_format = QStringLiteral("%1 ms or faster");
    game.hint = {QStringLiteral("%1 ms faster"), QStringLiteral("%1 ms faster"), QStringLiteral("A valid reaction")};
    game.share_line = &share_line;
    game.score_badges = {{"react_250", "Lightning", "React in under 250 ms.", 1, 250}};
    game.time_histogram = true;
    return game;
}

} // namespace zk
