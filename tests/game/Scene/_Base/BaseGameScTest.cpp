/*
 * Checks what a game world holds as soon as it has been constructed: its display tree, pools,
 * chosen plane, backdrop, cloud positions and update list. A test sets up the profile first, then
 * builds a world through the fixture, because the constructor already reads the equipped plane and
 * the last played level. No test here makes the world the current scene or runs a frame, so
 * whatever is found comes from construction alone. The world also fills static pointers on the
 * entity classes, which all worlds share, so one test builds two worlds to see who holds them.
 */
#include "game/Scene/_Base/BaseGameSc.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <numbers>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Enums/LudoraEnums.h"
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "game/Com/Ui/Uca/Leaderboard/UcaLeaderboard.h"
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Stat/UcaStat.h"
#include "game/Com/Ui/Uca/Tuto/UcaTuto.h"
#include "game/Gll/Entity/Attack/Emp.h"
#include "game/Gll/Entity/Attack/HeatSource.h"
#include "game/Gll/Entity/Attack/SlowMow.h"
#include "game/Gll/Entity/Attack/Wall.h"
#include "game/Gll/Entity/Backrgound/Cloud.h"
#include "game/Gll/Entity/Backrgound/SeaBackground.h"
#include "game/Gll/Entity/Backrgound/SpaceBackground.h"
#include "game/Gll/Entity/Collectable/Collectable.h"
#include "game/Gll/Entity/Ennemy/AsteroidBig.h"
#include "game/Gll/Entity/Ennemy/AsteroidSmall.h"
#include "game/Gll/Entity/Ennemy/LaserGun.h"
#include "game/Gll/Entity/Ennemy/Mine.h"
#include "game/Gll/Entity/Ennemy/MissileChain.h"
#include "game/Gll/Entity/Fx/ExplosionFx.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "platform/display/RenderToImage.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

using test::World;
using Vx::GlobalProperties;

// Gives plain pointers in pool order. The pool keeps the ownership, so the result must not be used
// after the pool is gone.
std::vector<Ludora::IPoolable*> objects(const std::shared_ptr<Ludora::Pool>& pool) {
    std::vector<Ludora::IPoolable*> out;
    for (const auto& o : pool->iPoolableObjects()) out.push_back(o.get());
    return out;
}

// Casts every object of a pool to T and keeps its position. An object of another class becomes a
// null entry instead of being left out, so index i here is still index i in the pool.
template <class T>
std::vector<T*> all(const std::shared_ptr<Ludora::Pool>& pool) {
    std::vector<T*> out;
    for (auto* o : objects(pool)) out.push_back(dynamic_cast<T*>(o));
    return out;
}

class BaseGameScTest : public test::WorldTest {};

