// One frame of ten shipped armatures playing at once (four firing laser guns, the heat source, the
// wall, the fire gun, the tap hint, the gift box and a tutorial vignette): the world clock's advance
// alone, then advance plus drawing through the null back end (traversal and batching). Draw calls
// per frame are reported as a counter.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/Embedded.h"
#include "platform/display/Painter.h"
#include "platform/skeleton/ArmatureFactory.h"
#include "platform/skeleton/SkeletonParser.h"
#include "platform/skeleton/WorldClock.h"

namespace {
std::string_view text(const embedded::File& f) {
    return {reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()};
}

struct World {
    skeleton::WorldClock clock;
    display::Sprite root;
    std::vector<std::shared_ptr<skeleton::BonedArmature>> armatures;

    World() {
        const std::pair<const char*, const char*> playing[] = {
            {"LaserGun", "FireLoop"}, {"LaserGun", "FireLoop"}, {"LaserGun", "FireLoop"},
            {"LaserGun", "FireLoop"}, {"HeatSource", "Fire"},   {"Wall", "Fire"},
            {"FxFireGun", "Fire"},    {"TapTo", "TapToKill"},   {"GiftBox", "Wait"},
            {"Tuto", "Tuto3"}};
        for (const auto& [name, animation] : playing) {
            const std::string n = name;
            const auto* xml = embedded::find(n + "_skeletonXml");
            const auto* png = embedded::find(n + "_SpritesSheet");
            const auto* atlas = embedded::find(n + "_AtlasXml");
            if (!xml || !png || !atlas) continue;
            skeleton::ArmatureFactory factory;
            factory.addSkeletonData(
                std::make_shared<skeleton::SkeletonData>(skeleton::parseSkeletonText(text(*xml))));
            factory.addTextureAtlas(std::make_shared<display::TextureAtlas>(
                                        display::Texture::fromImageBytes(png->bytes), text(*atlas)),
                                    n);
            auto armature = factory.buildArmature(n);
            armature->gotoAndPlay(animation);
            armature->display()->setPosition(static_cast<double>(armatures.size() % 5) * 160,
                                             static_cast<double>(armatures.size() / 5) * 220 + 100);
            root.addChild(armature->display());
            clock.add(armature);
            armatures.push_back(std::move(armature));
        }
    }
};

void BM_TenArmaturesAdvance(benchmark::State& state) {
    World world;
    for (auto _ : state) world.clock.advanceTime(1.0 / 60);
    state.counters["armatures"] = static_cast<double>(world.armatures.size());
}
BENCHMARK(BM_TenArmaturesAdvance)->Unit(benchmark::kMicrosecond);

void BM_TenArmaturesAdvanceAndDraw(benchmark::State& state) {
    World world;
    display::NullBackend backend(800, 450);
    display::Painter painter(backend);
    for (auto _ : state) {
        world.clock.advanceTime(1.0 / 60);
        painter.begin({}, std::nullopt, 0);
        world.root.render(painter);
        painter.finish();
    }
    state.counters["draw_calls"] = backend.lastFrameDrawCalls();
}
BENCHMARK(BM_TenArmaturesAdvanceAndDraw)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
