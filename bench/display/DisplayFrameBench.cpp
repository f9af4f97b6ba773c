// One frame of a busy display tree: 2,000 moving, rotated, alpha-blended images of one atlas plus
// 50 text fields, advanced and drawn. The null back end measures traversal and batching alone;
// the software renderer adds real rasterising. Draw calls per frame are reported as a counter.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/display/Engine.h"
#include "platform/display/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Files.h"
#ifdef VX_HAVE_ASSETS
#include "assets/Embedded.h"
#endif

namespace {
using namespace display;

std::shared_ptr<TextureAtlas> loadAtlas() {
#ifdef VX_HAVE_ASSETS
    const auto* png = embedded::find("Ennemies_SpritesSheet");
    const auto* xml = embedded::find("Ennemies_AtlasXml");
    if (png && xml) {
        auto page = Texture::fromImageBytes(png->bytes);
        return std::make_shared<TextureAtlas>(
            page, std::string_view(reinterpret_cast<const char*>(xml->bytes.data()), xml->bytes.size()));
    }
#endif
    auto page = Texture::solid(256, 256, 0xFFFF8040);
    return std::make_shared<TextureAtlas>(page, R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="50" height="20"/>)"
                                                R"(<SubTexture name="b" x="60" y="0" width="36" height="36"/></TextureAtlas>)");
}

struct Scene {
    runtime::NativeStage native{1920, 1080};
    std::unique_ptr<Engine> engine;
    std::vector<std::shared_ptr<Image>> images;
    std::vector<std::shared_ptr<TextField>> texts;
    double t = 0;

    explicit Scene(std::unique_ptr<RenderBackend> backend, bool withText = true) {
        engine = std::make_unique<Engine>(native, Rectangle{0, 0, 800, 450}, nullptr, std::move(backend));
        engine->createContextNow();
        engine->setViewPort({0, 0, 1920, 1080});
        engine->start();
        auto atlas = loadAtlas();
        auto textures = atlas->getTextures();
        for (int i = 0; i < 2000; ++i) {
            auto img = std::make_shared<Image>(textures[static_cast<std::size_t>(i) % textures.size()]);
            img->setAlpha(0.5 + 0.5 * ((i % 7) / 7.0));
            engine->stage().addChild(img);
            images.push_back(img);
        }
        if (auto bytes = runtime::files::read("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"))
            Fonts::registerOutlineFont("BenchBold", std::make_shared<std::vector<std::uint8_t>>(*bytes));
        for (int i = 0; i < (withText ? 50 : 0); ++i) {
            auto tf = std::make_shared<TextField>(120, 30, "Score " + std::to_string(i), "BenchBold", 18, 0xFFFFFF);
            tf->setPosition((i % 6) * 130, (i / 6) * 40);
            engine->stage().addChild(tf);
            texts.push_back(tf);
        }
    }
    void frame() {
        t += 1.0 / 60;
        for (std::size_t i = 0; i < images.size(); ++i) {
            const double a = t + static_cast<double>(i) * 0.01;
            images[i]->setPosition(400 + 380 * std::cos(a * 0.7 + i), 225 + 200 * std::sin(a * 1.1 + i));
            images[i]->setRotation(a + i);
        }
        engine->advanceFrame(1.0 / 60);
    }
};

void BM_TreeFrameNullBackend(benchmark::State& state) {
    Scene scene(std::make_unique<NullBackend>(1920, 1080));
    for (auto _ : state) scene.frame();
    state.counters["draw_calls"] = scene.engine->lastFrameDrawCalls();
}
BENCHMARK(BM_TreeFrameNullBackend)->Unit(benchmark::kMillisecond);

// The same images without the text fields: what the text adds is the difference.
void BM_TreeFrameNullBackendNoText(benchmark::State& state) {
    Scene scene(std::make_unique<NullBackend>(1920, 1080), false);
    for (auto _ : state) scene.frame();
    state.counters["draw_calls"] = scene.engine->lastFrameDrawCalls();
}
BENCHMARK(BM_TreeFrameNullBackendNoText)->Unit(benchmark::kMillisecond);

void BM_TreeFrameSoftwareRenderer(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        Scene scene(std::make_unique<SdlBackend>(renderer, false));
        for (auto _ : state) scene.frame();
        state.counters["draw_calls"] = scene.engine->lastFrameDrawCalls();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_TreeFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
