// Start-up synthesis of the feedback clips and the cost of one play (settings read from a real
// save store), next to an empty call and a bare OpenAL play of one source measured in the same
// run; also counts the heap allocations of a play and prints the output latency that OpenAL
// reports for the configured device.
#include "core/posix_file_system.h"
#include "platform/absent_device.h"
#include "services/feedback.h"
#include "services/openal_output.h"
#include "services/save_manager.h"

#include <AL/al.h>

#include <QTemporaryDir>

#include "empty_call_floor.h"

#include <benchmark/benchmark.h>

#include <atomic>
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
