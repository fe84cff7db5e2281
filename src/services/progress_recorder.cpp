#include "services/progress_recorder.h"

#include "core/game_definition.h"
#include "core/history_trend.h"
#include "core/levels.h"
#include "core/profile.h"
#include "core/profile_stats_record.h"
#include "core/record.h"
#include "core/round_result.h"
#include "core/save_key.h"
#include "services/save_batch.h"
#include "services/save_manager.h"

#include <algorithm>

namespace zk {

namespace {

// The key a game's definition gives, or the empty key (no field) for an id of no game.
QString key_of(const QString &game, QByteArray GameDefinition::*key)
{
    const GameDefinition *definition = game_definition(game);
    return definition ? QString::fromLatin1(definition->*key) : QString();
}

QString rounds_key(const QString &game)
{
    return key_of(game, &GameDefinition::rounds_key);
}

QString stars_key(const QString &game)
{
    return key_of(game, &GameDefinition::stars_key);
}

QString history_key(const QString &game)
{
    return key_of(game, &GameDefinition::history_key);
}

QString unlocked_key(const QString &game)
{
    return key_of(game, &GameDefinition::unlocked_key);
}

// Whether `round` beats `held`, both in the order of the best fields: the first field that
// differs and ranks decides, and a round without its marking field set is no best.
bool beats(const QList<BestField> &fields, const QList<qint64> &round, const QList<qint64> &held)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).marks_best && round.at(i) <= 0)
            return false;
    }
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).marks_best && held.at(i) <= 0)
            return true;
    }
    for (int i = 0; i < fields.size(); ++i) {
        const BestField::Rank rank = fields.at(i).rank;
        if (rank == BestField::Rank::CARRIED || round.at(i) == held.at(i))
            continue;
        return rank == BestField::Rank::HIGHER_WINS ? round.at(i) > held.at(i) : round.at(i) < held.at(i);
    }
    return false;
}

} // namespace

ProgressRecorder::ProgressRecorder(SaveManager &store, QObject *parent)
    : QObject(parent)
    , _store(store)
{
}

qint64 ProgressRecorder::_number(const QString &key) const
{
    // The store holds every field validated, so a number field always holds a whole number.
    return _store.get_value(key).toLongLong();
}

qint64 ProgressRecorder::_kept(const QString &key, qint64 number)
{
    return SaveManager::kept_value(key, QVariant::fromValue(number)).toLongLong();
}

QString ProgressRecorder::_stars_text(const QString &game) const
{
    return _store.get_value(stars_key(game)).toString();
}

void ProgressRecorder::_add_one(const QString &key)
{
    // Through the store's bounds, so a counter at its ceiling stays there.
    _store.set_value(key, QVariant::fromValue(_number(key) + 1));
}

QVariantMap ProgressRecorder::record_result(const QString &game, const QVariantMap &result)
{
    const QString previous = best_text(game);
    bool is_new_best = false;
    bool kept = false;
    {
        const SaveBatch one_write(&_store);
        // A best is written only when the round beats it: a tie or a worse round leaves it alone.
        if (const GameDefinition *definition = game_definition(game)) {
            // Compared as the store would keep them, so a reaction too fast to be real is no best.
            QList<qint64> round;
            QList<qint64> held;
            for (const BestField &field : definition->bests) {
                const QString key = QLatin1String(field.key);
                round << _kept(key, record::get_int(result, field.round_key));
                held << _number(key);
            }
            is_new_best = beats(definition->bests, round, held);
            if (is_new_best) {
                for (int i = 0; i < definition->bests.size(); ++i)
                    _store.set_value(QLatin1String(definition->bests.at(i).key), round.at(i));
            }
            kept = _keep_in_history(game, round);
        }
        _add_one(save_key::ROUNDS_PLAYED);
    }
    return {
        {best_key::IS_NEW_BEST, is_new_best},
        {best_key::BEST_TEXT, best_text(game)},
        {best_key::PREVIOUS_BEST_TEXT, previous},
        {best_key::STANDING, kept ? _standing(game) : QString()},
    };
}

