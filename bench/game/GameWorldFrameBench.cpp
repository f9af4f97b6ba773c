// One frame of the game world (entity updates, scaled clocks, physics step, drawing through the
// null back end) with every pool full of live entities, headless: as many as the world can hold at
// once, so no wave costs more.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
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
    for (int i = 0; i < 10; ++i) native.dispatchEnterFrame(1.0 / 60);
    long long allocations = 0;
    for (auto _ : state) {
        // Explosions and alerts live for a second or so: the dead ones are revived between frames.
        state.PauseTiming();
        const display::Point at{400, 225};
        if (Vx::Missile::poolExplosion)
            Placer::Place(*Vx::Missile::poolExplosion, "ExplosionWhiteBig", 20, 2, 0, &at);
        if (Placer::alertPool()) Placer::Place(*Placer::alertPool(), "AlertMissileRed01", 20, 2, 0, &at);
        const long long before = bench::heapAllocations();
        state.ResumeTiming();
        native.dispatchEnterFrame(1.0 / 60);
        allocations += bench::heapAllocations() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / state.iterations());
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
