/*
 * Plays short clips through OpenAL Soft, on the default device or on a loopback device that
 * render() pulls from. A clip becomes a player, holding one buffer and its voices, and its id is
 * the player's place in the list. In background mode a worker opens the device and fills a
 * separate list, and settle() joins it and moves the results over before the owner touches the
 * device. Plays push forward the time at which sound ends, and timer checks pause the device once
 * that time is far enough past.
 */
#include "services/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "core/scheduler.h"

#include <QtGlobal>

#include <algorithm>

#include <dlfcn.h>

namespace zk {

struct OpenAlOutput::Device
{
    ALCdevice *device = nullptr;
    ALCcontext *context = nullptr;
    LPALCRENDERSAMPLESSOFT render_samples = nullptr;
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;
};

namespace {

constexpr ALCint MIX_RATE = Synth::MIX_RATE;
// Enough mono sources for every voice of every clip, with room for new events.
constexpr ALCint MONO_SOURCES = 128;

// ALSA prints every failed probe of a missing card on stderr through its error handler; OpenAL
// Soft loads the same library, so a silent handler set here covers its probing too.
void ignore_alsa_error(const char *, int, const char *, int, const char *, ...) {}

void quieten_alsa()
{
    using ErrorHandler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    // The handle is kept and never closed, so the library that holds the handler stays loaded;
    // without the library there is nothing to quieten.
    static void *const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa)
        return;
    if (auto set_handler = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set_handler(&ignore_alsa_error);
}

} // namespace

OpenAlOutput::OpenAlOutput(Target target, Opening opening)
    : _device(std::make_unique<Device>())
{
    // The library would print its own error beside the one warning below; it reads this once.
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        qputenv("ALSOFT_LOGLEVEL", "0");
    if (opening == Opening::IN_BACKGROUND) {
        // Set before the thread starts: a worker that found the flag clear and the queue empty
        // would leave at once.
        _clips_to_worker = true;
        _worker = std::thread([this, target] {
            open(target);
            make_pending();
        });
        return;
    }
    open(target);
    if (!is_open())
        qWarning("No audio device could be opened; the game runs without sound.");
}

void OpenAlOutput::open(Target target)
{
    if (target == Target::Loopback) {
        auto open_loopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        _device->render_samples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (open_loopback && _device->render_samples)
            _device->device = open_loopback(nullptr);
        // Mono 16-bit frames match render(), whose frame count is therefore also its count of
        // qint16 values; the zero ends the list.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                     ALC_FREQUENCY, MIX_RATE,
                                     ALC_MONO_SOURCES, MONO_SOURCES,
                                     0};
        if (_device->device)
            _device->context = alcCreateContext(_device->device, attributes);
    } else {
        quieten_alsa();
        _device->device = alcOpenDevice(nullptr);
        // The period size and count come from alsoft.conf beside the executable; OpenAL Soft
        // ignores ALC_REFRESH for playback devices.
        const ALCint attributes[] = {ALC_FREQUENCY, MIX_RATE, ALC_MONO_SOURCES, MONO_SOURCES, 0};
        if (_device->device)
            _device->context = alcCreateContext(_device->device, attributes);
    }
    // A half-opened device is closed again, so a non-null context alone tells opened() that
    // everything worked.
    if (!_device->context || !alcMakeContextCurrent(_device->context)) {
        close_device();
        return;
    }
    // A loopback device mixes when it is pulled, so its pause functions stay null and it is never
    // rested.
    if (target == Target::Device && alcIsExtensionPresent(_device->device, "ALC_SOFT_pause_device")) {
        _device->pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_device->device, "alcDevicePauseSOFT"));
        _device->resume =
            reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(_device->device, "alcDeviceResumeSOFT"));
    }
}

void OpenAlOutput::make_pending()
{
    std::unique_lock lock(_pending_mutex);
    for (;;) {
        // An empty queue ends the worker only after the flag is cleared, so clips queued before
        // the takeover are still made.
        _pending_changed.wait(lock, [this] { return !_pending.empty() || !_clips_to_worker; });
        if (_pending.empty())
            return;
        std::vector<Pending> batch;
        // The batch is taken under the lock but made without it, so the owner can queue more clips
        // without waiting for one to be synthesized.
        batch.swap(_pending);
        lock.unlock();
        for (Pending &pending : batch)
            _made.emplace_back(pending.id, player_for(pending.make()));
        lock.lock();
    }
}

