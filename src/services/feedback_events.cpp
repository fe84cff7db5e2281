/*
 * Keeps the table of feedback events, each with its notes and vibration length, and finds a row by
 * its name.
 */
#include "services/feedback_events.h"

namespace zk {

namespace {

Note tone(double hz, double seconds, const char *wave)
{
    // Equal start and end frequencies hold the pitch; "go" glides from 440 to 1760 Hz in 0.24 s
    // and then holds 1760 for 0.1 s.
    return {hz, hz, seconds, QString::fromLatin1(wave)};
}

Note glide(double from_hz, double to_hz, double seconds, const char *wave)
{
    return {from_hz, to_hz, seconds, QString::fromLatin1(wave)};
}

} // namespace

const std::array<FeedbackEvent, FeedbackEvents::COUNT> &FeedbackEvents::EVENTS()
{
    // Built at the first call, which may come from any thread, since a local static is initialised
    // once under a guard. COUNT must match the rows: one too many does not compile, one too few
    // leaves a nameless row at the end.
    static const std::array<FeedbackEvent, COUNT> events = {{
        {QLatin1StringView("click"), {glide(1400, 1800, 0.035, "pulse")}, 0},
        {QLatin1StringView("tap"), {tone(988, 0.04, "square"), tone(1319, 0.07, "square")}, 10},
        {QLatin1StringView("correct"), {tone(1319, 0.05, "pulse"), tone(1760, 0.11, "pulse")}, 12},
        {QLatin1StringView("wrong"), {glide(320, 110, 0.2, "square"), tone(0, 0.07, "noise")}, 70},
        {QLatin1StringView("countdown"), {tone(523, 0.08, "square")}, 0},
        {QLatin1StringView("go"), {glide(440, 1760, 0.24, "square"), tone(1760, 0.1, "pulse")}, 40},
        {QLatin1StringView("end"),
         {tone(784, 0.1, "pulse"), tone(659, 0.1, "pulse"), tone(523, 0.26, "pulse")},
         120},
        {QLatin1StringView("result"),
         {tone(523, 0.08, "pulse"), tone(659, 0.08, "pulse"), tone(784, 0.08, "pulse"),
          tone(1047, 0.24, "pulse")},
         0},
        {QLatin1StringView("new_best"),
         {tone(784, 0.07, "square"), tone(784, 0.07, "square"), tone(784, 0.07, "square"),
          tone(1047, 0.22, "square"), tone(988, 0.1, "square"), tone(1319, 0.4, "square")},
         60},
    }};
    return events;
}

int FeedbackEvents::index_of(QStringView name)
{
    const auto &events = EVENTS();
    for (int i = 0; i < COUNT; ++i) {
        if (name == events[i].name)
            return i;
    }
    return -1;
}

} // namespace zk
