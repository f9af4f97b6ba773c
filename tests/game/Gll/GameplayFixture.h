#pragma once
// A small headless playfield for gameplay tests: the framework on a null display back end (800 ×
// 450 game units), a plain scene with its managed list, a collision space, a force model, an
// animation clock stepped by hand, one display layer, the game asset pack (made once per process)
// and the random draws seeded.
#include <gtest/gtest.h>

#include <memory>

#include "framework/Core/LuScene.h"
#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "framework/LuTools/LuMath.h"
#include "game/AssetPack/AssetGame.h"
#include "platform/display/Juggler.h"
#include "platform/physics/Space.h"
#include "tests/framework/Harness.h"

namespace test {

class GameplayTest : public ::testing::Test {
  protected:
    static constexpr std::uint64_t kSeed = 20240501;

    void SetUp() override {
        harness = std::make_unique<Harness>();
        harness->ready();
        Ludora::LuMath::SetRandomSeed(kSeed);
        scene = std::make_shared<Ludora::LuScene>();
        layer = std::make_shared<display::Sprite>();
        scene->addChild(layer);
    }
    void TearDown() override {
        layer.reset();
        scene.reset();
        harness.reset();
        Ludora::LuMath::SetRandomSource(nullptr);
    }
    // The game pack, shared by every test of the process (it is costly to make and keeps nothing
    // of a test).
    static Vx::AssetGame& pack() {
        static const std::shared_ptr<Vx::AssetGame> made = std::make_shared<Vx::AssetGame>(1);
        return *made;
    }
    // Advances the clock by whole frames of 1/60 s.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) clock.advanceTime(1.0 / 60);
    }

    std::unique_ptr<Harness> harness;
    std::shared_ptr<Ludora::LuScene> scene;
    std::shared_ptr<display::Sprite> layer;
    physics::Space space;
    Ludora::LuPhysic forces;
    display::Juggler clock;
};

}  // namespace test