void OpenAlOutput::settle() const
{
    // The thread stays joinable until the takeover joins it, so the work happens once and later
    // calls cost a single test. The cast lets const queries bring in the worker's results too.
    if (_worker.joinable())
        const_cast<OpenAlOutput *>(this)->take_over_from_worker();
}

void OpenAlOutput::take_over_from_worker()
{
    {
        std::lock_guard lock(_pending_mutex);
        // Without this the worker would wait for more clips for ever and the join below would not
        // return. The lock is dropped before joining because the worker needs it again after each
        // batch.
        _clips_to_worker = false;
    }
    _pending_changed.notify_one();
    _worker.join();
    for (auto &[id, player] : _made)
        _players[std::size_t(id)] = player;
    _made.clear();
    if (!opened())
        qWarning("No audio device could be opened; the game runs without sound.");
    for (const Player &player : _players) {
        if (player.failed)
            qWarning("Could not hand a sound clip to the audio device; it stays silent.");
    }
}

OpenAlOutput::~OpenAlOutput()
{
    // The worker has to be joined first, since destroying a joinable std::thread ends the program,
    // and its clips must be in the list to be freed.
    settle();
    stop_all();
    release();
}

void OpenAlOutput::release()
{
    if (_device->context) {
        for (Player &player : _players) {
            if (!player.ready)
                continue;
            // Sources go before their buffer, because OpenAL refuses to delete a buffer still
            // attached to a source.
            alDeleteSources(VOICES, player.voices.data());
            alDeleteBuffers(1, &player.buffer);
            player.ready = false;
        }
    }
    close_device();
}

void OpenAlOutput::close_device()
{
    if (_device->context) {
        // A context must not be current when it is destroyed, and the device is closed only after
        // its context is gone.
        if (alcGetCurrentContext() == _device->context)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(_device->context);
        _device->context = nullptr;
    }
    if (_device->device) {
        alcCloseDevice(_device->device);
        _device->device = nullptr;
    }
}

bool OpenAlOutput::opened() const
{
    return _device->context != nullptr;
}

bool OpenAlOutput::is_open() const
{
    settle();
    return opened();
}

OpenAlOutput::Player OpenAlOutput::player_for(const Clip &clip) const
{
    Player player;
    if (opened() && clip.sample_count() > 0) {
        alGetError();
        alGenBuffers(1, &player.buffer);
        alBufferData(player.buffer, AL_FORMAT_MONO16, clip.pcm.constData(),
                     ALsizei(clip.sample_count() * 2), MIX_RATE);
        alGenSources(VOICES, player.voices.data());
        if (alGetError() == AL_NO_ERROR) {
            for (ALuint voice : player.voices) {
                // Heard as it was made: no distance, no panning.
                alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
                alSource3f(voice, AL_POSITION, 0.0f, 0.0f, 0.0f);
                alSourcei(voice, AL_BUFFER, ALint(player.buffer));
            }
            player.ready = alGetError() == AL_NO_ERROR;
        }
        if (!player.ready) {
            player.failed = true;
            alDeleteSources(VOICES, player.voices.data());
            alDeleteBuffers(1, &player.buffer);
            // Deleting names that were never generated may itself raise an error, which is dropped
            // here.
            alGetError();
        }
    }
    // Rounds up, so a clip is not taken to end early: one sample gives 1 ms, where plain division
    // gives 0 at rates above 1000 Hz.
    player.length_ms = (qint64(clip.sample_count()) * 1000 + MIX_RATE - 1) / MIX_RATE;
    return player;
}

int OpenAlOutput::add_clip(const Clip &clip)
{
    return add_clip_made_by([clip] { return clip; });
}

int OpenAlOutput::add_clip_made_by(std::function<Clip()> make)
{
    const int id = int(_players.size());
    {
        std::lock_guard lock(_pending_mutex);
        if (_clips_to_worker) {
            // An empty player holds the place, so ids keep following the order of the calls; the
            // takeover later puts the worker's result there.
            _players.emplace_back();
            _pending.push_back({id, std::move(make)});
            _pending_changed.notify_one();
            return id;
        }
    }
    settle();
    Player player = player_for(make());
    if (player.failed)
        qWarning("Could not hand a sound clip to the audio device; it stays silent.");
    _players.push_back(player);
    return id;
}

