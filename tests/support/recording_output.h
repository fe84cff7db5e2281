#pragma once

#include "services/audio_output.h"

#include <QList>

// An audio output that keeps every clip it is handed and every play it is asked for.
class RecordingOutput final : public zk::AudioOutput
{
public:
    int add_clip(const zk::Clip &clip) override
    {
        clips.append(clip);
        return int(clips.size()) - 1;
    }
    void play(int clip_id) override { plays.append(clip_id); }
    void stop_all() override { ++stops; }

    QList<zk::Clip> clips;
    QList<int> plays;
    int stops = 0;
};
