#include "core/game_definition.h"
#include "core/record.h"
#include "core/round_result.h"

namespace zk {

namespace {

QString best_text(const QList<qint64> &best)
{
    return QStringLiteral("%1 pts \u00b7 %2 s").arg(best.at(0)).arg(double(best.at(1)) / 1000.0, 0, 'f', 2);
}

QString share_line(const QString &value, const QVariantMap &result)
{
    const qint64 time_ms = record::get_int(result, round_key::TIME_MS);
    return QStringLiteral("I scored %1 in Number Rush (1 to 20 in %2 s).")
        .arg(value, QString::asprintf("%.2f", double(time_ms) / 1000.0));
}

QVariantList levels()
{
    return {
        ladder_level(700, 820, 880, {{"tiles", 12}}, "Tap 1 to 12."),
        ladder_level(650, 780, 850, {{"tiles", 16}}, "Tap 1 to 16."),
        ladder_level(600, 720, 800, {{"tiles", 20}}, "Tap 1 to 20."),
        ladder_level(620, 740, 810, {{"tiles", 20}}, "1 to 20 again, faster this time."),
        ladder_level(520, 660, 740, {{"tiles", 25}}, "NEW: 25 tiles."),
        ladder_level(560, 700, 790, {{"tiles", 20}, {"countdown", true}}, "NEW: count DOWN from 20 to 1."),
        ladder_level(450, 620, 740, {{"tiles", 16}, {"shuffle", true}}, "NEW: tiles reshuffle after every correct tap!"),
        ladder_level(480, 640, 730, {{"tiles", 25}, {"countdown", true}}, "Count down from 25."),
        ladder_level(400, 580, 700, {{"tiles", 20}, {"shuffle", true}}, "20 tiles that reshuffle."),
        ladder_level(380, 560, 680, {{"tiles", 20}, {"countdown", true}, {"shuffle", true}},
                     "Level 10: count down AND reshuffle."),
        ladder_level(450, 600, 680, {{"tiles", 30}}, "EXPERT: 30 tiles."),
        ladder_level(600, 740, 820, {{"tiles", 16}, {"letters", true}}, "NEW: letters! Tap A to P in alphabet order."),
        ladder_level(650, 770, 840, {{"tiles", 20}, {"only_even", true}},
                     QString::fromUtf8("NEW: even numbers only: 2, 4, 6\u2026 Odd tiles are traps!")),
        ladder_level(520, 680, 770, {{"tiles", 20}, {"keep_done", true}},
                     "NEW: tapped tiles stay lit. Remember where you've been."),
        ladder_level(520, 680, 770, {{"tiles", 20}, {"letters", true}, {"countdown", true}},
                     "T to A, backwards through the alphabet."),
        ladder_level(350, 500, 600, {{"tiles", 36}}, "36 tiles. Deep breath."),
        ladder_level(500, 660, 760, {{"tiles", 20}, {"mirror", true}}, "NEW: the digits are mirrored."),
        ladder_level(450, 620, 720, {{"tiles", 30}, {"only_even", true}, {"shuffle", true}},
                     "Even numbers up to 30, reshuffling as you go."),
        ladder_level(300, 480, 620, {{"tiles", 25}, {"letters", true}, {"shuffle", true}},
                     "A to Y on tiles that reshuffle."),
        ladder_level(250, 430, 580, {{"tiles", 30}, {"countdown", true}, {"shuffle", true}, {"keep_done", true}},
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
    game.accent = QStringLiteral("#FF7A00");
    game.unit = QStringLiteral("pts");
    // More points win; equal points go to the faster round.
    game.bests = {
        {"number_rush_best_score", round_key::SCORE, 1000, Rank::HIGHER_WINS},
        {"number_rush_best_time_ms", round_key::TIME_MS, 3'600'000, Rank::LOWER_WINS, true},
        {"number_rush_best_mistakes", round_key::MISTAKES, 9999, Rank::CARRIED},
    };
    game.best_text = &best_text;
    game.levels = levels();
    game.target_format = QStringLiteral("%1 pts");
    game.hint = {QStringLiteral("%1 more point"), QStringLiteral("%1 more points"), {}};
    game.share_line = &share_line;
    game.score_badges = {{"rush_800", "Number Ninja", "Score 800+ in Number Rush.", 800}};
    return game;
}

} // namespace zk
