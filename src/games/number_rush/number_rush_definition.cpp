/*
 * Describes Number Rush to the rest of the program as data: its texts, its records, its ladder of
 * levels and its badge. Texts that depend on a result or a level are handed over as function
 * pointers and worked out when asked for. Each level is a small config record, and the same keys
 * drive both the instruction written here and the round on the board. A key left out of a level
 * falls back to its default, so a level names just what sets it apart.
 */
#include "core/game_definition.h"
#include "core/level_config_record.h"
#include "core/record.h"
#include "core/round_result.h"

namespace zk {

namespace {

// Expects the values in the order of game.bests, points first and milliseconds second, and needs
// both to be there. {812, 14560} reads "812 pts · 14.56 s".
QString best_text(const QList<qint64> &best)
{
    return QStringLiteral("%1 pts \u00b7 %2 s").arg(best.at(0)).arg(double(best.at(1)) / 1000.0, 0, 'f', 2);
}

QString share_line(const QString &value, const QVariantMap &result)
{
    const qint64 time_ms = record::get_int(result, round_key::TIME_MS);
    // Both values go into one arg() call, which fills the places in a single pass, so a percent
    // sign and digit inside value would not be taken for a place. 14560 ms becomes "14.56".
    return QStringLiteral("I scored %1 in Number Rush (1 to 20 in %2 s).")
        .arg(value, QString::asprintf("%.2f", double(time_ms) / 1000.0));
}

QString level_instruction(const QVariantMap &config)
{
    const int tiles = int(record::get_int(config, config_key::TILES, 20));
    const bool letters = record::get_bool(config, config_key::LETTERS);
    // Letters win over the even-only rule, so a level with both set is worded as plain letters.
    const bool even = record::get_bool(config, config_key::ONLY_EVEN) && !letters;
    const int first = even ? 2 : 1;
    // The last even number at or below the tile count: 25 tiles end at 24, and 20 end at 20.
    const int last = even ? tiles - tiles % 2 : tiles;
    // Counts on from A, so 1 is A, 16 is P and 25 is Y. Letter levels have to stay within 26
    // tiles, or the labels run past Z.
    const auto label = [letters](int n) { return letters ? QString(QChar(u'A' + n - 1)) : QString::number(n); };
    const QString what = letters ? QStringLiteral("letters") : even ? QStringLiteral("even numbers") : QStringLiteral("numbers");
    // Only the wording turns round in a countdown, with first and last kept as they are: 20 letter
    // tiles give "from T down to A".
    const QString order = record::get_bool(config, config_key::COUNTDOWN)
                              ? QStringLiteral("from %1 down to %2").arg(label(last), label(first))
                              : QStringLiteral("from %1 to %2").arg(label(first), label(last));
    return QStringLiteral("Tap the %1 %2 in order. Wrong taps cost points, so stay sharp.").arg(what, order);
}

// The order of the rows is the order of play, and the captions count on it: "Level 10" stands in
// the tenth row, and "NEW" marks the row where an option or size first appears. In each row the
// three leading numbers rise.
QVariantList levels()
{
    // The captions are written by hand and repeat the config beside them, such as "A to P" for 16
    // letter tiles. A changed tile count or option needs its caption changed with it.
    return {
        ladder_level(700, 820, 880, {{config_key::TILES, 12}}, "Tap 1 to 12."),
        ladder_level(650, 780, 850, {{config_key::TILES, 16}}, "Tap 1 to 16."),
        ladder_level(600, 720, 800, {{config_key::TILES, 20}}, "Tap 1 to 20."),
        ladder_level(620, 740, 810, {{config_key::TILES, 20}}, "1 to 20 again, faster this time."),
        ladder_level(520, 660, 740, {{config_key::TILES, 25}}, "NEW: 25 tiles."),
        ladder_level(560, 700, 790, {{config_key::TILES, 20}, {config_key::COUNTDOWN, true}}, "NEW: count DOWN from 20 to 1."),
        ladder_level(450, 620, 740, {{config_key::TILES, 16}, {config_key::SHUFFLE, true}}, "NEW: tiles reshuffle after every correct tap!"),
        ladder_level(480, 640, 730, {{config_key::TILES, 25}, {config_key::COUNTDOWN, true}}, "Count down from 25."),
        ladder_level(400, 580, 700, {{config_key::TILES, 20}, {config_key::SHUFFLE, true}}, "20 tiles that reshuffle."),
        ladder_level(380, 560, 680, {{config_key::TILES, 20}, {config_key::COUNTDOWN, true}, {config_key::SHUFFLE, true}},
                     "Level 10: count down AND reshuffle."),
        ladder_level(450, 600, 680, {{config_key::TILES, 30}}, "EXPERT: 30 tiles."),
        ladder_level(600, 740, 820, {{config_key::TILES, 16}, {config_key::LETTERS, true}}, "NEW: letters! Tap A to P in alphabet order."),
        ladder_level(650, 770, 840, {{config_key::TILES, 20}, {config_key::ONLY_EVEN, true}},
                     QString::fromUtf8("NEW: even numbers only: 2, 4, 6\u2026 Odd tiles are traps!")),
        ladder_level(520, 680, 770, {{config_key::TILES, 20}, {config_key::KEEP_DONE, true}},
                     "NEW: tapped tiles stay lit. Remember where you've been."),
        ladder_level(520, 680, 770, {{config_key::TILES, 20}, {config_key::LETTERS, true}, {config_key::COUNTDOWN, true}},
                     "T to A, backwards through the alphabet."),
        ladder_level(350, 500, 600, {{config_key::TILES, 36}}, "36 tiles. Deep breath."),
        ladder_level(500, 660, 760, {{config_key::TILES, 20}, {config_key::MIRROR, true}}, "NEW: the digits are mirrored."),
        ladder_level(450, 620, 720, {{config_key::TILES, 30}, {config_key::ONLY_EVEN, true}, {config_key::SHUFFLE, true}},
                     "Even numbers up to 30, reshuffling as you go."),
        ladder_level(300, 480, 620, {{config_key::TILES, 25}, {config_key::LETTERS, true}, {config_key::SHUFFLE, true}},
                     "A to Y on tiles that reshuffle."),
        ladder_level(250, 430, 580, {{config_key::TILES, 30}, {config_key::COUNTDOWN, true}, {config_key::SHUFFLE, true}, {config_key::KEEP_DONE, true}},
                     "FINAL: 30 down to 1, reshuffling, tapped tiles stay lit. Legend tier."),
    };
}

} // namespace

GameDefinition number_rush_definition()
{
    using Rank = BestField::Rank;
    GameDefinition game;
    game.id = QStringLiteral("number_rush");
    game.title = QStringLiteral("Number Rush");
    game.tagline = QStringLiteral("Tap 1 to 20 in order, fast.");
    game.instruction =
        QStringLiteral("Tap the numbers from 1 to 20 in order. Wrong taps cost points, so stay sharp.");
    // Builds the text from a level's own config, where the fixed instruction above speaks of 1 to
    // 20.
    game.level_instruction = &level_instruction;
    game.accent = QStringLiteral("#FF7A00");
    game.unit = QStringLiteral("pts");
    game.unit_one = QStringLiteral("pt");
    // More points win; equal points go to the faster round.
    game.bests = {
        {"number_rush_best_score", round_key::SCORE, 1000, Rank::HIGHER_WINS},
        {"number_rush_best_time_ms", round_key::TIME_MS, 3'600'000, Rank::LOWER_WINS, true},
        {"number_rush_best_mistakes", round_key::MISTAKES, 9999, Rank::CARRIED},
    };
    // Reads the bests by position, so reordering the list above would swap points and time in this
    // text.
    game.best_text = &best_text;
    game.levels = levels();
    game.target_format = QStringLiteral("%1 pts");
    game.hint = {QStringLiteral("%1 more point"), QStringLiteral("%1 more points"), {}};
    game.share_line = &share_line;
    // The 800 stands both in the badge's description and as its number, and the two have to change
    // together.
    game.score_badges = {{"rush_800", "Number Ninja", "Score 800+ in Number Rush.", 800}};
    return game;
}

} // namespace zk
