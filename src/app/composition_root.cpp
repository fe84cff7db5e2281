/*
 * Creates the app's services in the order they depend on each other and hands them out as pointers
 * and references. A platform part the caller leaves null is filled with one owned here, simulated
 * or absent as the options say; after construction _parts and _clocks name what is in use, whoever
 * owns it. Each service that QML reaches through a static instance is published as soon as it
 * exists and withdrawn in the destructor. Whatever is handed out stays owned here or by the
 * caller, so the root must outlive its users.
 */
#include "app/composition_root.h"

#include "app/ad_stand_in.h"
#include "screens/main/main_screen.h"

#include "core/posix_file_system.h"
#include "core/scheduler.h"
#include "platform/absent_ad_sdk.h"
#include "platform/absent_device.h"
#include "platform/absent_games_sdk.h"
#include "platform/absent_share_sheet.h"
#include "platform/simulated_ad_sdk.h"
#include "platform/simulated_games_sdk.h"
#include "platform/simulated_share_sheet.h"
#include "services/ads.h"
#include "services/play_games.h"
#include "services/app_state.h"
#include "services/feedback.h"
#include "services/openal_output.h"
#include "services/progress_recorder.h"
#include "services/round_recording.h"
#include "services/save_manager.h"
#include "services/share_manager.h"
#include "screens/share/share_card.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QStandardPaths>

