#pragma once

#include "services/synth.h"

#include <functional>

namespace zk {

// Where feedback clips are mixed and heard.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    // Takes a clip once, at start-up, and answers the id that play() takes.
    virtual int add_clip(const Clip &clip) = 0;
    // Takes the clip that `make` returns, for an output that may make it later on a thread of its
    // own, before the clip first plays; `make` must need nothing of its caller's thread.
    virtual int add_clip_made_by(std::function<Clip()> make) { return add_clip(make()); }
    // Starts the clip from its beginning, over its plays still sounding; never allocates.
    virtual void play(int clip_id) = 0;
    virtual void stop_all() = 0;
};

} // namespace zk