QString ProgressRecorder::_standing(const QString &game) const
{
    const GameDefinition *definition = game_definition(game);
    if (!definition)
        return {};
    QList<qint64> scores;
    for (const RoundHistory::Entry &entry : history(game))
        scores << entry.values.front();
    return HistoryTrend::standing(scores, definition->lower_is_better());
}

bool ProgressRecorder::_keep_in_history(const QString &game, const QList<qint64> &values)
{
    const SaveField *field = SaveManager::field(history_key(game));
    if (!field)
        return false;
    const RoundHistory::Entry entry{RoundHistory::day_of(_store.unix_now()), values};
    // A round with no valid result (a false start, no taps) is no point of the trend.
    if (!RoundHistory::valid(entry, field->columns))
        return false;
    _store.set_value(field->key, RoundHistory::appended(_store.get_value(field->key).toString(), entry, field->columns));
    return true;
}

QList<RoundHistory::Entry> ProgressRecorder::history(const QString &game) const
{
    const SaveField *field = SaveManager::field(history_key(game));
    return field ? RoundHistory::parse(_store.get_value(field->key).toString(), field->columns)
                 : QList<RoundHistory::Entry>();
}

QVariantMap ProgressRecorder::record_level_result(const QString &game, int level, int stars)
{
    stars = std::clamp(stars, 0, 3);
    const int previous = _store.level_stars(game, level);
    const bool next_was_locked = level < Levels::COUNT && !_store.is_level_unlocked(game, level + 1);
    // A level outside the ladder changes nothing but the round counter: it must not open levels.
    const bool on_ladder = level >= 1 && level <= Levels::COUNT;
    const bool improved = on_ladder && stars > previous;
    {
        const SaveBatch one_write(&_store);
        if (improved && SaveManager::field(stars_key(game))) {
            QString text = _stars_text(game);
            if (text.size() < level)
                text = text.leftJustified(level, QLatin1Char('0'));
            text[level - 1] = QChar(u'0' + stars);
            _store.set_value(stars_key(game), text);
        }
        if (on_ladder && stars > 0)
            _open_level(game, level + 1);
        _add_one(save_key::ROUNDS_PLAYED);
    }
    return {
        {level_reward_key::PREVIOUS_STARS, previous},
        {level_reward_key::STARS_IMPROVED, improved},
        {level_reward_key::NEXT_UNLOCKED, next_was_locked && _store.is_level_unlocked(game, level + 1)},
    };
}

void ProgressRecorder::unlock_next_level(const QString &game, int level)
{
    // An id that names no game has no ladder to open.
    if (!SaveManager::field(unlocked_key(game)) || level < 1 || level >= Levels::COUNT
        || _store.is_level_unlocked(game, level + 1))
        return;
    // The expert door opens with stars only, never with an ad.
    if (Levels::is_expert(level + 1) && !_store.expert_open(game))
        return;
    _open_level(game, level + 1);
}

void ProgressRecorder::_open_level(const QString &game, int level)
{
    const QString key = unlocked_key(game);
    if (SaveManager::field(key))
        _store.set_value(key, QVariant::fromValue(std::max<qint64>(_number(key), level)));
}

QVariantMap ProgressRecorder::record_profile_round(const QString &game, const QVariantMap &result)
{
    const qint64 xp_before = _number(save_key::XP);
    const int gained = Profile::xp_for_round(int(record::get_int(result, round_key::LEVEL)),
                                             int(record::get_int(result, round_key::STARS)),
                                             record::get_bool(result, round_key::NEXT_UNLOCKED),
                                             record::get_bool(result, round_key::IS_NEW_BEST));
    QStringList new_badges;
    {
        const SaveBatch one_write(&_store);
        if (SaveManager::field(rounds_key(game)))
            _add_one(rounds_key(game));
        _store.set_value(save_key::XP, QVariant::fromValue(xp_before + gained));
        new_badges = _award_badges({
            {round_key::GAME_ID, game},
            {round_key::SCORE, record::get_int(result, round_key::SCORE)},
        });
    }
    return {
        {profile_round_key::XP_GAINED, gained},
        {profile_round_key::XP_BEFORE, xp_before},
        {profile_round_key::PLAYER_LEVEL_BEFORE, Profile::level_for_xp(xp_before)},
        {profile_round_key::PLAYER_LEVEL, player_level()},
        {profile_round_key::NEW_BADGES, new_badges},
    };
}