namespace zk {

namespace {
// With simulated services the two-day wait before the first consent form is cut to this.
constexpr qint64 SIMULATED_GRACE_MS = 3000;

// Both clocks count whole seconds since 1970, not milliseconds. A clock passed in wins over the
// system's.
std::function<qint64()> wall_clock(std::function<qint64()> given)
{
    if (given)
        return given;
    return [] { return QDateTime::currentSecsSinceEpoch(); };
}
} // namespace

// C++ initialises members in the order the class declares them, whatever the order of this list:
// the folder and the file system must be declared before the save manager, and that before the
// progress recorder.
CompositionRoot::CompositionRoot(const AppOptions &options, AppClocks clocks, AppParts parts)
    : _data_dir(data_dir_of(options))
    , _parts(parts)
    , _file_system(std::make_unique<PosixFileSystem>())
    // First of all services: the others read the save store while they start.
    , _save_manager(std::make_unique<SaveManager>(_data_dir, wall_clock(clocks.unix_seconds), *_file_system))
    , _progress_recorder(std::make_unique<ProgressRecorder>(*_save_manager))
{
    // The pattern for each replaceable part: one passed in is used but not owned, a missing one is
    // made, kept in a member and entered in _parts. Later code reads only _parts.
    if (!_parts.device) {
        _device = std::make_unique<AbsentDevice>();
        _parts.device = _device.get();
    }
    if (!clocks.running_ms) {
        QElapsedTimer since_start;
        since_start.start();
        // The lambda keeps a copy of the started timer, so this clock counts milliseconds from
        // this point on.
        clocks.running_ms = [since_start] { return since_start.elapsed(); };
    }
    // `clocks` is moved from here, so everything below must read _clocks.
    _clocks = std::move(clocks);
    SaveManagerQml::instance = _save_manager.get();
    ProgressRecorderQml::instance = _progress_recorder.get();

    // Sound and vibration settings are read at every event, so a change applies at once.
    // Opening the device and making the clips take a few ms, done beside the first frame.
    OpenAlOutput *mixer = nullptr;
    if (!_parts.sound_output) {
        auto openal = std::make_unique<OpenAlOutput>(OpenAlOutput::Target::Device, OpenAlOutput::Opening::IN_BACKGROUND);
        // The concrete type is needed again further down, once the timers are settled, while
        // _audio takes over the ownership. For an output passed in, `mixer` stays null and its
        // resting is left alone.
        mixer = openal.get();
        _audio = std::move(openal);
        _parts.sound_output = _audio.get();
    }
    _feedback = std::make_unique<Feedback>(
        [store = _save_manager.get()](const QString &key) { return store->get_value(key).toBool(); },
        *_parts.device, *_parts.sound_output);
    FeedbackQml::instance = _feedback.get();

    // Ads and leaderboards over the phone services, which a desktop build lacks; on request
    // over simulated ones so that every online path can be tried.
    if (!_clocks.timers) {
        _timers = std::make_unique<QtScheduler>();
        _clocks.timers = _timers.get();
    }
    // The mixer stops while nothing sounds, so an idle screen costs no processor time.
    if (mixer)
        mixer->rest_when_silent(*_clocks.timers, _clocks.running_ms);
    // Only Ads gets the capped timers. The simulated SDKs and the screens keep the ordinary ones,
    // so their delays are not shortened.
    Scheduler *ad_timers = _clocks.timers;
    LeaderboardIds leaderboard_ids = LeaderboardIds::from_build();
    // Must be settled before the simulated games SDK and PlayGames are made, since both are built
    // from these ids.
    if (options.simulate_services || _parts.stand_in_boards)
        leaderboard_ids = leaderboard_ids.with_stand_ins();
    if (options.simulate_services) {
        // The two-day wait of 172,800,000 ms comes down to 3000 ms this way.
        _ad_timers = std::make_unique<CappedScheduler>(*_clocks.timers, SIMULATED_GRACE_MS);
        ad_timers = _ad_timers.get();
        // Shows the info messages of the simulated parts. The call replaces rules set by an
        // earlier setFilterRules().
        QLoggingCategory::setFilterRules(QStringLiteral("zk.simulated.*.info=true"));
    }
    if (!_parts.ad_sdk) {
        if (options.simulate_services)
            _ad_sdk = std::make_unique<SimulatedAdSdk>(SimulatedAdSdk::friendly_script(), *_clocks.timers);
        else
            _ad_sdk = std::make_unique<AbsentAdSdk>();
        _parts.ad_sdk = _ad_sdk.get();
    }
    if (!_parts.games_sdk) {
        if (options.simulate_services) {
            _games_sdk = std::make_unique<SimulatedGamesSdk>(
                SimulatedGamesSdk::friendly_script(leaderboard_ids.lower_is_better_by_id()), *_clocks.timers);
        } else {
            _games_sdk = std::make_unique<AbsentGamesSdk>();
        }
        _parts.games_sdk = _games_sdk.get();
    }
    _ads = std::make_unique<Ads>(*_parts.ad_sdk, *_save_manager, _clocks.running_ms, *ad_timers);
    AdsQml::instance = _ads.get();
    _ads->start();
    _play_games = std::make_unique<PlayGames>(*_parts.games_sdk, *_save_manager, leaderboard_ids);
    PlayGamesQml::instance = _play_games.get();
    _play_games->start();
    // Takes the ads and games services as plain pointers, so both must exist by now.
    _round_recording =
        std::make_unique<RoundRecording>(*_save_manager, *_progress_recorder, _ads.get(), _play_games.get());
    SaveManager *save = _save_manager.get();
    // The lock is looked up in the save at each call, so a level unlocked during play opens
    // without telling AppState. The lambda holds a plain pointer, valid as long as the save
    // manager lives.
    _app_state = std::make_unique<AppState>(
        [save](const QString &game_id, int level) { return save->is_level_unlocked(game_id, level); });
    AppStateQml::instance = _app_state.get();

    // Built once; every control in the display tree reads this one instance.
    _theme = build_theme();
    ThemeQml::instance = _theme.get();

    // Last: the card draws its badge in the theme's pill, taken here once for every share.
    if (!_parts.share_sheet) {
        if (options.simulate_services)
            _share_sheet = std::make_unique<SimulatedShareSheet>();
        else
            _share_sheet = std::make_unique<AbsentShareSheet>();
        _parts.share_sheet = _share_sheet.get();
    }
    _share_manager = std::make_unique<ShareManager>(
        *_save_manager, *_progress_recorder, *_parts.share_sheet, _data_dir,
        [badge = _theme->label(QStringLiteral("BadgeLabel"))](const QString &game_id, const QVariantMap &record,
                                                              bool has_store_link) {
            // A new card is made for each picture, so nothing is carried over from the share
            // before.
            ShareCard card(badge);
            card.setup(game_id, record, has_store_link);
            return card.render();
        },
        ShareManager::default_store_url());
    ShareManagerQml::instance = _share_manager.get();
}

// The body of a destructor runs before the members are destroyed, so no instance is left pointing
// at a service that is gone. The instances are shared by the whole program: a second root alive at
// the same time would take them over, and the end of either would clear them for both.
CompositionRoot::~CompositionRoot()
{
    ShareManagerQml::instance = nullptr;
    ThemeQml::instance = nullptr;
    AppStateQml::instance = nullptr;
    PlayGamesQml::instance = nullptr;
    AdsQml::instance = nullptr;
    FeedbackQml::instance = nullptr;
    ProgressRecorderQml::instance = nullptr;
    SaveManagerQml::instance = nullptr;
}

// Reads nothing but the options, as it runs before the members are set. The default folder is
// derived from the application's names in Qt, which must therefore be set before the root is
// built.
QString CompositionRoot::data_dir_of(const AppOptions &options)
{
    return options.data_dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                      : options.data_dir;
}

const QString &CompositionRoot::data_dir() const
{
    return _data_dir;
}

SaveManager &CompositionRoot::save_manager() const
{
    return *_save_manager;
}

ProgressRecorder &CompositionRoot::progress_recorder() const
{
    return *_progress_recorder;
}

Ads &CompositionRoot::ads() const
{
    return *_ads;
}

PlayGames &CompositionRoot::play_games() const
{
    return *_play_games;
}

RoundRecording &CompositionRoot::round_recording() const
{
    return *_round_recording;
}

Feedback &CompositionRoot::feedback() const
{
    return *_feedback;
}

// Gives the device in use, whether passed in or made here.
Device &CompositionRoot::device() const
{
    return *_parts.device;
}

AppState &CompositionRoot::app_state() const
{
    return *_app_state;
}

Theme &CompositionRoot::theme() const
{
    return *_theme;
}

ScreenServices CompositionRoot::screen_services() const
{
    ScreenServices services;
    services.app_state = _app_state.get();
    services.save_manager = _save_manager.get();
    services.progress_recorder = _progress_recorder.get();
    services.feedback = _feedback.get();
    services.ads = _ads.get();
    services.play_games = _play_games.get();
    services.device = _parts.device;
    // The uncapped scheduler, also when services are simulated.
    services.scheduler = _clocks.timers;
    // The constructor fills in no default for this clock or the input clock; they are passed on as
    // the caller gave them.
    services.round_clock = _clocks.round_usec;
    services.input_clock = _clocks.input_usec;
    services.share_manager = _share_manager.get();
    services.round_recording = _round_recording.get();
    return services;
}

ShareManager &CompositionRoot::share_manager() const
{
    return *_share_manager;
}

AdSdk &CompositionRoot::ad_sdk() const
{
    return *_parts.ad_sdk;
}

GamesSdk &CompositionRoot::games_sdk() const
{
    return *_parts.games_sdk;
}

// Tells the window grab to wait while a scripted answer is still due. The casts give null for any
// other SDK, which then counts as having nothing pending; a simulated one passed in by the caller
// is found too.
bool CompositionRoot::simulated_answers_pending() const
{
    if (auto *network = qobject_cast<SimulatedAdSdk *>(_parts.ad_sdk); network && network->answers().pending_count() > 0)
        return true;
    auto *games = qobject_cast<SimulatedGamesSdk *>(_parts.games_sdk);
    return games && games->answers().pending_count() > 0;
}

// Call it once the root screen is in the window, as AppWindow::start() does: the root is looked up
// among the content item's direct children to connect the back gesture.
void CompositionRoot::show_stand_ins(QQuickWindow &window) const
{
    if (auto *simulated = qobject_cast<SimulatedAdSdk *>(_parts.ad_sdk); simulated && simulated->script().waits_for_player) {
        // The content item owns the panel, which therefore goes with the window. Without a root
        // the panel is still made, only the back gesture does not reach it.
        auto *stand_in = new AdStandIn(*simulated, window.contentItem());
        if (auto *root = window.contentItem()->findChild<MainScreen *>(QString(), Qt::FindDirectChildrenOnly))
            root->add_back_answer(stand_in, [stand_in] { return stand_in->answer_back(); });
    }
}

} // namespace zk
