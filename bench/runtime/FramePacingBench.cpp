// The frame loop's pacing on an empty stage: the real Application loop (window, events, the display
// engine clearing and presenting an empty stage) for a few hundred frames at 60 fps, beside empty
// loops in the same run: the loop's own pacer with no work (its floor), an absolute-deadline sleep
// with 0.3 ms of spin, and a relative delay followed by spinning on the clock. Reported: CPU per
// frame, the share of it spent between frames, and the intervals' p50, p99 and max.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display/Engine.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FramePacer.h"
#include "platform/runtime/NativeStage.h"

namespace {

constexpr int kFrames = 300;
constexpr std::int64_t kPeriod = 1'000'000'000 / 60;

std::int64_t clockNs(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
std::int64_t now() {
    return clockNs(CLOCK_MONOTONIC);
}
std::int64_t threadCpu() {
    return clockNs(CLOCK_THREAD_CPUTIME_ID);
}

// What a loop records: each frame's start, and the CPU spent between frames (the pacing wait with
// the event pump) where the loop can tell it apart from the frame's own work.
struct Record {
    std::vector<std::int64_t> starts;
    std::int64_t betweenCpu = -1;
};

// Runs `loop`; reports its CPU and its intervals.
void measure(benchmark::State& state, const std::function<void(Record&)>& loop) {
    Record r;
    std::int64_t cpu = 0;
    for (auto _ : state) {
        r = Record{};
        r.starts.reserve(kFrames + 1);
        const std::int64_t cpu0 = threadCpu();
        loop(r);
        cpu = threadCpu() - cpu0;
    }
    const std::vector<std::int64_t>& starts = r.starts;
    std::vector<double> ms;
    for (std::size_t i = 1; i < starts.size(); ++i)
        ms.push_back(static_cast<double>(starts[i] - starts[i - 1]) / 1e6);
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    const double frames = static_cast<double>(std::max<std::size_t>(1, starts.size()));
    state.counters["cpu ms/frame"] = static_cast<double>(cpu) / 1e6 / frames;
    state.counters["cpu % core"] = 100.0 * static_cast<double>(cpu) / static_cast<double>(kPeriod) / frames;
    if (r.betweenCpu >= 0)
        state.counters["between frames % of cpu"] =
            100.0 * static_cast<double>(r.betweenCpu) / static_cast<double>(cpu);
    state.counters["p50 ms"] = at(0.5);
    state.counters["p99 ms"] = at(0.99);
    state.counters["max ms"] = at(1.0);
}

void BM_ApplicationLoop(benchmark::State& state) {
    measure(state, [](Record& r) {
        // A fixed window, so that the figures do not follow the desktop's size.
        runtime::Application app({"bench", 960, 540});
        // The first listener sees the frame begin, the last one sees it end, after the present.
        std::int64_t frameEnd = -1;
        r.betweenCpu = 0;
        app.stage().addEventListener(runtime::events::EnterFrame, [&](runtime::Event&) {
            if (frameEnd >= 0) r.betweenCpu += threadCpu() - frameEnd;
            r.starts.push_back(now());
        });
        display::Engine engine(app.stage(), {0, 0, 800, 450}, nullptr);
        engine.createContextNow();
        engine.start();
        app.stage().addEventListener(runtime::events::EnterFrame, [&](runtime::Event&) {
            frameEnd = threadCpu();
            if (static_cast<int>(r.starts.size()) > kFrames) app.quit();
        });
        app.run();
    });
}

void BM_EmptyLoopFramePacer(benchmark::State& state) {
    measure(state, [](Record& r) {
        runtime::FramePacer pacer(60);
        for (int i = 0; i <= kFrames; ++i) {
            pacer.wait();
            r.starts.push_back(now());
        }
    });
}

void BM_EmptyLoopDeadlineSleep(benchmark::State& state) {
    measure(state, [](Record& r) {
        std::int64_t next = now() + kPeriod;
        for (int i = 0; i <= kFrames; ++i) {
            const std::int64_t wake = next - 300'000;
            const timespec at{static_cast<time_t>(wake / 1'000'000'000),
                              static_cast<long>(wake % 1'000'000'000)};
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
            while (now() < next) {
            }
            r.starts.push_back(now());
            next += kPeriod;
        }
    });
}

// A relative delay to about 2 ms before the deadline, then spinning on the clock.
void BM_EmptyLoopDelayAndSpin(benchmark::State& state) {
    SDL_Init(SDL_INIT_TIMER);
    measure(state, [](Record& r) {
        std::int64_t next = now() + kPeriod;
        for (int i = 0; i <= kFrames; ++i) {
            const std::int64_t wait = next - now();
            if (wait > 2'000'000) SDL_Delay(static_cast<Uint32>((wait - 1'500'000) / 1'000'000));
            while (now() < next) {
            }
            r.starts.push_back(now());
            next += kPeriod;
        }
    });
    SDL_Quit();
}

}  // namespace

// The baselines first: the pacer lowers the thread's timer slack for what runs after it.
BENCHMARK(BM_EmptyLoopDelayAndSpin)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyLoopDeadlineSleep)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyLoopFramePacer)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplicationLoop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
