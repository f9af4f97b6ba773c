// Pickups: their pop-in, life and shrink on the enemies' clock, their picture and sensor, and what
// collecting each type gives.
#include "game/Gll/Entity/Collectable/Collectable.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "framework/Core/Asset/Sfx.h"
#include "game/Bll/Model/Player/PlayerEventType.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/Physic/PhysicCbType.h"
#include "platform/display/RenderToImage.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

using Vx::Collectable;

// The sounds that silence() stops and playingSound() looks for, in this order. A sound missing
// from the list would read as an empty string, the same as none at all.
constexpr std::string_view kSounds[] = {"Coin_Mp3_Sfx", "PowerUp_Mp3_Sfx", "Garage_Mp3_Sfx"};

class CollectableTest : public test::WorldTest {
  protected:
    void SetUp() override {
        test::WorldTest::SetUp();
        makeWorld();
        enter();
        // Out of the plane's way: it flies straight along y = 164.75.
        world->_plane->SetDieProperties();
    }
    // The tests expect a placement to land on index 0, so those that place one pickup after
    // another let it die or retire it first.
    Collectable& pickup(std::size_t i = 0) {
        return dynamic_cast<Collectable&>(*world->_poolCollectable->iPoolableObjects()[i]);
    }
    // Places one pickup of the type at the point, as the game does (state 0).
    Collectable& place(std::string_view type, double x = 400, double y = 380) {
        const display::Point at{x, y};
        Vx::Placer::Place(*world->_poolCollectable, type, 1, 2, 0, &at);
        return pickup();
    }
    // Frames until the first pickup dies (at most `limit`).
    int framesAlive(int limit = 1000) {
        // Stops at the limit, so a pickup that never dies gives a wrong count and not an endless
        // loop. Counting starts from the current frame, not from the placement.
        int n = 0;
        while (pickup().isAlive() && n < limit) frames(1), ++n;
        return n;
    }
    // Needed between cases, as a sound still playing from the last one would be taken for this
    // one's.
    void silence() {
        for (std::string_view s : kSounds) world->assetGame->GetSfx(s)->stop();
    }
    std::string playingSound() {
        for (std::string_view s : kSounds)
            if (world->assetGame->GetSfx(s)->playing()) return std::string(s);
        return "";
    }
};

TEST_F(CollectableTest, LivesItsTypesTimeOfTheEnemiesClockThenShrinksOutIn02s) {
    struct Case {
        // The type the pooled object is given before the placement, to show that its life comes
        // from the type placed: a coin after a garage must still last 300 frames, not 72.
        const char* before;
        const char* placed;
        // At 60 frames a second the garage lives 72 / 60 = 1.2 s and the shrink takes 12 / 60 =
        // 0.2 s. At scale 0.2 their 84 frames become 420, well below the limit of framesAlive().
        int frames;  // its life and the 12 frames of its shrink
        double scale;
    } cases[] = {
        {"CollectableCoin", "CollectableCoin", 300 + 12, 1},
        {"CollectableGarage", "CollectableCoin", 300 + 12, 1},
        {"CollectableCoin", "CollectableGarage", 72 + 12, 1},
        {"CollectableCoin", "CollectableCoinx3", 390 + 12, 1},
        {"CollectableCoin", "CollectablesEmp", 114 + 12, 1},
        // Slow motion stretches both the life and the shrink fivefold.
        {"CollectableCoin", "CollectableGarage", 5 * (72 + 12), 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.placed);
        pickup().ConfigEntity(c.before);
        world->setTimeScale(c.scale);
        Collectable& p = place(c.placed);
        EXPECT_EQ(p.entityType(), c.placed);
        EXPECT_EQ(p.state(), 0);
        EXPECT_EQ(framesAlive(), c.frames);
        EXPECT_FALSE(p.gpuSprite()->visible());
        EXPECT_EQ(p.state(), 4);
        EXPECT_FALSE(world->_physicSpaceCollision->contains(*p.physicBody()));
        world->setTimeScale(1);
    }
}

