/*
 * Describes Fast Tap to the rest of the program as plain data: its texts, its best score, its
 * badge and its ladder of levels. Each level carries only the twists it uses, as a config record
 * that TapTarget::configure() reads, with defaults for absent keys. Two small functions, which
 * build the best-score text and the share line, are handed over as pointers.
 */
#include "core/game_definition.h"
#include "core/level_config_record.h"
#include "core/round_result.h"

namespace zk {

namespace {

// The list follows the order of game.bests, which has one entry here, so index 0 is the tap count.
// It must not be empty, as at() requires a valid index.
QString best_text(const QList<qint64> &best)
{
    return QStringLiteral("%1 taps").arg(best.at(0));
}

// The ten seconds are written out here and in the tagline and instruction, not taken from
// FastTapRound::DURATION_USEC, so a change of the duration has to reach these texts too.
QString share_line(const QString &value, const QVariantMap &)
{
    return QStringLiteral("I tapped %1 times in 10 seconds in Fast Tap.").arg(value);
}

// The order matters: the save file keeps stars by position, level 1 first, so inserting or moving
// a level would give its stars to another. The tenth entry also names its own number in its text.
QVariantList levels()
{
    // DECOY_FAST only changes the timing of decoys, so it does nothing without DECOYS. SHRINK_TO
    // is the share of the radius left at the end: with 0.45 the target is at 0.725 of its size at
    // half time. JUMP_EVERY goes by the score, not by the number of presses.
    return {
        ladder_level(35, 48, 60),
        ladder_level(40, 54, 68),
        ladder_level(45, 58, 72),
        ladder_level(50, 64, 78),
        ladder_level(36, 48, 60, {{config_key::MOVE_SPEED, 160.0}}, "NEW: the target moves! Follow it."),
        ladder_level(38, 50, 62, {{config_key::MOVE_SPEED, 260.0}}, "The target moves faster now."),
        ladder_level(40, 52, 64, {{config_key::SHRINK_TO, 0.45}}, "NEW: the target shrinks as time runs out."),
        ladder_level(36, 48, 60, {{config_key::MOVE_SPEED, 180.0}, {config_key::SHRINK_TO, 0.6}}, "Moving AND shrinking. Stay sharp!"),
        ladder_level(40, 54, 66, {{config_key::DECOYS, true}}, "NEW: red decoys pop up. Tapping one costs 2 taps!"),
        ladder_level(38, 50, 62, {{config_key::MOVE_SPEED, 200.0}, {config_key::DECOYS, true}}, "Level 10: a moving target AND decoys."),
        ladder_level(40, 52, 64, {{config_key::JUMP_EVERY, 6}}, "EXPERT: the target teleports every 6 taps. Find it fast!"),
        ladder_level(34, 46, 58, {{config_key::ALTERNATE, true}},
                     "NEW: two targets. Only the lit one counts, and it swaps after every tap."),
        ladder_level(38, 50, 62, {{config_key::SHRINK_TO, 0.3}}, "The target shrinks to a tiny dot. Precision time."),
        ladder_level(36, 48, 60, {{config_key::JUMP_EVERY, 4}, {config_key::DECOYS, true}}, "Teleporting every 4 taps, with decoys around."),
        ladder_level(30, 42, 54, {{config_key::ALTERNATE, true}, {config_key::MOVE_SPEED, 150.0}}, "Two targets, and both of them drift."),
        ladder_level(38, 50, 62, {{config_key::DECOYS, true}, {config_key::DECOY_FAST, true}, {config_key::SHRINK_TO, 0.5}},
                     "NEW: quick decoys that barely pause, on a shrinking target."),
        ladder_level(34, 46, 58, {{config_key::JUMP_EVERY, 3}, {config_key::SHRINK_TO, 0.5}}, "Teleports every 3 taps while shrinking."),
        ladder_level(32, 44, 56, {{config_key::ALTERNATE, true}, {config_key::DECOYS, true}}, "Two swapping targets AND decoys."),
        ladder_level(32, 44, 56, {{config_key::MOVE_SPEED, 320.0}, {config_key::SHRINK_TO, 0.5}, {config_key::DECOYS, true}},
                     "Fast, shrinking, and surrounded by decoys."),
        ladder_level(30, 42, 54, {{config_key::ALTERNATE, true}, {config_key::JUMP_EVERY, 5}, {config_key::DECOYS, true}, {config_key::DECOY_FAST, true}},
                     "FINAL: swapping targets that teleport, with quick decoys. Legend tier."),
    };
}

} // namespace

GameDefinition fast_tap_definition()
{
    GameDefinition game;
    // The same id that FastTapRound::result() writes as GAME_ID; the two must stay equal.
    game.id = QStringLiteral("fast_tap");
    game.title = QStringLiteral("Fast Tap");
    game.tagline = QStringLiteral("How many taps in 10 seconds?");
    game.instruction =
        QStringLiteral("Tap the big target as many times as you can before the 10-second timer runs out.");
    game.accent = QStringLiteral("#00E5FF");
    game.unit = QStringLiteral("taps");
    game.unit_one = QStringLiteral("tap");
    // Takes the SCORE entry of the round's result, which is the score after decoy penalties.
    game.bests = {{"fast_tap_best", round_key::SCORE, 999, BestField::Rank::HIGHER_WINS, true}};
    game.best_text = &best_text;
    game.levels = levels();
    game.target_format = QStringLiteral("%1 taps");
    game.hint = {QStringLiteral("%1 more tap"), QStringLiteral("%1 more taps"), {}};
    game.share_line = &share_line;
    game.score_badges = {{"tap_50", "Turbo Thumbs", "Score 50+ taps in Fast Tap.", 50}};
    return game;
}

} // namespace zk
