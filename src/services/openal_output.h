#pragma once

#include "services/audio_output.h"

#include <QList>

#include <array>
#include <memory>
#include <vector>

namespace zk {

// Mixes clips through OpenAL Soft: one buffer per clip and a ring of voices (sources) per clip,
// so a play past the last voice cuts off the oldest. Without a device every call is a no-op.
class OpenAlOutput final : public AudioOutput
{
public:
    static constexpr int VOICES = 6;

    enum class Target {
        // The system's default output device.
        Device,
        // No device: mono 16-bit output that the owner pulls with render(), at its own pace.
        Loopback,
    };

    explicit OpenAlOutput(Target target = Target::Device);
    ~OpenAlOutput() override;

    OpenAlOutput(const OpenAlOutput &) = delete;
    OpenAlOutput &operator=(const OpenAlOutput &) = delete;

    bool is_open() const;

    int add_clip(const Clip &clip) override;
    void play(int clip_id) override;
    void stop_all() override;

    // How many voices of the clip are sounding, and how far into the clip each one is.
    int sounding(int clip_id) const;
    QList<double> sounding_offsets(int clip_id) const;
    // The device's output latency as OpenAL reports it, or -1 when it cannot tell.
    qint64 latency_nsec() const;
    // Loopback only: mixes the next frames into out.
    void render(qint16 *out, int frames);

private:
    struct Player
    {
        unsigned buffer = 0;
        std::array<unsigned, VOICES> voices{};
        int next = 0;
        bool ready = false;
    };
    struct Device;

    void release();

    std::unique_ptr<Device> _device;
    std::vector<Player> _players;
};

} // namespace zk