QStringList ProgressRecorder::record_share()
{
    const SaveBatch one_write(&_store);
    _add_one(save_key::SHARES);
    // A share carries no round: only the badges of the statistics can come due.
    return _award_badges({});
}

QStringList ProgressRecorder::_award_badges(const QVariantMap &round_info)
{
    QStringList earned = badges();
    // A hand-edited list may repeat ids; kept, they could push the text past its length cap,
    // where validation would drop every badge.
    earned.removeDuplicates();
    QStringList fresh;
    for (const QString &id : Profile::qualifying_badges(profile_stats(), round_info)) {
        if (!earned.contains(id)) {
            earned << id;
            fresh << id;
        }
    }
    // Rewriting also drops the empty pieces and repeats a stored text may hold.
    const QString joined = earned.join(QLatin1Char(','));
    if (joined != _store.get_value(save_key::BADGES).toString())
        _store.set_value(save_key::BADGES, joined);
    return fresh;
}

QString ProgressRecorder::best_text(const QString &game) const
{
    const GameDefinition *definition = game_definition(game);
    if (!definition)
        return {};
    QList<qint64> best;
    for (const BestField &field : definition->bests) {
        const qint64 value = _number(QLatin1String(field.key));
        if (field.marks_best && value <= 0)
            return {};
        best << value;
    }
    return definition->best_text(best);
}

QVariantMap ProgressRecorder::profile_stats() const
{
    int games_tried = 0;
    int stars = 0;
    int best_level_stars = 0;
    bool passed_final = false;
    for (const GameDefinition &definition : game_definitions()) {
        const QString &game = definition.id;
        if (_number(rounds_key(game)) > 0)
            ++games_tried;
        // One walk over the stars text instead of a lookup per level: this runs on every round.
        const QString text = _stars_text(game).left(Levels::COUNT);
        for (QChar digit : text) {
            const int held = digit.unicode() - u'0';
            stars += held;
            best_level_stars = std::max(best_level_stars, held);
        }
        passed_final = passed_final || (text.size() == Levels::COUNT && text.back() != u'0');
    }
    return {
        {stats_key::ROUNDS, _number(save_key::ROUNDS_PLAYED)},
        {stats_key::GAMES_TRIED, games_tried},
        {stats_key::TOTAL_STARS, stars},
        {stats_key::BEST_LEVEL_STARS, best_level_stars},
        {stats_key::PASSED_FINAL, passed_final},
        {stats_key::SHARES, _number(save_key::SHARES)},
    };
}

int ProgressRecorder::levels_cleared() const
{
    int cleared = 0;
    for (const GameDefinition &game : game_definitions()) {
        for (int level = 1; level <= Levels::COUNT; ++level)
            cleared += _store.level_stars(game.id, level) > 0;
    }
    return cleared;
}

QString ProgressRecorder::favourite_game() const
{
    QString favourite;
    qint64 most = 0;
    // Strictly more, so a tie stays with the game earlier in the catalogue.
    for (const GameDefinition &definition : game_definitions()) {
        const QString &game = definition.id;
        const qint64 rounds = _number(rounds_key(game));
        if (rounds > most) {
            most = rounds;
            favourite = game;
        }
    }
    return favourite;
}

int ProgressRecorder::player_level() const
{
    return Profile::level_for_xp(_number(save_key::XP));
}

QStringList ProgressRecorder::badges() const
{
    return _store.get_value(save_key::BADGES).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool ProgressRecorder::has_badge(const QString &id) const
{
    return badges().contains(id);
}

} // namespace zk
