// The HUD as a whole: its place in the world, its fade on the scene's own clock, the one-visible
// group hiding it, and what the player sees of it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "framework/Extension/Uc/LuUcAEvent.h"
#include "game/Com/Ui/Uc/InGame/UcCounters.h"
#include "game/Com/Ui/Uc/InGame/UcLife.h"
#include "game/Com/Ui/Uc/InGame/UcWind.h"
#include "platform/display/RenderToImage.h"
#include "tests/game/Com/Ui/Uc/InGame/HudFixture.h"

namespace {

using Ludora::LuUcAStateType;

class UcInGameTest : public test::HudTest {
  protected:
    // A dynamic_cast to const void* gives the address of the complete object, so entries match
    // whatever base class the list stores them as. The caller must pass the address of the
    // complete object too; a pointer to a base at another offset would not be found.
    bool managed(const void* object) {
        const auto& list = *world->iSceneManagableObjects;
        return std::any_of(list.begin(), list.end(),
                           [object](const auto& o) { return dynamic_cast<const void*>(o.get()) == object; });
    }
    // The world at scale 1, saved under the contact folder.
    SDL_Surface* shoot(const char* name) {
        // The caller owns the returned surface and must free it. At scale 1 on 800 by 450, stage
        // coordinates are pixel coordinates, which the heart samples rely on.
        SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
        std::filesystem::create_directories(VX_CONTACT_DIR);
        display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / name);
        return shot;
    }
    // pixelAt packs red in the top byte and alpha in the lowest; dropping alpha leaves 0xRRGGBB,
    // so the callers find red with >> 16 and green with >> 8.
    static std::uint32_t rgb(SDL_Surface* shot, int x, int y) { return display::pixelAt(shot, x, y) >> 8; }
};

