#pragma once

#include <QString>
#include <QVariantMap>

namespace zk {

class Ads;
class PlayGames;
class ProgressRecorder;
class SaveManager;

// The end of a finished round: everything that keeps a round hears of it here, in a fixed order,
// and the file is written once for all of them.
class RoundRecording
{
public:
    // Ads and the games service may be absent (null); the round is then recorded without them.
    RoundRecording(SaveManager &store, ProgressRecorder &progress, Ads *ads, PlayGames *games);

    RoundRecording(const RoundRecording &) = delete;
    RoundRecording &operator=(const RoundRecording &) = delete;

    // Counts the round for ad pacing, records its best (classic, level 0) or its stars (a ladder
    // level), then its experience and badges, and hands it to the leaderboards. Answers the board's
    // record merged with "level", the stars and hint of a ladder level and every recorder's record.
    QVariantMap record_round(const QString &game, int level, const QVariantMap &board_record);

private:
    SaveManager &_store;
    ProgressRecorder &_progress;
    Ads *_ads;
    PlayGames *_games;
};

} // namespace zk
