/*
 * Hands the audio output one clip maker per row of the event table and keeps the returned ids in
 * the same order, so the row found for an event name picks both its clip and its vibration length.
 */
#include "services/feedback.h"

#include "core/save_key.h"
#include "platform/device.h"

namespace zk {

Feedback::Feedback(SettingReader settings, Device &device, AudioOutput &output, QObject *parent)
    : QObject(parent)
    , _settings(std::move(settings))
    , _device(device)
    , _output(output)
{
    // The output may make the clips on a thread of its own, off the first frame's way.
    for (std::size_t i = 0; i < std::size_t(FeedbackEvents::COUNT); ++i)
        _clips[i] = _output.add_clip_made_by([i] { return synthesize(FeedbackEvents::EVENTS()[i].notes); });
}

Feedback::~Feedback()
{
    // The output is only borrowed, so clips still sounding would otherwise play on after this
    // object is gone.
    _output.stop_all();
}

Clip Feedback::synthesize(const QList<Note> &notes)
{
    return Synth::synthesize(notes);
}

void Feedback::play(const QString &event)
{
    const int index = FeedbackEvents::index_of(event);
    if (index < 0) {
        qCritical("Unknown feedback event: %s", qUtf8Printable(event));
        return;
    }
    if (_settings(save_key::SOUND_ENABLED))
        _output.play(_clips[std::size_t(index)]);
    const int vibrate_ms = FeedbackEvents::EVENTS()[std::size_t(index)].vibrate_ms;
    if (vibrate_ms > 0 && _settings(save_key::VIBRATION_ENABLED) && _device.is_mobile())
        _device.vibrate(vibrate_ms);
}

} // namespace zk
