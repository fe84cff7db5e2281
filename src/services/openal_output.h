#pragma once

#include "services/audio_output.h"

#include <QList>
#include <QObject>

#include <array>
#include <functional>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace zk {

class Scheduler;

// Mixes clips through OpenAL Soft: one buffer per clip and a ring of voices (sources) per clip,
// so a play past the last voice cuts off the oldest. Without a device every call is a no-op.
// Given a timer, the device rests (its mixer stops) once nothing has sounded for REST_AFTER_MS
// and wakes at the next play. Opened in the background, the device opens and the clips given by
// add_clip_made_by() are made on a worker thread, so neither holds up the first frame; the first
// call that needs the device (a play, the first rest check) waits for the worker and takes over.
class OpenAlOutput final : public AudioOutput
{
public:
    static constexpr int VOICES = 6;
    static constexpr qint64 REST_AFTER_MS = 1500;
    // Milliseconds of a monotonic clock.
    using MsecClock = std::function<qint64()>;

    enum class Target {
        // The system's default output device.
        Device,
        // No device: mono 16-bit output that the owner pulls with render(), at its own pace.
        Loopback,
    };

    enum class Opening {
        NOW,
        IN_BACKGROUND,
    };

    explicit OpenAlOutput(Target target = Target::Device, Opening opening = Opening::NOW);
    ~OpenAlOutput() override;

    OpenAlOutput(const OpenAlOutput &) = delete;
    OpenAlOutput &operator=(const OpenAlOutput &) = delete;

    bool is_open() const;

    int add_clip(const Clip &clip) override;
    int add_clip_made_by(std::function<Clip()> make) override;
    void play(int clip_id) override;
    void stop_all() override;

    // How many voices of the clip are sounding, and how far into the clip each one is.
    int sounding(int clip_id) const;
    QList<double> sounding_offsets(int clip_id) const;
    // The device's output latency as OpenAL reports it, or -1 when it cannot tell.
    qint64 latency_nsec() const;
    // Loopback only: mixes the next frames into out.
    void render(qint16 *out, int frames);

    // Lets the device rest after a silence, timed by `timer` against `now_ms`; a device that
    // cannot pause (or no device) keeps running as before.
    void rest_when_silent(Scheduler &timer, MsecClock now_ms);
    // Whether the device is resting now.
    bool is_resting() const;

private:
    struct Player
    {
        unsigned buffer = 0;
        std::array<unsigned, VOICES> voices{};
        int next = 0;
        bool ready = false;
        bool failed = false;
        qint64 length_ms = 0;
    };
    struct Device;
    struct Pending
    {
        int id = 0;
        std::function<Clip()> make;
    };

    // Opens the device; on the worker thread while opening in the background.
    void open(Target target);
    // Whether the device is open, without waiting for the worker.
    bool opened() const;
    // Sets up the player for a clip on the open device.
    Player player_for(const Clip &clip) const;
    // Makes the clips handed to the worker until the owner takes over.
    void make_pending();
    // Waits for the worker, if any, and takes over what it opened and made.
    void settle() const;
    void take_over_from_worker();
    void release();
    void close_device();
    void check_rest_later();
    void check_rest();

    std::unique_ptr<Device> _device;
    std::vector<Player> _players;
    std::thread _worker;
    // Shared with the worker: clips go to it until the first call that needs the device.
    std::mutex _pending_mutex;
    std::condition_variable _pending_changed;
    std::vector<Pending> _pending;
    bool _clips_to_worker = false;
    // Written by the worker, read once it has been joined.
    std::vector<std::pair<int, Player>> _made;
    Scheduler *_rest_timer = nullptr;
    MsecClock _now_ms;
    // Context of the pending rest check, so a check outliving the output is dropped.
    std::unique_ptr<QObject> _rest_context;
    bool _rest_check_pending = false;
    bool _resting = false;
    // When the last sound started so far ends.
    qint64 _quiet_from_ms = 0;
};

} // namespace zk
