// One frame of a busy display tree: 2,000 moving, rotated, alpha-blended images of one atlas plus
// 50 text fields, advanced and drawn. The null back end measures traversal and batching alone;
// the software renderer adds real rasterising. Draw calls per frame are reported as a counter.
//
// The floor makes the vertices of the same 2,000 sprites on the same paths straight into one
// buffer, with nothing of the tree around them: what any drawing of them costs the CPU. It runs
// first; the tree frame reports its time as a multiple of the floor's ("x_floor").
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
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

constexpr int kSprites = 2000;
constexpr double kFrame = 1.0 / 60;
const Rectangle kStageUnits{0, 0, 800, 450};
const Rectangle kPixels{0, 0, 1920, 1080};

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
    return std::make_shared<TextureAtlas>(
        page, R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="50" height="20"/>)"
              R"(<SubTexture name="b" x="60" y="0" width="36" height="36"/></TextureAtlas>)");
}

// A sprite's path: a figure of eight across the stage while it turns. Stepped by rotating unit
// vectors, so that moving costs a few multiplications and both figures measure the drawing.
struct Path {
    double cx, sx, cy, sy;                  // phases of the horizontal and vertical swings
    double stepCx, stepSx, stepCy, stepSy;  // their turn per frame
    double rotation, spin;

    explicit Path(int i) : rotation(normalizeAngle(i)), spin(kFrame) {
        cx = std::cos(i), sx = std::sin(i), cy = std::cos(i), sy = std::sin(i);
        stepCx = std::cos(0.7 * kFrame), stepSx = std::sin(0.7 * kFrame);
        stepCy = std::cos(1.1 * kFrame), stepSy = std::sin(1.1 * kFrame);
    }
    void advance() {
        const double nx = cx * stepCx - sx * stepSx, ny = cy * stepCy - sy * stepSy;
        sx = sx * stepCx + cx * stepSx, sy = sy * stepCy + cy * stepSy;
        cx = nx, cy = ny;
        rotation += spin;
        if (rotation > kPi) rotation -= 2 * kPi;
    }
    double x() const { return 400 + 380 * cx; }
    double y() const { return 225 + 200 * sy; }
};

std::vector<Path> paths() {
    std::vector<Path> out;
    for (int i = 0; i < kSprites; ++i) out.emplace_back(i);
    return out;
}

double alphaOf(int i) {
    return 0.5 + 0.5 * ((i % 7) / 7.0);
}

// Wall time per iteration of a benchmark loop.
template <class Frame>
double timeLoop(benchmark::State& state, Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return state.iterations() ? spent.count() / static_cast<double>(state.iterations()) : 0;
}

double gFloorSeconds = 0;

// What the floor knows of each sprite: its rectangle and UVs never change.
struct FloorSprite {
    Rectangle rect;
    float u0, v0, u1, v1;
    std::uint8_t alpha;
};

void BM_SpriteVerticesFloor(benchmark::State& state) {
    auto textures = loadAtlas()->getTextures();
    std::vector<FloorSprite> sprites;
    for (int i = 0; i < kSprites; ++i) {
        const Texture& t = *textures[static_cast<std::size_t>(i) % textures.size()];
        Rectangle r{0, 0, t.width(), t.height()};
        if (const auto& f = t.frame()) r = {-f->x, -f->y, t.regionInBase().width, t.regionInBase().height};
        const Rectangle uv = t.uv();
        sprites.push_back({r, static_cast<float>(uv.x), static_cast<float>(uv.y),
                           static_cast<float>(uv.x + uv.width), static_cast<float>(uv.y + uv.height),
                           static_cast<std::uint8_t>(std::lround(alphaOf(i) * 255))});
    }
    std::vector<Path> moves = paths();
    std::vector<Vertex> vertices(kSprites * 4);
    std::vector<int> indices(kSprites * 6);
    const Matrix toPixels =
        Matrix::scaling(kPixels.width / kStageUnits.width, kPixels.height / kStageUnits.height);
    gFloorSeconds = timeLoop(state, [&] {
        for (int i = 0; i < kSprites; ++i) {
            Path& p = moves[static_cast<std::size_t>(i)];
            p.advance();
            const double c = std::cos(p.rotation), s = std::sin(p.rotation);
            const Matrix m = Matrix{c, s, -s, c, p.x(), p.y()}.then(toPixels);
            const FloorSprite& f = sprites[static_cast<std::size_t>(i)];
            const double xs[4] = {f.rect.x, f.rect.right(), f.rect.x, f.rect.right()};
            const double ys[4] = {f.rect.y, f.rect.y, f.rect.bottom(), f.rect.bottom()};
            const float us[4] = {f.u0, f.u1, f.u0, f.u1}, vs[4] = {f.v0, f.v0, f.v1, f.v1};
            Vertex* v = &vertices[static_cast<std::size_t>(i) * 4];
            for (int k = 0; k < 4; ++k) {
                const Point q = m.apply(xs[k], ys[k]);
                v[k] = {
                    static_cast<float>(q.x), static_cast<float>(q.y), 255, 255, 255, f.alpha, us[k], vs[k]};
            }
            int* n = &indices[static_cast<std::size_t>(i) * 6];
            const int first = i * 4;
            for (int k : {0, 1, 2, 1, 3, 2}) *n++ = first + k;
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_SpriteVerticesFloor)->Unit(benchmark::kMillisecond);

struct Scene {
    runtime::NativeStage native{1920, 1080};
    std::unique_ptr<Engine> engine;
    std::vector<std::shared_ptr<Image>> images;
    std::vector<std::shared_ptr<TextField>> texts;
    std::vector<Path> moves = paths();

    explicit Scene(std::unique_ptr<RenderBackend> backend, bool withText = true) {
        engine = std::make_unique<Engine>(native, kStageUnits, nullptr, std::move(backend));
        engine->createContextNow();
        engine->setViewPort(kPixels);
        engine->start();
        auto atlas = loadAtlas();
        auto textures = atlas->getTextures();
        for (int i = 0; i < kSprites; ++i) {
            auto img = std::make_shared<Image>(textures[static_cast<std::size_t>(i) % textures.size()]);
            img->setAlpha(alphaOf(i));
            engine->stage().addChild(img);
            images.push_back(img);
        }
        if (auto bytes = runtime::files::read("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"))
            Fonts::registerOutlineFont("BenchBold", std::make_shared<std::vector<std::uint8_t>>(*bytes));
        for (int i = 0; i < (withText ? 50 : 0); ++i) {
            auto tf =
                std::make_shared<TextField>(120, 30, "Score " + std::to_string(i), "BenchBold", 18, 0xFFFFFF);
            tf->setPosition((i % 6) * 130, (i / 6) * 40);
            engine->stage().addChild(tf);
            texts.push_back(tf);
        }
    }
    void frame() {
        for (std::size_t i = 0; i < images.size(); ++i) {
            Path& p = moves[i];
            p.advance();
            images[i]->setPosition(p.x(), p.y());
            images[i]->setRotation(p.rotation);
        }
        engine->advanceFrame(kFrame);
    }
};

void BM_TreeFrameNullBackend(benchmark::State& state) {
    Scene scene(std::make_unique<NullBackend>(1920, 1080));
    const double seconds = timeLoop(state, [&] { scene.frame(); });
    state.counters["draw_calls"] = scene.engine->lastFrameDrawCalls();
    if (gFloorSeconds > 0) state.counters["x_floor"] = seconds / gFloorSeconds;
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
