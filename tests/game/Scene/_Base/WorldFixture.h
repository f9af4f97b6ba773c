#pragma once
// A headless game world for the tests of the game world and of its entities:
//  - the framework on a null display back end (800 × 450), frames stepped by hand (`frames(n)`);
//  - the business hub, made once per process and handed out again to every test, with a new
//    profile for each test (`profile()`; change it before `makeWorld`);
//  - `makeWorld(level)` builds a `World` (a BaseGameSc whose inner parts are open to the test) for
//    that last played level and makes it current in GlobalProperties; `enter()` makes it the
//    framework's scene, which runs its Init, Draw and Start;
//  - the random draws seeded; no wall clock (the hub's clock is pinned).
#include <memory>
#include <string>

#include "framework/Core/LuLudora.h"
#include "framework/LuTools/LuMath.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "tests/framework/Harness.h"
#include "tests/game/Bll/StartUpFixture.h"

namespace test {

// The world with its protected parts opened for the tests.
class World : public Vx::BaseGameSc {
  public:
    explicit World(Vx::SceneContext context = {"Home", "", std::nullopt}) : BaseGameSc(std::move(context)) {}
    using BaseGameSc::_emiterManager;
    using BaseGameSc::_gpuJuglerHero;
    using BaseGameSc::_luPhysicEnnemies;
    using BaseGameSc::_luPhysicHero;
    using BaseGameSc::_physicSpaceCollision;
    using BaseGameSc::_skWorldClockEnnemies;
    using BaseGameSc::assetGame;
    using BaseGameSc::layoutAlert;
    using BaseGameSc::layoutBackground;
    using BaseGameSc::layoutBonus;
    using BaseGameSc::layoutCloud;
    using BaseGameSc::layoutEnnemies;
    using BaseGameSc::layoutFx;
    using BaseGameSc::layoutHero;
    using BaseGameSc::layoutUi;
    using BaseGameSc::layoutUiController;
    using BaseGameSc::layoutUiFx;
    using BaseGameSc::layoutWater;
    using BaseGameSc::layoutWaterFx;
    using BaseGameSc::ucGameSimuDbg;

    int slowMowStarts = 0, slowMowEnds = 0;
    void SetAnimSlowMow() override { ++slowMowStarts; }
    void RemoveAnimSlowMow() override { ++slowMowEnds; }
};

class WorldTest : public StartUpTest {
  protected:
    static constexpr std::uint64_t kSeed = 77;

    void SetUp() override {
        StartUpTest::SetUp();
        harness = std::make_unique<Harness>();
        harness->ready();
        Ludora::LuMath::SetRandomSeed(kSeed);
        static const std::shared_ptr<Vx::Bll> hub = std::make_shared<Vx::Bll>();
        static const std::shared_ptr<Vx::Player> player = Vx::GlobalProperties::player;
        Vx::GlobalProperties::bll = hub;
        Vx::GlobalProperties::player = player;
        player->playerSavData = Vx::Player::createEmptyPlayerSavData();
    }
    void TearDown() override {
        Ludora::LuLudora::Shutdown();
        world.reset();
        harness.reset();
        Ludora::LuMath::SetRandomSource(nullptr);
        StartUpTest::TearDown();
    }
    std::shared_ptr<World> makeWorld(const std::string& level = "Survival_Fulmix") {
        profile().lastPlayedFullNameLevel = level;
        world = std::make_shared<World>();
        return world;
    }
    void enter() { Ludora::LuLudora::setScene(world); }
    void frames(int n) { harness->frames(n); }

    std::unique_ptr<Harness> harness;
    std::shared_ptr<World> world;
};

}  // namespace test
