// One frame of four missile smoke trails of 50 particles each: emitters moved, systems advanced,
// the stage drawn through the null back end (CPU work only). Also counts heap allocations a frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>

#include "assets/Embedded.h"
#include "platform/display/Engine.h"
#include "platform/display/ParticleSystem.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counting replacements of the global allocation functions. g++ cannot tell that this delete pairs
// with the new above and warns about free() on a pointer from new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSystems = 4;

std::span<const unsigned char> member(std::string_view name) {
    const embedded::File* f = embedded::find(name);
    if (!f) std::abort();
    return f->bytes;
}

void FourSmokeTrailsOfFiftyParticles(benchmark::State& state) {
    runtime::NativeStage native(800, 450);
    display::Engine engine(native, {0, 0, 800, 450}, nullptr,
                           std::make_unique<display::NullBackend>(800, 450));
    engine.createContextNow();
    engine.start();

    const auto pex = member("MissileSmokeTrail_Pex");
    const auto settings = display::parsePex({reinterpret_cast<const char*>(pex.data()), pex.size()});
    const auto puffBytes = member("MissileSmokePart");
    const auto puff = display::Texture::fromImageBytes({puffBytes.data(), puffBytes.size()});
    std::shared_ptr<display::ParticleSystem> systems[kSystems];
    for (auto& s : systems) {
        s = std::make_shared<display::ParticleSystem>(settings, puff);
        s->setMaxNumParticles(50);
        s->setSpeed(0);
        s->setGravityX(60);
        engine.stage().addChild(s);
        engine.juggler().add(s);
        s->start();
    }

    int frame = 0;
    auto oneFrame = [&] {
        ++frame;
        for (int i = 0; i < kSystems; ++i) {
            const double t = frame * kFrame + i;
            systems[i]->setEmitterX(400 + 300 * std::cos(t));
            systems[i]->setEmitterY(225 + 180 * std::sin(1.3 * t));
        }
        engine.advanceFrame(kFrame);
    };
    for (int i = 0; i < 120; ++i) oneFrame();  // full trails before measuring

    const long before = allocations.load();
    for (auto _ : state) oneFrame();
    int particles = 0;
    for (auto& s : systems) particles += s->numParticles();
    state.counters["particles"] = particles;
    state.counters["draw calls"] = engine.lastFrameDrawCalls();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(FourSmokeTrailsOfFiftyParticles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
