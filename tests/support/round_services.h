/*
 * Keeps one full set of round services alive and reachable by two routes. The constructor points
 * the QML singletons at the members, and screen_services() hands pointers to the same members to
 * the screens, so layouts and screens see one state. Progress, ads, leaderboards and round
 * recording are all built over the one save manager.
 */
#pragma once

#include "core/posix_file_system.h"
#include "platform/absent_ad_sdk.h"
#include "platform/absent_games_sdk.h"
#include "services/ads.h"
#include "services/app_state.h"
#include "services/play_games.h"
#include "screens/screen_services.h"
#include "services/progress_recorder.h"
#include "services/round_recording.h"
#include "services/save_manager.h"
#include "sound_log.h"

#include "manual_scheduler.h"

#include <QTemporaryDir>

// The services a round talks to, real ones over a temporary save directory and absent phone
// services, registered as the QML singletons the layouts bind to.
struct RoundServices
{
    RoundServices()
    {
        zk::SaveManagerQml::instance = &save;
        zk::ProgressRecorderQml::instance = &progress;
        zk::AppStateQml::instance = &app_state;
        zk::AdsQml::instance = &ads;
        zk::PlayGamesQml::instance = &play_games;
        zk::FeedbackQml::instance = &sounds.feedback;
    }

    // Clears the static pointers before the members go, so no singleton is left pointing at a dead
    // service. Two of these alive at once would overwrite and clear each other's pointers.
    ~RoundServices()
    {
        zk::SaveManagerQml::instance = nullptr;
        zk::ProgressRecorderQml::instance = nullptr;
        zk::AppStateQml::instance = nullptr;
        zk::AdsQml::instance = nullptr;
        zk::PlayGamesQml::instance = nullptr;
        zk::FeedbackQml::instance = nullptr;
    }

    zk::ScreenServices screen_services()
    {
        zk::ScreenServices services{&app_state, &save, &progress, &sounds.feedback, &ads, &play_games, nullptr,
                                    &sounds.device, &scheduler};
        services.round_recording = &round_recording;
        return services;
    }

    // Declaration order is construction order: the directory and files come before the save, and
    // the save before what is built over it. Destruction runs in reverse.
    QTemporaryDir dir;
    zk::PosixFileSystem files;
    zk::SaveManager save{dir.path(), [] { return qint64(1'800'000'000); }, files};
    zk::ProgressRecorder progress{save};
    zk::AppState app_state{[this](const QString &game, int level) { return save.is_level_unlocked(game, level); }};
    zk::AbsentAdSdk ad_sdk;
    ManualScheduler scheduler;
    zk::Ads ads{ad_sdk, save, [] { return qint64(0); }, scheduler};
    zk::AbsentGamesSdk games_sdk;
    zk::PlayGames play_games{games_sdk, save};
    zk::RoundRecording round_recording{save, progress, &ads, &play_games};
    LoggedFeedback sounds;
};
