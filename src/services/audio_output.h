#pragma once

#include "services/synth.h"

namespace zk {

// Where feedback clips are mixed and heard.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    // Takes a clip once, at start-up, and answers the id that play() takes.
    virtual int add_clip(const Clip &clip) = 0;
    // Starts the clip from its beginning, over its plays still sounding; never allocates.
    virtual void play(int clip_id) = 0;
    virtual void stop_all() = 0;
};

} // namespace zk
