#include "core/levels.h"

#include "core/game_facts.h"
#include "core/game_registry.h"
#include "core/record.h"

#include <cstdlib>

namespace zk {

namespace {

QVariantMap row(int one, int two, int three, const QVariantMap &config = {}, const QString &twist = {})
{
    return {
        {"stars", QVariantList{one, two, three}},
        {"config", config},
        {"twist", twist},
    };
}

} // namespace

const QVariantList Levels::FAST_TAP_LEVELS{
    row(35, 48, 60),
    row(40, 54, 68),
    row(45, 58, 72),
    row(50, 64, 78),
    row(36, 48, 60, {{"move_speed", 160.0}}, "NEW: the target moves! Follow it."),
    row(38, 50, 62, {{"move_speed", 260.0}}, "The target moves faster now."),
    row(40, 52, 64, {{"shrink_to", 0.45}}, "NEW: the target shrinks as time runs out."),
    row(36, 48, 60, {{"move_speed", 180.0}, {"shrink_to", 0.6}}, "Moving AND shrinking. Stay sharp!"),
    row(40, 54, 66, {{"decoys", true}}, "NEW: red decoys pop up. Tapping one costs 2 taps!"),
    row(38, 50, 62, {{"move_speed", 200.0}, {"decoys", true}}, "Level 10: a moving target AND decoys."),
    row(40, 52, 64, {{"jump_every", 6}}, "EXPERT: the target teleports every 6 taps. Find it fast!"),
    row(34, 46, 58, {{"alternate", true}},
        "NEW: two targets. Only the lit one counts, and it swaps after every tap."),
    row(38, 50, 62, {{"shrink_to", 0.3}}, "The target shrinks to a tiny dot. Precision time."),
    row(36, 48, 60, {{"jump_every", 4}, {"decoys", true}}, "Teleporting every 4 taps, with decoys around."),
    row(30, 42, 54, {{"alternate", true}, {"move_speed", 150.0}}, "Two targets, and both of them drift."),
    row(38, 50, 62, {{"decoys", true}, {"decoy_fast", true}, {"shrink_to", 0.5}},
        "NEW: quick decoys that barely pause, on a shrinking target."),
    row(34, 46, 58, {{"jump_every", 3}, {"shrink_to", 0.5}}, "Teleports every 3 taps while shrinking."),
    row(32, 44, 56, {{"alternate", true}, {"decoys", true}}, "Two swapping targets AND decoys."),
    row(32, 44, 56, {{"move_speed", 320.0}, {"shrink_to", 0.5}, {"decoys", true}},
        "Fast, shrinking, and surrounded by decoys."),
    row(30, 42, 54, {{"alternate", true}, {"jump_every", 5}, {"decoys", true}, {"decoy_fast", true}},
        "FINAL: swapping targets that teleport, with quick decoys. Legend tier."),
};

const QVariantList Levels::REACTION_LEVELS{
    row(400, 300, 230),
    row(380, 290, 225),
    row(360, 280, 220),
    row(350, 270, 215),
    row(380, 290, 225, {{"fake_flash", true}}, "NEW: a yellow fake flash may trick you. Only tap on green!"),
    row(370, 285, 225, {{"attempts", 3}}, "NEW: best of 3. Your score is the average of 3 reactions."),
    row(480, 380, 300, {{"random_spot", true}}, "NEW: green appears as a spot somewhere. Tap the spot!"),
    row(360, 280, 220, {{"fake_flash", true}, {"attempts", 3}}, "Fake flashes, 3 times in a row."),
    row(480, 380, 300, {{"random_spot", true}, {"fake_flash", true}}, "Random spot AND fake flashes."),
    row(340, 265, 210, {{"fake_flash", true}, {"attempts", 3}}, "Level 10: 3 lightning reactions, no mistakes."),
    row(360, 280, 220, {{"fake_flash", true}, {"fake_count", 2}}, "EXPERT: two fake flashes before the real one."),
    row(350, 275, 218, {{"attempts", 5}}, "Best of 5. Consistency is everything."),
    row(500, 400, 320, {{"random_spot", true}, {"spot_scale", 0.6}}, "NEW: a small spot. Look everywhere."),
    row(380, 290, 225, {{"go_color", "pink"}, {"fake_flash", true}},
        "NEW: tap on PINK, not green. Green is the fake now!"),
    row(350, 270, 215, {{"long_wait", true}, {"fake_flash", true}},
        "NEW: the wait can last up to 8 seconds. Patience."),
    row(470, 370, 295, {{"random_spot", true}, {"attempts", 3}, {"fake_flash", true}},
        "Three spots, with fakes between them."),
    row(490, 390, 310, {{"go_color", "pink"}, {"random_spot", true}}, "Find the PINK spot."),
    row(340, 265, 212, {{"attempts", 5}, {"fake_flash", true}, {"fake_count", 2}}, "Best of 5 with double fakes."),
    row(480, 380, 300,
        {{"random_spot", true}, {"spot_scale", 0.6}, {"fake_flash", true}, {"fake_count", 2}, {"attempts", 3}},
        "Small spots, double fakes, three times."),
    row(470, 370, 295,
        {{"go_color", "pink"}, {"random_spot", true}, {"spot_scale", 0.6}, {"attempts", 3}, {"fake_flash", true}},
        "FINAL: three small PINK spots, with green fakes. Legend tier."),
};

const QVariantList Levels::NUMBER_RUSH_LEVELS{
    row(700, 820, 880, {{"tiles", 12}}, "Tap 1 to 12."),
    row(650, 780, 850, {{"tiles", 16}}, "Tap 1 to 16."),
    row(600, 720, 800, {{"tiles", 20}}, "Tap 1 to 20."),
    row(620, 740, 810, {{"tiles", 20}}, "1 to 20 again, faster this time."),
    row(520, 660, 740, {{"tiles", 25}}, "NEW: 25 tiles."),
    row(560, 700, 790, {{"tiles", 20}, {"countdown", true}}, "NEW: count DOWN from 20 to 1."),
    row(450, 620, 740, {{"tiles", 16}, {"shuffle", true}}, "NEW: tiles reshuffle after every correct tap!"),
    row(480, 640, 730, {{"tiles", 25}, {"countdown", true}}, "Count down from 25."),
    row(400, 580, 700, {{"tiles", 20}, {"shuffle", true}}, "20 tiles that reshuffle."),
    row(380, 560, 680, {{"tiles", 20}, {"countdown", true}, {"shuffle", true}}, "Level 10: count down AND reshuffle."),
    row(450, 600, 680, {{"tiles", 30}}, "EXPERT: 30 tiles."),
    row(600, 740, 820, {{"tiles", 16}, {"letters", true}}, "NEW: letters! Tap A to P in alphabet order."),
    row(650, 770, 840, {{"tiles", 20}, {"only_even", true}},
        QString::fromUtf8("NEW: even numbers only: 2, 4, 6\u2026 Odd tiles are traps!")),
    row(520, 680, 770, {{"tiles", 20}, {"keep_done", true}},
        "NEW: tapped tiles stay lit. Remember where you've been."),
    row(520, 680, 770, {{"tiles", 20}, {"letters", true}, {"countdown", true}}, "T to A, backwards through the alphabet."),
    row(350, 500, 600, {{"tiles", 36}}, "36 tiles. Deep breath."),
    row(500, 660, 760, {{"tiles", 20}, {"mirror", true}}, "NEW: the digits are mirrored."),
    row(450, 620, 720, {{"tiles", 30}, {"only_even", true}, {"shuffle", true}},
        "Even numbers up to 30, reshuffling as you go."),
    row(300, 480, 620, {{"tiles", 25}, {"letters", true}, {"shuffle", true}}, "A to Y on tiles that reshuffle."),
    row(250, 430, 580, {{"tiles", 30}, {"countdown", true}, {"shuffle", true}, {"keep_done", true}},
        "FINAL: 30 down to 1, reshuffling, tapped tiles stay lit. Legend tier."),
};

const QVariantList &Levels::for_game(const QString &game_id)
{
    static const QVariantList none;
    if (game_id == GameRegistry::FAST_TAP)
        return FAST_TAP_LEVELS;
    if (game_id == GameRegistry::REACTION_TEST)
        return REACTION_LEVELS;
    if (game_id == GameRegistry::NUMBER_RUSH)
        return NUMBER_RUSH_LEVELS;
    return none;
}

QVariantMap Levels::get_level(const QString &game_id, int number)
{
    const QVariantList &levels = for_game(game_id);
    if (number < 1 || number > levels.size())
        return {};
    return levels.at(number - 1).toMap();
}

QVariantMap Levels::config(const QString &game_id, int number)
{
    return record::get_map(get_level(game_id, number), "config");
}

bool Levels::lower_is_better(const QString &game_id)
{
    return GameFacts::of(game_id).lower_is_better;
}

int Levels::stars_for(const QString &game_id, int number, qint64 score)
{
    const QVariantList targets = record::get_list(get_level(game_id, number), "stars");
    const bool lower = lower_is_better(game_id);
    // A reaction score of 0 means no valid reaction, which would otherwise beat every target.
    if (lower && score <= 0)
        return 0;
    int stars = 0;
    for (const QVariant &target : targets) {
        const qint64 value = target.toLongLong();
        if (lower ? score <= value : score >= value)
            ++stars;
    }
    return stars;
}

QString Levels::next_star_hint(const QString &game_id, int number, qint64 score)
{
    const QVariantList targets = record::get_list(get_level(game_id, number), "stars");
    const int stars = stars_for(game_id, number, score);
    if (targets.isEmpty() || stars >= targets.size())
        return {};

    const qint64 next = targets.at(stars).toLongLong();
    QString amount;
    if (game_id == GameRegistry::REACTION_TEST) {
        const qint64 gap = score > 0 ? std::max<qint64>(score - next, 1) : 0;
        amount = gap > 0 ? QString::asprintf("%lld ms faster", static_cast<long long>(gap))
                         : QStringLiteral("A valid reaction");
    } else {
        const qint64 gap = std::llabs(next - score);
        const char *word = game_id == GameRegistry::FAST_TAP ? "tap" : "point";
        amount = QString::asprintf("%lld more %s%s", static_cast<long long>(gap), word, gap == 1 ? "" : "s");
    }
    if (stars == 0)
        return QStringLiteral("So close! %1 to pass Level %2.").arg(amount).arg(number);
    return QStringLiteral("%1 for %2 stars.").arg(amount).arg(stars + 1);
}

QString Levels::target_text(const QString &game_id, qint64 value)
{
    const auto v = static_cast<long long>(value);
    if (game_id == GameRegistry::FAST_TAP)
        return QString::asprintf("%lld taps", v);
    if (game_id == GameRegistry::REACTION_TEST)
        return QString::asprintf("%lld ms or faster", v);
    if (game_id == GameRegistry::NUMBER_RUSH)
        return QString::asprintf("%lld pts", v);
    return QString::number(v);
}

} // namespace zk
