// The game pack made ready: creating AssetGame (fonts registered, bitmap font built, launch sound
// warmed up) and the first lookup of every atlas it carries, which decodes each sheet. Then the
// memory its sheets keep once uploaded. Headless: SDL's dummy audio and video drivers unless the
// environment names others.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/Embedded.h"
#include "game/AssetPack/AssetGame.h"
#include "platform/display/TextureAtlas.h"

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

// Bytes of the C heap in use, small blocks and mapped ones (decoded sheets are mapped).
double heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// Every sheet decoded and uploaded to a renderer that is then gone: what stays on the heap is what
// the textures keep. Arg 0, the baseline: pixels kept, as textures from passing bytes do; arg 1:
// the pack's textures, which drop them once uploaded (on a phone the upload lives on the GPU).
void BM_SheetsHeldAfterUpload(benchmark::State& state) {
    const bool pack = state.range(0) == 1;
    const std::vector<std::string> atlases = embeddedAtlases();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    double held = 0, decoded = 0;
    for (auto _ : state) {
        auto assets = std::make_unique<Vx::AssetGame>(1);
        const double before = heapInUse();
        std::vector<display::TexturePtr> sheets;
        for (const std::string& atlas : atlases) {
            const auto* png = embedded::find(atlas + "_SpritesSheet");
            sheets.push_back(pack ? assets->GetTextureAtlas(atlas)->texture()
                                  : display::Texture::fromImageBytes(png->bytes));
        }
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        for (const auto& sheet : sheets) sheet->base()->textureFor(renderer);
        for (const auto& sheet : sheets) sheet->base()->forgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        held = heapInUse() - before;
        decoded = 0;
        for (const auto& sheet : sheets)
            decoded += 4.0 * sheet->base()->pixelWidth() * sheet->base()->pixelHeight();
        state.PauseTiming();
        sheets.clear();
        assets.reset();
        state.ResumeTiming();
    }
    SDL_FreeSurface(target);
    state.counters["sheets"] = static_cast<double>(atlases.size());
    state.counters["decoded MiB"] = decoded / (1 << 20);
    state.counters["held MiB"] = held / (1 << 20);
}
BENCHMARK(BM_SheetsHeldAfterUpload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
