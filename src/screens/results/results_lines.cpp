/*
 * Turns a finished round's result record into the texts, colours and flags that the results screen
 * shows. fill reads the fields common to all rounds, then takes the classic path for level 0 or
 * the level path for the rest, and adds experience and badges last. Each of these steps reports
 * whether it gives a reason to celebrate, and a single changed signal follows once everything is
 * set. The store is consulted for what is open now and for whether progress is being saved.
 * show_next_level_unlocked later alters a few of the same fields, so it relies on an earlier fill.
 */
#include "screens/results/results_lines.h"

#include "screens/save_status.h"

#include "core/badge_record.h"
#include "core/game_record.h"
#include "core/game_registry.h"
#include "core/levels.h"
#include "core/profile.h"
#include "core/record.h"
#include "core/round_result.h"
#include "services/save_manager.h"
#include "ui/game_accent.h"
#include "ui/ui_tokens.h"

#include <algorithm>

namespace zk {

using T = UiTokens;

ResultsLines::ResultsLines(QObject *parent)
    : QObject(parent)
{
}

void ResultsLines::fill(const QString &game_id, const QVariantMap &result, const SaveManager *store)
{
    _level = int(record::get_int(result, round_key::LEVEL));
    // Clamped as a 64-bit value before narrowing, so an out-of-range number cannot wrap into a
    // valid star count: 7 becomes 3 and -1 becomes 0.
    _stars = int(std::clamp<qint64>(record::get_int(result, round_key::STARS), 0, 3));

    const QVariantMap game = GameRegistry::get_game(game_id);
    const QString title = record::get_text(game, game_key::TITLE);
    _game_title = _level == 0 ? title : QString::asprintf("%s \u00B7 Level %d", qUtf8Printable(title), _level);
    _accent = accent_of(game);
    _value_text = record::get_text(result, round_key::VALUE_TEXT);
    _unit_text = record::get_text(result, round_key::UNIT_TEXT);
    _detail_text = record::get_text(result, round_key::DETAIL_TEXT);
    _note = record::get_text(result, round_key::NOTE);

    // Read before the classic lines are filled, because an empty note is what tells them that the
    // round was kept.
    _save_note = save_status_text(store);
    bool celebrate = _level == 0 ? _fill_classic(result, _save_note.isEmpty()) : _fill_level(game_id, result, store);
    // The call stands on the left of the || so that it runs every time. The other way round, a
    // round that already celebrates would skip it and leave the experience and badge lines
    // unfilled.
    celebrate = _fill_rewards(result) || celebrate;
    _celebrates = celebrate;
    emit changed();
}

bool ResultsLines::_fill_classic(const QVariantMap &result, bool kept)
{
    _heading = QStringLiteral("Challenge complete!");
    _heading_color = T::YELLOW;
    _badge_text = record::get_text(result, round_key::BADGE);
    // A best the store could not write is gone at the next start: it is not promised.
    const bool unkept_best = record::get_bool(result, round_key::IS_NEW_BEST) && !kept;
    const bool new_best = record::get_bool(result, round_key::IS_NEW_BEST) && kept;
    // Nor is a standing among rounds the store did not keep.
    _standing_line = kept ? record::get_text(result, round_key::STANDING) : QString();
    _new_best_visible = new_best;
    _new_best_text = QStringLiteral("NEW BEST!");
    // Three cases: a best that was not kept shows no line, a kept new best names the one it beat,
    // and any other round shows the standing best, if there is one.
    if (unkept_best) {
        _best_line.clear();
    } else if (new_best) {
        const QString previous = record::get_text(result, round_key::PREVIOUS_BEST_TEXT);
        _best_line = previous.isEmpty() ? QStringLiteral("Your first record!") : QStringLiteral("Previous best: %1").arg(previous);
    } else {
        const QString best = record::get_text(result, round_key::BEST_TEXT);
        _best_line = best.isEmpty() ? QString() : QStringLiteral("Your best: %1").arg(best);
    }
    _best_line_color = T::TEXT_MUTED;
    _primary_text = QStringLiteral("Play Again");
    _replay_visible = false;
    return new_best;
}

bool ResultsLines::_fill_level(const QString &game_id, const QVariantMap &result, const SaveManager *store)
{
    const bool passed = _stars > 0;
    _heading = passed ? QStringLiteral("Level %1 passed!").arg(_level) : QStringLiteral("Not this time!");
    _heading_color = passed ? T::YELLOW : T::CORAL;
    _badge_text.clear();
    _standing_line.clear();

    // Going from 1 star to 3 is a star record, going from 0 to 2 is not. When the round also
    // opened the next level, that news takes the row instead.
    const bool next_unlocked = record::get_bool(result, round_key::NEXT_UNLOCKED);
    // A first pass of a level is no star record.
    const bool star_record = record::get_bool(result, round_key::STARS_IMPROVED)
                          && record::get_int(result, round_key::PREVIOUS_STARS) > 0;
    _new_best_visible = next_unlocked || star_record;
    _new_best_text = next_unlocked ? QStringLiteral("LEVEL %1 UNLOCKED!").arg(_level + 1)
                                   : QStringLiteral("NEW STAR RECORD!");

    QString hint = record::get_text(result, round_key::STAR_HINT);
    if (hint.isEmpty() && _level == Levels::COUNT)
        hint = QStringLiteral("You beat the final level. Legend!");
    // Replaces whatever hint the record brought: after passing the last basic level, the missing
    // stars are what keeps the player from going on.
    if (passed && _level == Levels::BASIC_COUNT && store && !store->expert_open(game_id)) {
        hint = QStringLiteral("Expert Levels 11\u201320 open at %1 stars in this game. You have %2.")
                   .arg(Levels::EXPERT_STARS)
                   .arg(store->total_stars(game_id));
    }
    _best_line = hint;
    _best_line_color = T::YELLOW;

    // Asks the store and not the record's flag, so a level opened in an earlier round also counts.
    // The level count is checked first, as the final level has no next one.
    const bool next_open = _level < Levels::COUNT && store && store->is_level_unlocked(game_id, _level + 1);
    if (passed && next_open) {
        _primary_text = QStringLiteral("Next Level");
        _primary_opens_next = true;
        _replay_text = QStringLiteral("Replay Level %1").arg(_level);
        _replay_visible = true;
    } else {
        _primary_text = passed ? QStringLiteral("Play Again") : QStringLiteral("Try Again");
        _replay_visible = false;
    }

    // The expert door opens with stars only, so level 10 is never offered.
    _offers_unlock = !passed && _level < Levels::COUNT && _level != Levels::BASIC_COUNT && store && !next_open;
    if (_offers_unlock)
        _unlock_text = QStringLiteral("Watch an ad to unlock Level %1").arg(_level + 1);
    // A star record shows in the row but does not count as a celebration; only a newly opened
    // level does.
    return next_unlocked;
}

bool ResultsLines::_fill_rewards(const QVariantMap &result)
{
    const qint64 gained = record::get_int(result, round_key::XP_GAINED);
    // A missing earlier level counts as 1 and a missing later one as equal to the earlier, so an
    // incomplete record never announces a level-up. With 3 before and 4 after, the line names
    // Level 4 and its title.
    const qint64 before = record::get_int(result, round_key::PLAYER_LEVEL_BEFORE, 1);
    const qint64 after = record::get_int(result, round_key::PLAYER_LEVEL, before);
    const bool levelled_up = after > before;
    if (gained <= 0)
        _xp_line.clear();
    else if (levelled_up)
        _xp_line = QStringLiteral("+%1 XP \u00B7 LEVEL UP! You're now Level %2 \u00B7 %3")
                       .arg(gained)
                       .arg(after)
                       .arg(Profile::title_for_level(int(after)));
    else
        _xp_line = QStringLiteral("+%1 XP").arg(gained);

    QStringList names;
    // A badge without a known name is listed by its id, so it is not silently dropped from the
    // line.
    for (const QVariant &id : record::get_list(result, round_key::NEW_BADGES)) {
        const QString name = record::get_text(Profile::badge(id.toString()), badge_key::NAME);
        names << (name.isEmpty() ? id.toString() : name);
    }
    _badge_line = names.isEmpty() ? QString()
                                  : (names.size() == 1 ? QStringLiteral("New badge: ") : QStringLiteral("New badges: "))
                                        + names.join(QStringLiteral(", "));
    return levelled_up;
}

// Changes only the row and the primary button, and leaves the heading of the failed round as it
// is. After a failed level 4 the row reads "LEVEL 5 UNLOCKED!" and primary_opens_next() sends the
// button to level 5.
void ResultsLines::show_next_level_unlocked()
{
    _new_best_text = QStringLiteral("LEVEL %1 UNLOCKED!").arg(_level + 1);
    _new_best_visible = true;
    _primary_text = QStringLiteral("Next Level");
    _primary_opens_next = true;
    emit changed();
}

} // namespace zk