TEST_F(UcInGameTest, BuiltHiddenInItsLayerWithItsDisplaysDrivenByTheScene) {
    profile().lastPlayedFullNameLevel = "Survival_Fulmix";
    hudWorld = std::make_shared<test::HudWorld>();
    world = hudWorld;
    // The world is built and initialised by hand, so the HUD is seen exactly as Init leaves it,
    // before a frame has run or anything has asked it to appear.
    world->Init();
    Vx::UcInGame& hud = *hudWorld->hud;
    EXPECT_EQ(hud.stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(hud.visible());
    EXPECT_FALSE(hud.touchable());
    EXPECT_DOUBLE_EQ(hud.alpha(), 0);
    EXPECT_EQ(hud.parent(), world->layoutUiController.get());
    EXPECT_EQ(hud.layoutPlacement(), world->layoutUiController);
    EXPECT_EQ(hud.gpuSprite()->parent(), &hud);
    // The order is the expected child order, bottom first: the frame of the coins at index 0, the
    // touch pad at 6. The loop also checks that the pad alone takes touches, so the counters drawn
    // in the corners do not catch them.
    const display::DisplayObject* displays[] = {
        &hud.ucTpirseBigFrm(), &hud.ucLife(),      &hud.ucWind(),    &hud.ucTimeCount(),
        &hud.ucMissileCount(), &hud.ucWaveCount(), &hud.ucTouchPad()};
    for (std::size_t i = 0; i < std::size(displays); ++i) {
        EXPECT_EQ(displays[i]->parent(), hud.gpuSprite().get());
        EXPECT_EQ(hud.gpuSprite()->getChildIndex(displays[i]), static_cast<int>(i));  // the pad on top
        EXPECT_EQ(displays[i]->touchable(), displays[i] == &hud.ucTouchPad());
    }
    // Registered after the world's own objects, the wind and the pad excepted.
    const auto& list = *world->iSceneManagableObjects;
    // An assertion that stops the test, because the loop indexes from size - 5: with fewer than
    // five entries the unsigned subtraction would wrap round and read outside the list.
    ASSERT_GE(list.size(), 5u);
    const void* tail[] = {&hud.ucTpirseBigFrm(), &hud.ucLife(), &hud.ucTimeCount(), &hud.ucMissileCount(),
                          &hud.ucWaveCount()};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(dynamic_cast<const void*>(list[list.size() - 5 + i].get()), tail[i]);
    EXPECT_FALSE(managed(&hud.ucWind()));
    EXPECT_FALSE(managed(&hud.ucTouchPad()));
}

TEST_F(UcInGameTest, ItFadesInOnTheScenesOwnClockEvenInSlowMotion) {
    Vx::UcInGame& hud = enterHud();
    // Slow motion must not stretch the fade. It takes 18 frames here; on a clock slowed to 0.2 it
    // would take 90, and the checks after the second nine frames would fail.
    world->setTimeScale(0.2);
    EXPECT_EQ(hud.stateType(), LuUcAStateType::appears);
    EXPECT_TRUE(hud.visible());
    EXPECT_FALSE(hud.touchable());
    frames(9);
    EXPECT_GT(hud.alpha(), 0);
    // Halfway only a range is asked for. Values up to 1.2 pass, so the curve may go beyond 1
    // before it settles on exactly 1.
    EXPECT_LT(hud.alpha(), 1.2);
    EXPECT_FALSE(hud.touchable());
    frames(9);
    EXPECT_EQ(hud.stateType(), LuUcAStateType::appeared);
    EXPECT_DOUBLE_EQ(hud.alpha(), 1);
    EXPECT_TRUE(hud.touchable());
    // Retry: appearing again when shown completes at once, without a fade.
    int starts = 0, completes = 0;
    // Added after the first fade is over, so the counts hold nothing but the events of Restart.
    hud.addEventListener(Ludora::LuUcAEvent::ON_APPEAR_START, [&](runtime::Event&) { ++starts; });
    hud.addEventListener(Ludora::LuUcAEvent::ON_APPEAR_COMPLETE, [&](runtime::Event&) { ++completes; });
    world->Restart();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(hud.touchable());
}

TEST_F(UcInGameTest, APanelOfTheGroupHidesTheHudAtOnceAndItsClosingBringsItBack) {
    Vx::UcInGame& hud = shownHud();
    hud.ucTouchPadNotVisible();  // the game-over screen is up
    world->luUcaManagerOneOfAllVisible.doApparition(*world->ucShop);
    EXPECT_FALSE(hud.visible());
    EXPECT_DOUBLE_EQ(hud.alpha(), 0);
    // Hiding leaves touchable set. Being invisible is enough to keep touches away, and the HUD can
    // be touched again as soon as it is shown, with no fade to wait for.
    EXPECT_TRUE(hud.touchable());
    world->luUcaManagerOneOfAllVisible.doDisparition(*world->ucShop);
    EXPECT_TRUE(hud.visible());
    EXPECT_DOUBLE_EQ(hud.alpha(), 1);
    EXPECT_FALSE(hud.ucTouchPad().visible());  // the group leaves the pad as it was
    hud.ucTouchPadVisible();
    EXPECT_TRUE(hud.ucTouchPad().visible());
}

TEST_F(UcInGameTest, TheCornersKeepTheirMargins) {
    Vx::UcInGame& hud = shownHud();
    const display::Rectangle coins = hud.ucTpirseBigFrm().getBounds(&stage());
    const display::Rectangle wind = hud.ucWind().disc().getBounds(&stage());
    const display::Rectangle hearts = hud.ucLife().getBounds(&stage());
    const display::Rectangle time = hud.ucTimeCount().getBounds(&stage());
    const display::Rectangle missiles = hud.ucMissileCount().getBounds(&stage());
    EXPECT_DOUBLE_EQ(coins.right(), 800 - 16);
    EXPECT_DOUBLE_EQ(coins.y, 16);
    EXPECT_DOUBLE_EQ(hud.ucTpirseBigFrm().scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(wind.x, 16);
    EXPECT_DOUBLE_EQ(wind.y, 16);
    EXPECT_DOUBLE_EQ(hearts.x, 16);
    // The remaining checks fix the layout by neighbours rather than by numbers: hearts under the
    // wind disc, time to its right, missiles under the time and aligned with its left edge.
    EXPECT_GE(hearts.y, wind.bottom());
    EXPECT_GE(time.x, wind.right());
    EXPECT_GE(missiles.y, time.bottom());
    EXPECT_DOUBLE_EQ(missiles.x, time.x);
}

TEST_F(UcInGameTest, RendersTheHudOverTheWorld) {
    profile().current_NbCoins = 1234;
    Vx::UcInGame& hud = shownHud();
    world->_luPhysicEnnemies.setWorldForce(-0.6, 2);
    // This plane has four lives. Taking one leaves hearts 0 to 2 full and heart 3 empty, which
    // gives the picture one of each kind to sample.
    world->_plane->ConfigEntity("PlaneGhost");
    world->_plane->RemoveLife(1);
    world->currentSceneCounter.NbMissileAvoided = 17;
    frames(120);
    SDL_Surface* shot = shoot("Hud.png");
    // A full heart is red, an empty one dark; the fourth slot of four is empty.
    const display::Rectangle first = hud.ucLife().heart(0).getBounds(&stage());
    const display::Rectangle fourth = hud.ucLife().heart(3).getBounds(&stage());
    const std::uint32_t full = rgb(shot, int(first.x + first.width / 2), int(first.y + first.height / 2));
    const std::uint32_t empty =
        rgb(shot, int(fourth.x + fourth.width / 2), int(fourth.y + fourth.height / 2));
    EXPECT_GT(full >> 16, 0xC0u);
    EXPECT_LT((full >> 8) & 0xFF, 0x40u);
    EXPECT_LT(empty >> 16, 0x80u);
    SDL_FreeSurface(shot);
    hud.ucTouchPadNotVisible();
    world->SetAnimSlowMow();
    frames(1);
    SDL_FreeSurface(shoot("HudGameOver.png"));
}

}  // namespace
