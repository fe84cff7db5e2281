#pragma once

#include "app/app_options.h"
#include "screens/screen_services.h"

#include <QString>

class QQuickWindow;

#include <functional>
#include <memory>

namespace zk {

class FileSystem;
class SaveManager;
class ProgressRecorder;
class Scheduler;
class AdSdk;
class GamesSdk;
class Ads;
class PlayGames;
class RoundRecording;
class AppState;
class Device;
class AudioOutput;
class Feedback;
class Theme;
class ShareSheet;
class ShareManager;

// The clocks and one-shot timers of a run. Each left empty is the real one; a whole-app test hands
// in its own and moves them with the frames it steps, so no wait of the app takes real time.
struct AppClocks
{
    // The one-shot timers of the screens and services, and the answers of simulated phone services.
    Scheduler *timers = nullptr;
    // Wall time in Unix seconds, which the save store dates its fields by.
    std::function<qint64()> unix_seconds;
    std::function<qint64()> running_ms;
    // The clock the rounds run on, in µs.
    std::function<qint64()> round_usec;
    // The steady clock (µs) that input events' own stamps are read against to tell their age.
    std::function<qint64()> input_usec;
};

// The phone's parts that a test hands in to stand where the root's own would. Each left empty is
// the root's pick: the desktop's (absent) ones, or the stand-ins of --simulate-services. What is
// handed in stays the caller's and must outlive the root.
struct AppParts
{
    Device *device = nullptr;
    AudioOutput *sound_output = nullptr;
    AdSdk *ad_sdk = nullptr;
    GamesSdk *games_sdk = nullptr;
    ShareSheet *share_sheet = nullptr;
    // Stand-in leaderboard ids for every board, as --simulate-services has them, so that a
    // signed-in player sees every board online.
    bool stand_in_boards = false;
};

// Creates the long-lived services in start-up order and owns them for the whole run.
class CompositionRoot
{
public:
    explicit CompositionRoot(const AppOptions &options, AppClocks clocks = {}, AppParts parts = {});
    ~CompositionRoot();

    CompositionRoot(const CompositionRoot &) = delete;
    CompositionRoot &operator=(const CompositionRoot &) = delete;

    const QString &data_dir() const;
    // The folder the options name, or the user-data directory.
    static QString data_dir_of(const AppOptions &options);
    SaveManager &save_manager() const;
    ProgressRecorder &progress_recorder() const;
    Ads &ads() const;
    PlayGames &play_games() const;
    RoundRecording &round_recording() const;
    Feedback &feedback() const;
    Device &device() const;
    AppState &app_state() const;
    Theme &theme() const;
    // What the root hands to every screen.
    ScreenServices screen_services() const;
    ShareManager &share_manager() const;
    // The phone's ad network and games service, or the stand-ins of --simulate-services.
    AdSdk &ad_sdk() const;
    GamesSdk &games_sdk() const;
    // The simulated ad network's forms and ads, in front of the screens of `window`, where the
    // player answers and closes them; nothing with the real services.
    void show_stand_ins(QQuickWindow &window) const;
    // Whether a stand-in of --simulate-services still owes an answer it will give by itself.
    bool simulated_answers_pending() const;

private:
    QString _data_dir;
    // The parts in use, each the caller's or one of the root's own below.
    AppParts _parts;
    // Declared first so the save store outlives every service that reads it.
    std::unique_ptr<FileSystem> _file_system;
    std::unique_ptr<SaveManager> _save_manager;
    std::unique_ptr<ProgressRecorder> _progress_recorder;
    AppClocks _clocks;
    std::unique_ptr<Scheduler> _timers;
    std::unique_ptr<Scheduler> _ad_timers;
    std::unique_ptr<AdSdk> _ad_sdk;
    std::unique_ptr<GamesSdk> _games_sdk;
    std::unique_ptr<Ads> _ads;
    std::unique_ptr<PlayGames> _play_games;
    std::unique_ptr<RoundRecording> _round_recording;
    std::unique_ptr<Device> _device;
    std::unique_ptr<AppState> _app_state;
    std::unique_ptr<Theme> _theme;
    std::unique_ptr<ShareSheet> _share_sheet;
    std::unique_ptr<ShareManager> _share_manager;
    // Last, so the service goes before the output and the settings it uses.
    std::unique_ptr<AudioOutput> _audio;
    std::unique_ptr<Feedback> _feedback;
};

} // namespace zk
