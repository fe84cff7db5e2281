#pragma once

#include "services/synth.h"

#include <QLatin1StringView>

#include <array>

namespace zk {

struct FeedbackEvent
{
    QLatin1StringView name;
    QList<Note> notes;
    int vibrate_ms = 0;
};

// The fixed table of feedback events: what each one sounds like and how long it vibrates.
class FeedbackEvents
{
public:
    static constexpr int COUNT = 9;

    static const std::array<FeedbackEvent, COUNT> &EVENTS();
    // The event's row in EVENTS, or -1; compares in place so it never allocates.
    static int index_of(QStringView name);
};

} // namespace zk
