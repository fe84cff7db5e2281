#pragma once

#include "services/audio_output.h"
#include "services/feedback_events.h"
#include "services/qml_singleton.h"
#include "services/synth.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

namespace zk {

class Device;

// Turns named feedback events into a sound and, for some, a vibration of the handheld.
// The clips are made once here; the sound and vibration settings are read at every play.
class Feedback : public QObject
{
    Q_OBJECT

public:
    // Answers a boolean setting of the save store by its key.
    using SettingReader = std::function<bool(const QString &key)>;

    static constexpr int MIX_RATE = Synth::MIX_RATE;
    static constexpr double VOLUME = Synth::VOLUME;

    Feedback(SettingReader settings, Device &device, AudioOutput &output,
             QObject *parent = nullptr);
    ~Feedback() override;

    Q_INVOKABLE void play(const QString &event);

    static Clip synthesize(const QList<Note> &notes);

private:
    SettingReader _settings;
    Device &_device;
    AudioOutput &_output;
    std::array<int, FeedbackEvents::COUNT> _clips{};
};

ZK_QML_SINGLETON_INSTANCE(Feedback)

} // namespace zk