void OpenAlOutput::play(int clip_id)
{
    settle();
    if (clip_id < 0 || clip_id >= int(_players.size()))
        return;
    Player &player = _players[std::size_t(clip_id)];
    if (!player.ready)
        return;
    // The ring's next voice is the one started longest ago; playing it again restarts it.
    alSourcePlay(player.voices[std::size_t(player.next)]);
    player.next = (player.next + 1) % VOICES;
    if (_resting) {
        // Started after the source, so the mixer's first period already holds it: a sound card's
        // backend mixes its whole buffer at once when it starts, silence if nothing was playing.
        _device->resume(_device->device);
        _resting = false;
    }
    if (_rest_timer) {
        // A clip started earlier may outlast this one: a 340 ms clip at 1000 ends at 1340, and a
        // 35 ms clip at 1100 leaves that unchanged.
        _quiet_from_ms = std::max(_quiet_from_ms, _now_ms() + player.length_ms);
        check_rest_later();
    }
}

void OpenAlOutput::rest_when_silent(Scheduler &timer, MsecClock now_ms)
{
    // A device still opening is checked at the first rest check.
    if (!_worker.joinable() && (!is_open() || !_device->pause || !_device->resume))
        return;
    _rest_timer = &timer;
    _now_ms = std::move(now_ms);
    _rest_context = std::make_unique<QObject>();
    _quiet_from_ms = _now_ms();
    check_rest_later();
}

bool OpenAlOutput::is_resting() const
{
    return _resting;
}

// One check is pending at most, so a burst of plays schedules nothing after its first.
void OpenAlOutput::check_rest_later()
{
    if (_rest_check_pending || _resting)
        return;
    _rest_check_pending = true;
    // If sound ends at 1340 and the time is 1100, the check comes after 1340 + 1500 - 1100 = 1740
    // ms.
    const qint64 wait = std::max<qint64>(0, _quiet_from_ms + REST_AFTER_MS - _now_ms());
    _rest_timer->call_after(wait, _rest_context.get(), [this] { check_rest(); });
}

void OpenAlOutput::check_rest()
{
    _rest_check_pending = false;
    settle();
    // For a background opening this is the test that rest_when_silent() had to skip; clearing the
    // timer ends the tracking in play().
    if (!is_open() || !_device->pause || !_device->resume) {
        _rest_timer = nullptr;
        return;
    }
    if (_resting)
        return;
    // A play since the check was scheduled has moved the end of sound, so the wait is worked out
    // again from there.
    if (_now_ms() < _quiet_from_ms + REST_AFTER_MS) {
        check_rest_later();
        return;
    }
    _device->pause(_device->device);
    _resting = true;
}

void OpenAlOutput::stop_all()
{
    settle();
    for (Player &player : _players) {
        if (player.ready)
            alSourceStopv(VOICES, player.voices.data());
    }
}

int OpenAlOutput::sounding(int clip_id) const
{
    return int(sounding_offsets(clip_id).size());
}

QList<double> OpenAlOutput::sounding_offsets(int clip_id) const
{
    settle();
    QList<double> offsets;
    if (clip_id < 0 || clip_id >= int(_players.size()))
        return offsets;
    const Player &player = _players[std::size_t(clip_id)];
    if (!player.ready)
        return offsets;
    for (ALuint voice : player.voices) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            continue;
        ALfloat seconds = 0.0f;
        alGetSourcef(voice, AL_SEC_OFFSET, &seconds);
        offsets.append(double(seconds));
    }
    return offsets;
}

qint64 OpenAlOutput::latency_nsec() const
{
    if (!is_open() || !alcIsExtensionPresent(_device->device, "ALC_SOFT_device_clock"))
        return -1;
    auto get_integer64 = reinterpret_cast<LPALCGETINTEGER64VSOFT>(
        alcGetProcAddress(_device->device, "alcGetInteger64vSOFT"));
    if (!get_integer64)
        return -1;
    ALCint64SOFT latency = -1;
    get_integer64(_device->device, ALC_DEVICE_LATENCY_SOFT, 1, &latency);
    return qint64(latency);
}

void OpenAlOutput::render(qint16 *out, int frames)
{
    // render_samples is set for a loopback target alone, so for a real device this returns and
    // leaves the buffer as it was.
    if (!is_open() || !_device->render_samples || frames <= 0)
        return;
    _device->render_samples(_device->device, out, frames);
}

} // namespace zk