TEST_F(CollectableTest, PopsInFromNothingWithEaseOutBackAndShrinksWithEaseIn) {
    Collectable& p = place("CollectableCoin", 500, 400);
    EXPECT_DOUBLE_EQ(p.gpuSprite()->scaleX(), 0);
    EXPECT_EQ(p.popTween().transitionName(), "easeOutBack");
    frames(6);
    // easeOutBack overshoots before it settles.
    EXPECT_GT(p.gpuSprite()->scaleX(), 1);
    frames(6);
    EXPECT_DOUBLE_EQ(p.gpuSprite()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(p.gpuSprite()->scaleY(), 1);
    // 6 + 6 + 288 = 300 frames, the end of the coin's life, where popTween() has gone over from
    // the pop-in to the shrink.
    frames(300 - 12);
    EXPECT_EQ(p.popTween().transitionName(), "easeIn");
    frames(6);
    EXPECT_GT(p.gpuSprite()->scaleX(), 0);
    EXPECT_LT(p.gpuSprite()->scaleX(), 1);
    EXPECT_TRUE(p.isAlive());
}

TEST_F(CollectableTest, EachTypeShowsItsPictureAt08WithASensorThatMeetsOnlyThePlane) {
    for (std::string_view type : {"CollectableCoin", "CollectableHeatSource", "CollectablesImmortal"}) {
        SCOPED_TRACE(type);
        Collectable& p = place(type, 300, 360);
        const auto texture = world->assetGame->GetTextureAtlas("Collectable")->getTexture(type);
        ASSERT_EQ(p.entImage()->texture(), texture);
        const double w = texture->width(), h = texture->height();
        EXPECT_DOUBLE_EQ(p.entImage()->scaleX(), 0.8);
        EXPECT_DOUBLE_EQ(p.entImage()->x(), -w / 2);
        EXPECT_DOUBLE_EQ(p.entImage()->y(), -h / 2);
        // From the second type on, the object already carried another picture, so a single child
        // shows that the old one was taken off.
        EXPECT_EQ(
            std::count(p.gpuSprite()->children().begin(), p.gpuSprite()->children().end(), p.entImage()), 1);
        EXPECT_EQ(p.gpuSprite()->numChildren(), 1u);
        EXPECT_DOUBLE_EQ(p.radiusPlacable(), 0.8 * std::max(w, h));

        const physics::Body& body = *p.physicBody();
        EXPECT_EQ(body.userData(), static_cast<Vx::VxEntityBase*>(&p));
        EXPECT_EQ(body.callbackType(), Vx::PhysicCbType::CBTYPE_COLLECTABLE());
        ASSERT_EQ(body.shapes().size(), 1u);
        EXPECT_EQ(body.shapes()[0].kind(), physics::ShapeKind::Circle);
        // The sensor follows the height alone, while the placing radius above takes the longer
        // side in full. A picture 50 wide and 40 high would give a circle of radius 16 and a
        // placing radius of 40.
        EXPECT_DOUBLE_EQ(body.shapes()[0].radius(), 0.8 * h / 2);
        EXPECT_EQ(body.shapes()[0].filter(), (physics::InteractionFilter{8, 9}));
        EXPECT_TRUE(world->_physicSpaceCollision->contains(body));
        EXPECT_DOUBLE_EQ(body.position().x, 300);
        EXPECT_DOUBLE_EQ(body.position().y, 360);
        // Frees the object, so that the next place() can reuse the one pickup() returns.
        p.SetDieProperties();
    }
}

TEST_F(CollectableTest, CollectingGivesCoinsToTheGameAndTheProfileQuietlyAndPlaysTheTypesSound) {
    int coinEvents = 0;
    auto& events = Vx::GlobalProperties::player->objEvtDispatcher;
    const std::string changed(Vx::PlayerEventType::OnCoinsValueChanged);
    // The callback holds a reference to the local counter, so the listener has to be removed
    // before the test returns.
    const auto id = events.addEventListener(changed, [&](runtime::Event&) { ++coinEvents; });
    struct Case {
        const char* type;
        int coins;
        const char* sound;
    } cases[] = {
        {"CollectableCoin", 1, "Coin_Mp3_Sfx"},
        {"CollectableCoinx3", 3, "Coin_Mp3_Sfx"},
        {"CollectableLife", 0, "PowerUp_Mp3_Sfx"},
        {"CollectableGarage", 0, "Garage_Mp3_Sfx"},
        {"CollectableShield", 0, ""},
        {"CollectableFireGun", 0, ""},
        {"CollectableInvisible", 0, ""},
        {"CollectableWall", 0, ""},
        {"CollectableMedicine", 0, ""},
        {"CollectablesImmortal", 0, ""},
        {"CollectableSlowMo", 0, ""},
        {"CollectablesEmp", 0, ""},
        {"CollectableHeatSource", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        silence();
        Collectable& p = place(c.type);
        // Totals add up over the cases (1, then 4 after the triple coin), so each case is measured
        // from its own start.
        const int profileBefore = profile().current_NbCoins;
        const int counterBefore = world->currentSceneCounter.NbCoins;
        p.Collect();
        EXPECT_EQ(profile().current_NbCoins - profileBefore, c.coins);
        EXPECT_EQ(world->currentSceneCounter.NbCoins - counterBefore, c.coins);
        EXPECT_EQ(playingSound(), c.sound);
        EXPECT_FALSE(p.isAlive());
        EXPECT_FALSE(p.gpuSprite()->visible());
        EXPECT_EQ(p.state(), 4);
        EXPECT_FALSE(world->_physicSpaceCollision->contains(*p.physicBody()));
    }
    // Four coins were given by now, yet the change event has not fired once.
    EXPECT_EQ(coinEvents, 0);
    events.removeEventListener(changed, id);
}

TEST_F(CollectableTest, OneCollectedWhileShrinkingCountsOnceAndCanBePlacedAgain) {
    Collectable& p = place("CollectableCoin");
    // 300 frames of life and 6 of the shrink's 12, so it is collected half-way through the shrink
    // but still alive.
    frames(300 + 6);
    ASSERT_TRUE(p.isAlive());
    ASSERT_LT(p.gpuSprite()->scaleX(), 1);
    p.Collect();
    EXPECT_EQ(world->currentSceneCounter.NbCoins, 1);
    frames(20);  // the shrink ends on a dead pickup
    EXPECT_FALSE(p.isAlive());
    EXPECT_EQ(world->currentSceneCounter.NbCoins, 1);
    place("CollectableCoin");
    frames(12);
    EXPECT_TRUE(p.isAlive());
    EXPECT_DOUBLE_EQ(p.gpuSprite()->scaleX(), 1);  // the old shrink no longer acts
    // The 12 frames of the pop-in above are part of its 312, which leaves 300. A leftover of the
    // old shrink could cut this short.
    EXPECT_EQ(framesAlive(), 300);
}

TEST_F(CollectableTest, TheScenesStartRetiresEveryPickup) {
    for (int i = 0; i < 3; ++i) place("CollectableCoin", 200 + 100 * i, 400);
    world->Restart();
    // The whole pool is walked, so objects that were not placed are checked too.
    for (const auto& object : world->_poolCollectable->iPoolableObjects()) {
        auto& p = dynamic_cast<Collectable&>(*object);
        EXPECT_FALSE(p.isAlive());
        EXPECT_FALSE(world->_physicSpaceCollision->contains(*p.physicBody()));
    }
}

TEST_F(CollectableTest, RendersEveryPickupAtItsPoint) {
    const char* types[] = {"CollectableCoin",     "CollectableCoinx3",    "CollectableShield",
                           "CollectableFireGun",  "CollectableInvisible", "CollectableWall",
                           "CollectableMedicine", "CollectablesImmortal", "CollectableLife",
                           "CollectableSlowMo",   "CollectablesEmp",      "CollectableHeatSource",
                           "CollectableGarage"};
    // Centres run from x = 60 to 60 + 56 * 12 = 732, which keeps the row on the 800 wide screen.
    for (int i = 0; i < 13; ++i) {
        const display::Point at{60.0 + 56 * i, 320};
        Vx::Placer::Place(*world->_poolCollectable, types[i], 1, 2, 0, &at);
    }
    // Lets the pop-in finish; right after the placement the scale is still 0 and the shot would
    // show no pickups.
    frames(12);
    SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
    std::filesystem::create_directories(VX_CONTACT_DIR);
    display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / "Pickups.png");
    // A point 120 below the row gives the background colour. The loop then reads a pixel just off
    // each pickup's centre and adds 1 when it differs, so one pickup that fails to draw lowers the
    // sum.
    const std::uint32_t backdrop = display::pixelAt(shot, 400, 440);
    int differ = 0;
    for (int i = 0; i < 13; ++i) differ += display::pixelAt(shot, 60 + 56 * i - 2, 318) != backdrop;
    EXPECT_EQ(differ, 13);
    SDL_FreeSurface(shot);
}

}  // namespace
