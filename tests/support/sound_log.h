#pragma once

#include "platform/absent_device.h"
#include "services/audio_output.h"
#include "services/feedback.h"
#include "services/feedback_events.h"

#include <QStringList>

// A Feedback service whose output writes down the name of every event it was asked to sound.
class SoundLog final : public zk::AudioOutput
{
public:
    int add_clip(const zk::Clip &) override { return _clips++; }
    void play(int clip_id) override
    {
        events.append(QString(zk::FeedbackEvents::EVENTS()[std::size_t(clip_id)].name));
    }
    void stop_all() override {}

    QStringList take()
    {
        QStringList out = events;
        events.clear();
        return out;
    }

    QStringList events;

private:
    int _clips = 0;
};

struct LoggedFeedback
{
    zk::AbsentDevice device;
    SoundLog log;
    zk::Feedback feedback{[](const QString &) { return true; }, device, log};
};