// Child order is drawing order, later children covering earlier ones, so a layer added in the
// wrong place would hide or be hidden by its neighbours.
TEST_F(BaseGameScTest, TwelveLayersPanelsInTheirOrderAndTheHiddenDebugPanelOnTop) {
    auto w = makeWorld();
    const display::Sprite* layers[] = {
        w->layoutBackground.get(), w->layoutWaterFx.get(),      w->layoutWater.get(), w->layoutCloud.get(),
        w->layoutBonus.get(),      w->layoutAlert.get(),        w->layoutFx.get(),    w->layoutEnnemies.get(),
        w->layoutHero.get(),       w->layoutUiController.get(), w->layoutUiFx.get(),  w->layoutUi.get()};
    // Above the layers, only the gift panel's hidden flash, which covers the whole scene.
    ASSERT_EQ(w->numChildren(), 13u);
    // The pointers are compared, not just the number of children, so two swapped layers are
    // reported with their index.
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(w->getChildAt(i), layers[i]) << i;
    EXPECT_EQ(w->getChildAt(12), w->ucGift->flash()->quad().get());
    EXPECT_FALSE(w->getChildAt(12)->visible());
    const display::DisplayObject* ui[] = {w->ucGameOver.get(), w->ucaLeaderboard.get(), w->ucShop.get(),
                                          w->ucOption.get(),   w->ucaStat.get(),        w->ucGift.get(),
                                          w->ucaTuto.get(),    w->ucGameSimuDbg.get()};
    // ASSERT stops the test on a wrong count, so the loop below does not ask for children that are
    // not there.
    ASSERT_EQ(w->layoutUi->numChildren(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(w->layoutUi->getChildAt(i), ui[i]) << i;
    EXPECT_FALSE(w->ucGameSimuDbg->visible());
    // The one-visible-at-a-time group has its own order: the shop comes before the leaderboard
    // here, but after it in the display list. The stat and debug panels are not members.
    const Ludora::LuUcA* group[] = {w->ucGameOver.get(), w->ucShop.get(), w->ucaLeaderboard.get(),
                                    w->ucOption.get(),   w->ucGift.get(), w->ucaTuto.get()};
    ASSERT_EQ(w->luUcaManagerOneOfAllVisible.group().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(w->luUcaManagerOneOfAllVisible.group()[i].get(), group[i]);
    for (const Ludora::LuUcA* panel : group)
        EXPECT_EQ(panel->stateType(), Ludora::LuUcAStateType::dissapeared);
    // The stat panel is outside the group, so its initial state needs its own check.
    EXPECT_EQ(w->ucaStat->stateType(), Ludora::LuUcAStateType::dissapeared);
}

// The sizes are fixed at construction. The type column is the entity type each object carries
// before it is first placed, which is why both asteroid pools still say Mine and the slow motion
// pool says AttackEmp.
TEST_F(BaseGameScTest, EveryPoolHasItsSizeClassAndFirstType) {
    auto w = makeWorld();
    struct Case {
        const char* name;
        std::shared_ptr<Ludora::Pool> pool;
        std::size_t size;
        const char* type;
    } cases[] = {
        {"missiles", w->_poolMissile, 30, "MissileRed01"},
        {"collectables", w->_poolCollectable, 30, "CollectableCoin"},
        {"mines", w->_poolMine, 10, "Mine"},
        {"small asteroids", w->_poolAsteroidSmall, 30, "Mine"},
        {"big asteroids", w->_poolAsteroidBig, 7, "Mine"},
        {"alerts", w->_poolAlert, 20, "AlertMissileRed01"},
        {"EMP waves", w->_poolEmp, 5, "AttackEmp"},
        {"chain", w->_poolMissileChain, 30, "MissileChain"},
        {"slow motion", w->_poolSlowMow, 1, "AttackEmp"},
        {"heat source", w->_poolHeatSource, 1, "AttackHeatSource"},
        {"wall", w->_poolWall, 1, "AttackWall"},
        {"laser guns", w->_poolLaserGun, 4, "LaserGun"},
        {"clouds", w->_poolCloud, 5, "Cloud"},
    };
    // The row name is added to each message, since all thirteen pools go through the same lines.
    for (const Case& c : cases) {
        // A missing pool ends the test here, before it is dereferenced.
        ASSERT_TRUE(c.pool) << c.name;
        EXPECT_EQ(c.pool->iPoolableObjects().size(), c.size) << c.name;
        // Every object is checked, not only the first one. The pools hand out IPoolable pointers,
        // so reading the type needs a cast across to IPlacable.
        for (auto* o : objects(c.pool))
            EXPECT_EQ(dynamic_cast<Vx::IPlacable*>(o)->entityType(), c.type) << c.name;
    }
    EXPECT_EQ(w->_plane->entityType(), "PlaneMirage");  // the new profile's plane
}

// The newest world takes over the static references, and its destruction sets the checked ones to
// null rather than giving them back to an older world that is still alive.
TEST_F(BaseGameScTest, TheWorldPointsTheSharedReferencesAtItself) {
    auto first = makeWorld();
    // Built directly and not through makeWorld, which would keep a second owner in the fixture.
    // This way the reset further down really destroys the world.
    auto second = std::make_shared<World>();
    EXPECT_EQ(GlobalProperties::currentBaseGameSc, second.get());
    // One explosion pool of 20 serves missiles, mines and both asteroid sizes, so the other three
    // pointers are compared with this one.
    Ludora::Pool* explosions = Vx::Missile::poolExplosion;
    ASSERT_NE(explosions, nullptr);
    EXPECT_EQ(explosions->iPoolableObjects().size(), 20u);
    EXPECT_NE(dynamic_cast<Vx::ExplosionFx*>(explosions->iPoolableObjects()[0].get()), nullptr);
    for (Ludora::Pool* p :
         {Vx::Mine::poolExplosion, Vx::AsteroidSmall::poolExplosion, Vx::AsteroidBig::poolExplosion})
        EXPECT_EQ(p, explosions);
    EXPECT_EQ(Vx::AsteroidBig::poolAsteroidSmall, second->_poolAsteroidSmall.get());
    EXPECT_EQ(Vx::SlowMow::_poolMissile, second->_poolMissile.get());
    EXPECT_EQ(Vx::SlowMow::_poolMissileChain, second->_poolMissileChain.get());
    EXPECT_EQ(Vx::SlowMow::_poolMine, second->_poolMine.get());
    EXPECT_EQ(Vx::SlowMow::_poolAsteroidBig, second->_poolAsteroidBig.get());
    EXPECT_EQ(Vx::SlowMow::_poolAsteroidSmall, second->_poolAsteroidSmall.get());
    EXPECT_EQ(Vx::Placer::alertPool(), second->_poolAlert.get());
    EXPECT_EQ(Vx::MissileChain::chainHeadTarget(), second->_plane->gpuSprite());
    // The older world keeps its own pools; only the shared pointers have moved.
    EXPECT_EQ(first->_poolMissile->iPoolableObjects().size(), 30u);
    // Drops the last owner, so the destructor runs now, while the first world still exists.
    second.reset();
    EXPECT_EQ(GlobalProperties::currentBaseGameSc, nullptr);
    EXPECT_EQ(Vx::Missile::poolExplosion, nullptr);
    EXPECT_EQ(Vx::Placer::alertPool(), nullptr);
}

// The inventory is changed before makeWorld because the plane's type is settled in the
// constructor. Item 25 has to be added to the new profile before it can be equipped, and it then
// wins over plane 23.
TEST_F(BaseGameScTest, TheFirstEquippedPlaneFliesIt) {
    Vx::HlpInvotory::EquipOneOfAll(*profile().vecInventoryItemn, "Plane", 23);
    profile().vecInventoryItemn->push_back(Vx::InventoryItem{25, "Equiped", "Plane"});
    Vx::HlpInvotory::EquipOneOfAll(*profile().vecInventoryItemn, "Plane", 25);
    EXPECT_EQ(makeWorld()->_plane->entityType(), "PlaneEagle");
}

// An unknown level name is accepted: it gets no backdrop but still has its clouds. The space level
// is the opposite, with a backdrop and no cloud pool at all.
TEST_F(BaseGameScTest, TheLastPlayedLevelChoosesTheBackdropAndTheClouds) {
    struct Case {
        const char* level;
        std::size_t backdrops;
        std::uint32_t blobTint;  // 0: no sea
        bool clouds;
    } cases[] = {{"Survival_Fulmix", 1, 0x5BB4F6, true},
                 {"Survival_Twister", 1, 0x51C1BB, true},
                 {"Survival_Space", 1, 0, false},
                 {"Survival_Unknown", 0, 0, true}};
    for (const Case& c : cases) {
        auto w = makeWorld(c.level);
        EXPECT_EQ(w->backgroudType, c.level);
        // Has to stop on a wrong count, because the sea check below takes child 0.
        ASSERT_EQ(w->layoutBackground->numChildren(), c.backdrops) << c.level;
        if (c.blobTint) {
            // The casts are to references, so a backdrop built in another way throws and fails the
            // test instead of giving a null pointer.
            auto& sea = dynamic_cast<display::Sprite&>(*w->layoutBackground->getChildAt(0));
            // The blobs are in the second child of the sea. The colour of the first blob is what
            // tells the two sea levels apart.
            auto& blobs = dynamic_cast<display::Sprite&>(*sea.getChildAt(1));
            EXPECT_EQ(dynamic_cast<display::Image&>(*blobs.getChildAt(0)).color(), c.blobTint) << c.level;
        }
        EXPECT_EQ(static_cast<bool>(w->_poolCloud), c.clouds) << c.level;
        // Without clouds the pool pointer is null, so the position checks must be skipped.
        if (!c.clouds) continue;
        // Fixed places on the 800 × 450 stage, the same for each level with clouds. The first is a
        // quarter of the way across and down (200, 112.5), the third seven eighths (700, 393.75),
        // the fourth the exact centre.
        const display::Point at[] = {{200, 112.5}, {600, 0}, {700, 393.75}, {400, 225}, {0, 450}};
        auto clouds = all<Vx::Cloud>(w->_poolCloud);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_TRUE(clouds[i]->isAlive());
            EXPECT_DOUBLE_EQ(clouds[i]->x(), at[i].x) << c.level << " cloud " << i;
            EXPECT_DOUBLE_EQ(clouds[i]->y(), at[i].y) << c.level << " cloud " << i;
        }
    }
}

// The scene's list decides who updates first, so the order in which the constructor registers its
// pools is part of the behaviour. Moving a registration changes which entities see the others' new
// state within a frame.
TEST_F(BaseGameScTest, EntitiesUpdateInPoolOrderAfterTheGiftPanel) {
    auto w = makeWorld();
    std::vector<std::pair<std::string, int>> runs;
    // Names the class of an entry. The chain is asked for before the missile, so a chain link that
    // is also a Missile is still counted as a chain. A class that is not listed comes out as other
    // and breaks the comparison.
    auto kind = [&](Ludora::ISceneManagable* o) -> std::string {
        if (dynamic_cast<Vx::UcaGift*>(o)) return "gift";
        if (dynamic_cast<Vx::ExplosionFx*>(o)) return "explosion";
        if (dynamic_cast<Vx::HeroPlane*>(o)) return "plane";
        if (dynamic_cast<Vx::MissileChain*>(o)) return "chain";
        if (dynamic_cast<Vx::Missile*>(o)) return "missile";
        if (dynamic_cast<Vx::Collectable*>(o)) return "collectable";
        if (dynamic_cast<Vx::Mine*>(o)) return "mine";
        if (dynamic_cast<Vx::AsteroidSmall*>(o)) return "small";
        if (dynamic_cast<Vx::AsteroidBig*>(o)) return "big";
        if (dynamic_cast<Vx::Emp*>(o)) return "emp";
        if (dynamic_cast<Vx::SlowMow*>(o)) return "slowmo";
        if (dynamic_cast<Vx::HeatSource*>(o)) return "heat";
        if (dynamic_cast<Vx::Wall*>(o)) return "wall";
        if (dynamic_cast<Vx::LaserGun*>(o)) return "laser";
        if (dynamic_cast<Vx::Cloud*>(o)) return "cloud";
        return "other";
    };
    // Joins neighbours of one kind into a run with its length: twenty explosions in a row become
    // one pair, explosion and 20. A single object out of place would split a run in two and so be
    // noticed.
    for (const auto& o : *w->iSceneManagableObjects) {
        const std::string k = kind(o.get());
        if (runs.empty() || runs.back().first != k) runs.emplace_back(k, 0);
        ++runs.back().second;
    }
    // The runs add up to 176 objects. The cloud run at the end is there because the default level
    // has clouds.
    const std::vector<std::pair<std::string, int>> expected = {
        {"gift", 1},   {"explosion", 20}, {"plane", 1}, {"missile", 30}, {"collectable", 30},
        {"mine", 10},  {"small", 30},     {"big", 7},   {"emp", 5},      {"chain", 30},
        {"slowmo", 1}, {"heat", 1},       {"wall", 1},  {"laser", 4},    {"cloud", 5}};
    EXPECT_EQ(runs, expected);
}

}  // namespace
