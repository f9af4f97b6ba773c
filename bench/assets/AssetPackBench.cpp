// The game pack made ready: creating AssetGame (fonts registered, bitmap font built, launch sound
// warmed up) and the first lookup of every atlas it carries, which decodes each sheet. Headless:
// SDL's dummy audio and video drivers unless the environment names others.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/Embedded.h"
#include "game/AssetPack/AssetGame.h"

namespace {

// The stems of the atlases the program embeds (skeleton atlases included once they are there).
std::vector<std::string> embeddedAtlases() {
    std::vector<std::string> stems;
    for (const Ludora::AssetMember& m : Vx::AssetGame::Members()) {
        constexpr std::string_view suffix = "_AtlasXml";
        if (m.kind == Ludora::AssetKind::AtlasXml && embedded::find(m.name))
            stems.emplace_back(m.name.substr(0, m.name.size() - suffix.size()));
    }
    return stems;
}

void BM_AssetGameReady(benchmark::State& state) {
    const std::vector<std::string> atlases = embeddedAtlases();
    for (auto _ : state) {
        auto pack = std::make_unique<Vx::AssetGame>(1);
        for (const std::string& atlas : atlases) benchmark::DoNotOptimize(pack->GetTextureAtlas(atlas));
        state.PauseTiming();
        pack.reset();
        state.ResumeTiming();
    }
    state.counters["atlases"] = static_cast<double>(atlases.size());
}
BENCHMARK(BM_AssetGameReady)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
