#include "services/round_recording.h"

#include "core/game_definition.h"
#include "core/levels.h"
#include "core/record.h"
#include "core/round_result.h"
#include "services/ads.h"
#include "services/play_games.h"
#include "services/progress_recorder.h"
#include "services/save_batch.h"

#include <algorithm>

namespace zk {

RoundRecording::RoundRecording(SaveManager &store, ProgressRecorder &progress, Ads *ads, PlayGames *games)
    : _store(store)
    , _progress(progress)
    , _ads(ads)
    , _games(games)
{
}

QVariantMap RoundRecording::record_round(const QString &game, int level, const QVariantMap &board_record)
{
    using namespace round_key;

    QVariantMap result = board_record;
    // The screen after the round shows what is stored and submitted: a score held at the ceiling
    // of the field that keeps the game's best.
    if (const GameDefinition *definition = game_definition(game)) {
        const qint64 raw_score = record::get_int(board_record, SCORE, 0);
        const qint64 score = std::min(raw_score, definition->score_field().high);
        if (score != raw_score) {
            result.insert(SCORE, score);
            result.insert(VALUE_TEXT, QString::number(score));
        }
    }
    record::add_missing(result, {{LEVEL, level}});
    // The recorders below reach the file in one write: a kill never leaves half a round.
    const SaveBatch one_write(&_store);
    if (_ads)
        _ads->record_round();
    if (level == 0) {
        record::add_missing(result, _progress.record_result(game, result));
    } else {
        const qint64 score = record::get_int(result, SCORE, 0);
        const int stars = Levels::stars_for(game, level, score);
        record::add_missing(result, {{STARS, stars}, {STAR_HINT, Levels::next_star_hint(game, level, score)}});
        record::add_missing(result, _progress.record_level_result(game, level, stars));
    }
    // Experience and badges depend on what the first recorder answered, so they go second.
    record::add_missing(result, _progress.record_profile_round(game, result));
    if (_games)
        _games->submit_round(game, result);
    return result;
}

} // namespace zk
