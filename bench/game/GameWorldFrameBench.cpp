// One frame of the game world (entity updates, scaled clocks, physics step, drawing through the
// null back end) with every pool full of live entities, headless: as many as the world can hold at
// once, so no wave costs more.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>

#include "bench/toolkit/AllocationCounter.h"
#include "framework/Core/LuLudora.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/LuTools/LuMath.h"
#include "game/Bll/Bll.h"
#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Gll/Entity/Ennemy/Missile.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Global/GlobalConf.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/Home/HomeSc.h"
#include "platform/display/Engine.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/NativeStage.h"

namespace {

using Vx::Placer;

// Revives every dead object of the pool as that type, inside the screen.
void fill(const std::shared_ptr<Ludora::Pool>& pool, const char* type, int state = 0) {
    if (pool) Placer::Place(*pool, type, static_cast<int>(pool->iPoolableObjects().size()), 0, state);
}

void fillWorld(Vx::BaseGameSc& w) {
    fill(w._poolMissile, "MissileRed01", 20);  // their alerts fill the alert pool
    fill(w._poolMissileChain, "MissileChain", 20);
    fill(w._poolCollectable, "CollectableCoin");
    fill(w._poolMine, "Mine", 26);
    fill(w._poolAsteroidSmall, "AsteroidSmall", 26);
    fill(w._poolAsteroidBig, "AsteroidBig", 26);
    fill(w._poolEmp, "AttackEmp");
    fill(w._poolSlowMow, "AttackEmp");
    fill(w._poolHeatSource, "AttackHeatSource");
    fill(w._poolWall, "AttackWall");
    fill(w._poolLaserGun, "LaserGun");
}

// Heap allocations are counted once the home screen's opening (title, buttons, their first texts
// and sounds, about 2.4 s) has played: per frame, and per revival of the explosions and of the edge
// alerts between frames (the alerts' types change at each revival, as a wave's do).
constexpr int kSettleFrames = 180;

// As the application runs a frame: the work other threads handed over (sound ends), then the frame.
void frame(runtime::NativeStage& native) {
    runtime::MainQueue::drain();
    native.dispatchEnterFrame(1.0 / 60);
}

constexpr const char* kAlertTypes[] = {"AlertMissileRed01", "AlertMine", "AlertMissileChain",
                                       "AlertAsteroidBig", "AlertMissileYellow02"};

void BM_GameWorldFrameFullPools(benchmark::State& state) {
    runtime::NativeStage native(1920, 1080, 60);
    Ludora::LuLudora::CreateLudora(800, 450,
                                   Ludora::EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO,
                                   native, true, true, 0, 0);
    runtime::MainQueue::drain();
    Ludora::LuMath::SetRandomSeed(1);
    if (!Vx::GlobalProperties::bll) Vx::GlobalProperties::bll = std::make_shared<Vx::Bll>();
    auto world = std::make_shared<Vx::HomeSc>();
    Ludora::LuLudora::setScene(world);
    world->activeTrace = false;
    world->setWorldForceTweened(0.5, 0.8);
    fillWorld(*world);
    auto& engine = *Ludora::LuLudora::gpu();
    for (int i = 0; i < kSettleFrames; ++i) frame(native);
    long long allocations = 0, explosionAllocations = 0, alertAllocations = 0;
    std::size_t revivals = 0;
    const auto counted = [](long long& total, auto&& work) {
        const long long before = bench::heapAllocations();
        work();
        total += bench::heapAllocations() - before;
    };
    for (auto _ : state) {
        // Explosions and alerts live for a second or so: the dead ones are revived between frames.
        state.PauseTiming();
        const display::Point at{400, 225};
        counted(explosionAllocations, [&] {
            if (Vx::Missile::poolExplosion)
                Placer::Place(*Vx::Missile::poolExplosion, "ExplosionWhiteBig", 20, 2, 0, &at);
        });
        const char* alert = kAlertTypes[revivals++ % std::size(kAlertTypes)];
        counted(alertAllocations, [&] {
            if (Placer::alertPool()) Placer::Place(*Placer::alertPool(), alert, 20, 2, 0, &at);
        });
        state.ResumeTiming();
        counted(allocations, [&] { frame(native); });
    }
    const auto perIteration = [&](long long n) {
        return benchmark::Counter(static_cast<double>(n) / static_cast<double>(state.iterations()));
    };
    state.counters["allocs/frame"] = perIteration(allocations);
    state.counters["allocs/explosions revived"] = perIteration(explosionAllocations);
    state.counters["allocs/alerts revived"] = perIteration(alertAllocations);
    state.counters["draw calls"] = engine.lastFrameDrawCalls();
    state.counters["managed objects"] = static_cast<double>(world->iSceneManagableObjects->size());
    state.counters["frames counted"] = world->counterTime.nbElapsedFrame();
    Ludora::LuLudora::Shutdown();
    world.reset();
}
BENCHMARK(BM_GameWorldFrameFullPools)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The hub writes the profile: into a folder of the benchmark's own, never the player's.
    const auto data = std::filesystem::temp_directory_path() / "vx-bench-game";
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // The home scene probes the connection as it starts: never beyond this machine.
    Vx::OpAsyncIsConnected::ProbeUrl() = "http://127.0.0.1:1/";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
