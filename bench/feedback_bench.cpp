// Start-up synthesis of the feedback clips and the cost of one play (settings read from a real
// save store), next to an empty call and a bare OpenAL play of one source measured in the same
// run; the time from a play to the mixer's first samples of it on a device that rests between
// sounds, next to the same on a running device; also counts the heap allocations of a play and
// prints the output latency that OpenAL reports for the configured device.
#include "core/posix_file_system.h"
#include "core/scheduler.h"
#include "platform/absent_device.h"
#include "services/feedback.h"
#include "services/openal_output.h"
#include "services/save_manager.h"

#include <AL/al.h>

#include <QTemporaryDir>

#include "empty_call_floor.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

using namespace zk;

namespace {

std::atomic<long> allocations{0};

} // namespace

void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

// Answers every call without touching a device, to show the service's own share of a play.
class NullOutput final : public AudioOutput
{
public:
    int add_clip(const Clip &) override { return clips++; }
    void play(int clip_id) override { last = clip_id; }
    void stop_all() override {}
    int clips = 0;
    int last = -1;
};

bool all_on(const QString &) { return true; }

// One device and one service for the whole run, as in the app: each service takes 54 sources.
OpenAlOutput &shared_output()
{
    static OpenAlOutput output;
    return output;
}

// The settings come from a real save store, as in the app.
Feedback &shared_feedback()
{
    static QTemporaryDir dir;
    static PosixFileSystem files;
    static SaveManager store(dir.path(), [] { return qint64(1'700'000'000); }, files);
    static AbsentDevice device;
    static Feedback feedback([](const QString &key) { return store.get_value(key).toBool(); },
                             device, shared_output());
    return feedback;
}

void BM_SynthesizeNineClips(benchmark::State &state)
{
    for (auto _ : state) {
        for (const FeedbackEvent &event : FeedbackEvents::EVENTS()) {
            Clip clip = Feedback::synthesize(event.notes);
            benchmark::DoNotOptimize(clip.pcm.constData());
        }
    }
}
BENCHMARK(BM_SynthesizeNineClips)->Unit(benchmark::kMillisecond);

// Synthesis plus handing the nine clips to OpenAL, as the app starts.
void BM_FeedbackStart(benchmark::State &state)
{
    AbsentDevice device;
    for (auto _ : state) {
        OpenAlOutput output;
        Feedback feedback(&all_on, device, output);
        benchmark::DoNotOptimize(&feedback);
    }
}
BENCHMARK(BM_FeedbackStart)->Unit(benchmark::kMillisecond);

void BM_BareOpenAlPlay(benchmark::State &state)
{
    OpenAlOutput &output = shared_output();
    if (!output.is_open()) {
        state.SkipWithError("no audio device");
        return;
    }
    ALuint source = 0;
    alGenSources(1, &source);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const short silence[64] = {};
    alBufferData(buffer, AL_FORMAT_MONO16, silence, sizeof silence, Synth::MIX_RATE);
    alSourcei(source, AL_BUFFER, ALint(buffer));
    for (auto _ : state)
        alSourcePlay(source);
    alSourceStop(source);
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
}
BENCHMARK(BM_BareOpenAlPlay);

void BM_PlayTapNoDevice(benchmark::State &state)
{
    AbsentDevice device;
    NullOutput output;
    Feedback feedback(&all_on, device, output);
    const QString tap = QStringLiteral("tap");
    for (auto _ : state)
        feedback.play(tap);
}
BENCHMARK(BM_PlayTapNoDevice);

void BM_PlayTapOpenAl(benchmark::State &state)
{
    Feedback &feedback = shared_feedback();
    const QString tap = QStringLiteral("tap");
    for (auto _ : state)
        feedback.play(tap);
    shared_output().stop_all();
}
BENCHMARK(BM_PlayTapOpenAl);


// Holds the output's rest check until the bench fires it.
class HeldTimer final : public Scheduler
{
public:
    void call_after(qint64, QObject *, std::function<void()> action) override { held = std::move(action); }
    void fire()
    {
        if (auto action = std::exchange(held, {}))
            action();
    }
    std::function<void()> held;
};

// From play() to the mixer having mixed the first samples of the clip (its voice's offset has
// moved), on a device that `rest`s before each play or on one kept running.
void first_sound(benchmark::State &state, bool rest)
{
    HeldTimer timer;
    qint64 now = 0;
    OpenAlOutput output;
    if (!output.is_open()) {
        state.SkipWithError("no audio device");
        return;
    }
    const auto &events = FeedbackEvents::EVENTS();
    const int clip = output.add_clip(Feedback::synthesize(events[std::size_t(FeedbackEvents::index_of(u"tap"))].notes));
    output.rest_when_silent(timer, [&] { return now; });
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        output.stop_all();
        if (rest) {
            now += 1'000'000;
            timer.fire();
            if (!output.is_resting()) {
                state.SkipWithError("the device does not rest");
                break;
            }
        } else {
            // Keep the device awake: a rest is never due.
            now = 0;
            timer.held = {};
            // Land the play at a random point of the mixer's period, as a tap would.
            std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 3000));
        }
        const auto begin = Clock::now();
        output.play(clip);
        QList<double> offsets;
        do {
            offsets = output.sounding_offsets(clip);
        } while (offsets.isEmpty() || offsets.first() <= 0.0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    output.stop_all();
}
void BM_FirstSoundWhileRunning(benchmark::State &state) { first_sound(state, false); }
void BM_FirstSoundAfterRest(benchmark::State &state) { first_sound(state, true); }
BENCHMARK(BM_FirstSoundWhileRunning)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_FirstSoundAfterRest)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

long allocations_per_play()
{
    Feedback &feedback = shared_feedback();
    const QString events[] = {QStringLiteral("tap"), QStringLiteral("new_best"), QStringLiteral("click")};
    for (const QString &event : events)
        feedback.play(event);
    const long before = allocations.load();
    constexpr int PLAYS = 1000;
    for (int i = 0; i < PLAYS; ++i)
        feedback.play(events[i % 3]);
    const long after = allocations.load();
    shared_output().stop_all();
    return (after - before) / PLAYS;
}

} // namespace

int main(int argc, char **argv)
{
    // The app reads alsoft.conf beside its executable; this one is elsewhere, so point at it.
    setenv("ALSOFT_CONF", ZK_ALSOFT_CONF, 0);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    reporter.against("BM_PlayTapNoDevice", "BM_EmptyCall");
    reporter.against("BM_BareOpenAlPlay", "BM_EmptyCall");
    reporter.against("BM_PlayTapOpenAl", "BM_BareOpenAlPlay");
    reporter.against("BM_FeedbackStart", "BM_SynthesizeNineClips");
    reporter.against("BM_FirstSoundAfterRest/iterations:300/manual_time",
                     "BM_FirstSoundWhileRunning/iterations:300/manual_time");
    benchmark::RunSpecifiedBenchmarks(&reporter);

    OpenAlOutput &output = shared_output();
    reporter.print_ratios();
    std::printf("allocations per play (save store settings, OpenAL output): %ld\n", allocations_per_play());
    const qint64 latency = output.latency_nsec();
    if (latency >= 0)
        std::printf("output latency reported by OpenAL: %.2f ms\n", latency / 1e6);
    else
        std::printf("output latency: no device\n");
    benchmark::Shutdown();
    return 0;
}
