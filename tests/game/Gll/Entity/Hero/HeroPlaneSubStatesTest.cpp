// The hero plane's sub-state slots: protections, pickups, their timers and countdown bars, and
// what the plane looks like in each.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <map>

#include "framework/Core/Asset/Sfx.h"
#include "platform/display/RenderToImage.h"
#include "tests/game/Gll/Entity/Hero/HeroPlaneFixture.h"

namespace {

using Attack = Vx::EnumPlaneSubStateAttack;
using Defense = Vx::EnumPlaneSubStateDefense;
using Under = Vx::EnumPlaneSubStateUnder;

// Takes one channel out of a 0xRRGGBB colour, so 0xF2001F gives 242. The result is a signed int,
// so sums and margins such as green + 80 can't wrap round.
int red(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 16) & 0xFF);
}
int green(std::uint32_t rgb) {
    return static_cast<int>((rgb >> 8) & 0xFF);
}
int blue(std::uint32_t rgb) {
    return static_cast<int>(rgb & 0xFF);
}

// The tests call fly once to get the plane and ready before each case, then feed pickups and
// enemies through onHit by name. Time passes only through frames, at 60 a second.
class HeroPlaneSubStatesTest : public test::HeroPlaneTest {
  protected:
    // The plane (6 lives) a few updates after its start, out of the loss window.
    void ready() {
        // Start resets the plane, and the ten frames let the short time pass in which a hit costs
        // nothing. Without them, a hit right after the start would leave the life unchanged and
        // prove nothing.
        plane->Start();
        frames(10);
    }
    // The three slots are independent of one another, so they are compared together to catch a
    // pickup that disturbs a slot other than its own.
    struct Slots {
        int under, attack, defense;
        friend bool operator==(const Slots&, const Slots&) = default;
    };
    Slots slots() const {
        return {plane->planeSubStateUnder(), plane->planeSubStateAttack(), plane->planeSubStateDefense()};
    }
};

TEST_F(HeroPlaneSubStatesTest, InvisibilityAndImmortalityIgnoreEveryEnemyAndAShieldTakesOneHit) {
    fly("PlaneFaucon");
    const std::string_view enemies[] = {
        "MissileRed01",   "MissileRed02",   "MissileChain",    "Mine",
        "AsteroidSmall",  "AsteroidBig",    "MissileYellow01", "MissileYellow02",
        "MissileBlack01", "MissileBlack02", "LaserGun"};
    for (std::string_view protection :
         {"CollectableInvisible", "CollectablesImmortal", "CollectableShield"}) {
        for (std::string_view enemy : enemies) {
            SCOPED_TRACE(testing::Message() << protection << " against " << enemy);
            ready();
            plane->onHit(protection);
            const Slots before = slots();
            plane->onHit(enemy);
            EXPECT_EQ(plane->life(), 6);
            EXPECT_EQ(plane->planeSubStateUnder(), Under::None);
            if (protection == "CollectableShield") {
                EXPECT_EQ(plane->planeSubStateDefense(), Defense::None);  // spent
                // The absorbed hit also opens the short time without losses; four frames get past
                // it so that the next hit counts.
                frames(4);
                plane->onHit(enemy);  // unprotected now
                // Either effect will do, because not every enemy takes life: a yellow missile
                // poisons and leaves all six lives.
                EXPECT_TRUE(plane->life() < 6 || plane->planeSubStateUnder() != Under::None);
            } else {
                EXPECT_TRUE(slots() == before);
            }
        }
    }
}

TEST_F(HeroPlaneSubStatesTest, PoisonSlowsTheFlightUntilAHitOrMedicineEndsIt) {
    fly("PlaneFaucon");
    ready();
    plane->onHit("MissileYellow01");
    EXPECT_EQ(plane->life(), 6);
    // The slowdown is set in the plane's update and not in onHit, so it can be read only after a
    // frame.
    frames(1);
    EXPECT_DOUBLE_EQ(plane->scaleTimePoison(), 0.7);
    EXPECT_TRUE(plane->progressBarUnder()->visible());

    // A red hit ends the poison and blinks red for 0.2 s.
    frames(3);
    plane->onHit("MissileRed01");
    EXPECT_EQ(plane->life(), 5);
    EXPECT_EQ(plane->planeSubStateUnder(), Under::Under_Hit);
    // Three frames into a blink of 0.2 s, which is 12 frames. The nine frames further down
    // complete it.
    frames(3);
    EXPECT_DOUBLE_EQ(plane->scaleTimePoison(), 1);
    const std::uint32_t blink = plane->entImage()->color();
    EXPECT_GT(red(blink), green(blink) + 80);
    frames(9);
    EXPECT_EQ(plane->entImage()->color(), 0xFFFFFFu);
    // Past the 180 frames of the poison that the red hit cut short.
    frames(200);  // the poison timer's end changes nothing now
    EXPECT_EQ(plane->planeSubStateUnder(), Under::Under_Hit);

    // Medicine cures poison only.
    plane->onHit("CollectableMedicine");
    EXPECT_EQ(plane->planeSubStateUnder(), Under::Under_Hit);
    // The slot still holds the finished hit, which does not keep a new poison out.
    plane->onHit("MissileYellow02");
    frames(6);
    EXPECT_NE(plane->entImage()->color(), 0xFFFFFFu);  // the yellow tint cycles
    plane->onHit("CollectableMedicine");
    EXPECT_EQ(plane->planeSubStateUnder(), Under::None);
    // The tint goes in the same call as the cure, while the flight speed needs one more update to
    // return.
    EXPECT_EQ(plane->entImage()->color(), 0xFFFFFFu);
    EXPECT_FALSE(plane->progressBarUnder()->visible());
    frames(1);
    EXPECT_DOUBLE_EQ(plane->scaleTimePoison(), 1);
}

TEST_F(HeroPlaneSubStatesTest, APickupTakesAFreeSlotOrRestartsItsOwnState) {
    fly("PlaneFaucon");
    struct Case {
        std::string_view first, second;
        // A slot already held by another state turns the newcomer away, except that the phoenix
        // replaces a shield. States of different slots live side by side, and pickups without a
        // slot change none.
        Slots expected;
    } const cases[] = {
        {"CollectablesImmortal", "CollectableFireGun", {Under::None, Attack::Att_Immortal, Defense::None}},
        {"CollectableFireGun", "CollectablesImmortal", {Under::None, Attack::Att_FireGun, Defense::None}},
        {"CollectableFireGun", "CollectableShield", {Under::None, Attack::Att_FireGun, Defense::Def_Shield}},
        {"CollectableInvisible", "CollectableShield", {Under::None, Attack::None, Defense::Def_Inivisble}},
        {"CollectableShield", "CollectableInvisible", {Under::None, Attack::None, Defense::Def_Shield}},
        {"CollectableShield", "PowerUpPhoenix", {Under::None, Attack::None, Defense::Def_PowerUpPhoenix}},
        {"MissileYellow01", "CollectableShield", {Under::Under_Poison, Attack::None, Defense::Def_Shield}},
        {"CollectableShield", "CollectableCoin", {Under::None, Attack::None, Defense::Def_Shield}},
        {"CollectableShield", "CollectablesEmp", {Under::None, Attack::None, Defense::Def_Shield}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        ready();
        plane->onHit(c.first);
        plane->onHit(c.second);
        EXPECT_TRUE(slots() == c.expected);
    }
}

TEST_F(HeroPlaneSubStatesTest, EachStateLastsItsTimeOfTheHeroClockAndItsBarEmptiesLinearly) {
    fly("PlaneFaucon");
    using Slot = int (Vx::HeroPlane::*)() const;
    using Bar = const std::shared_ptr<Vx::ProgressBar2Quad>& (Vx::HeroPlane::*)() const;
    struct Case {
        std::string_view pickup;
        Slot slot;
        Bar bar;
        // Seconds of the hero's clock, not of real time: 4.5 s are 270 frames at full speed and
        // 1350 at scale 0.2.
        double seconds;
    } const cases[] = {
        {"MissileYellow01", &Vx::HeroPlane::planeSubStateUnder, &Vx::HeroPlane::progressBarUnder, 3},
        {"CollectableFireGun", &Vx::HeroPlane::planeSubStateAttack, &Vx::HeroPlane::progressBarAttack, 3},
        {"CollectablesImmortal", &Vx::HeroPlane::planeSubStateAttack, &Vx::HeroPlane::progressBarAttack, 4.5},
        {"CollectableShield", &Vx::HeroPlane::planeSubStateDefense, &Vx::HeroPlane::progressBarDefense, 4.5},
        {"CollectableInvisible", &Vx::HeroPlane::planeSubStateDefense, &Vx::HeroPlane::progressBarDefense,
         4.5},
        {"PowerUpPhoenix", &Vx::HeroPlane::planeSubStateDefense, &Vx::HeroPlane::progressBarDefense, 4.5},
    };
    const double w = plane->entImage()->width();
    for (const Case& c : cases) {
        for (double timeScale : {1.0, 0.2}) {
            SCOPED_TRACE(testing::Message() << c.pickup << " at time scale " << timeScale);
            ready();
            heroTimeScale(timeScale);
            plane->onHit(c.pickup);
            const int state = (plane->*c.slot)();
            const Vx::ProgressBar2Quad& bar = *(plane->*c.bar)();
            EXPECT_TRUE(bar.visible());
            EXPECT_DOUBLE_EQ(bar.fillWidth(), w);
            // Divides by three in every row (180, 270, 900 and 1350), so the two checks fall
            // exactly on two thirds and one third of the bar.
            const int total = static_cast<int>(std::lround(c.seconds * 60 / timeScale));
            frames(total / 3);
            EXPECT_NEAR(bar.fillWidth(), w * 2 / 3, 1e-6);
            frames(total / 3);
            EXPECT_NEAR(bar.fillWidth(), w / 3, 1e-6);
            // Stops one frame before the end, so the single frame after it proves that the state
            // lasts neither shorter nor longer.
            frames(total - 2 * (total / 3) - 1);
            EXPECT_EQ((plane->*c.slot)(), state);
            frames(1);
            EXPECT_NE((plane->*c.slot)(), state);
            EXPECT_FALSE(bar.visible());
            // Put back so that the ten frames of the next ready pass at full speed.
            heroTimeScale(1);
        }
    }
}

TEST_F(HeroPlaneSubStatesTest, ASecondFireGunRestartsItsThreeSeconds) {
    fly("PlaneFaucon");
    ready();
    auto sound = world->assetGame->GetSfx("FireGun_Mp3_Sfx");
    plane->onHit("CollectableFireGun");
    frames(120);
    plane->onHit("CollectableFireGun");
    EXPECT_DOUBLE_EQ(plane->progressBarAttack()->fillWidth(), plane->entImage()->width());
    // 299 frames after the first pickup, whose own timer would have ended at 180; a timer left
    // running would have stopped the gun and its sound by now.
    frames(179);
    EXPECT_EQ(plane->planeSubStateAttack(), Attack::Att_FireGun);
    EXPECT_TRUE(sound->playing());
    frames(1);
    EXPECT_EQ(plane->planeSubStateAttack(), Attack::None);
    EXPECT_FALSE(sound->playing());
}

TEST_F(HeroPlaneSubStatesTest, TheFireGunWedgeFliesWithThePlaneOnlyWhileItFires) {
    fly("PlaneFaucon");
    ready();
    physics::Space& space = *world->_physicSpaceCollision;
    physics::Body& wedge = *plane->physicFireGunBody();
    // The body exists from the start but can touch nothing until the gun puts it into the space.
    EXPECT_FALSE(space.contains(wedge));
    plane->onHit("CollectableFireGun");
    steer(2);
    frames(20);
    EXPECT_TRUE(space.contains(wedge));
    EXPECT_DOUBLE_EQ(wedge.position().x, plane->x());
    EXPECT_DOUBLE_EQ(wedge.position().y, plane->y());
    EXPECT_NEAR(wedge.rotation(), plane->gpuSprite()->rotation(), 1e-12);
    EXPECT_EQ(wedge.shapes()[0].filter(), (physics::InteractionFilter{1, 3}));
    // With the 20 frames above this makes the gun's 180, so the wedge must be gone on the very
    // frame the gun stops.
    frames(160);
    EXPECT_FALSE(space.contains(wedge));
}

TEST_F(HeroPlaneSubStatesTest, ASpentShieldsTimerStillEndsItButANewDefenseReplacesIt) {
    fly("PlaneFaucon");
    const double h = plane->entImage()->height(), shield = plane->shieldDefense()->height();
    // Absorbed after 1 s: the bars stay outside the shield until its 4.5 s are over.
    ready();
    plane->onHit("CollectableShield");
    // The defense and attack bars move out to clear the shield, which is larger than the plane,
    // while the bar below them keeps its place by the picture's height.
    EXPECT_DOUBLE_EQ(plane->progressBarDefense()->y(), shield / 2 + 4);
    EXPECT_DOUBLE_EQ(plane->progressBarAttack()->y(), -shield / 2 - 8);
    EXPECT_DOUBLE_EQ(plane->progressBarUnder()->y(), h / 2 + 4);
    frames(60);
    plane->onHit("MissileRed01");
    EXPECT_EQ(plane->planeSubStateDefense(), Defense::None);
    EXPECT_FALSE(world->assetGame->GetSfx("Shield_Mp3_Sfx")->playing());
    // 60 + 210 = 270 frames since the pickup, when the spent shield's timer runs out and moves the
    // bars back.
    frames(210);
    EXPECT_DOUBLE_EQ(plane->progressBarDefense()->y(), h / 2 + 8);
    EXPECT_DOUBLE_EQ(plane->progressBarAttack()->y(), -h / 2 - 8);
    frames(3);
    plane->onHit("MissileRed01");  // the end reopened the loss window
    EXPECT_EQ(plane->life(), 6);

    // Invisibility taken after the shield was spent lasts its own 4.5 s.
    ready();
    plane->onHit("CollectableShield");
    frames(30);
    plane->onHit("MissileRed01");
    frames(30);
    plane->onHit("CollectableInvisible");
    // By now 329 frames have passed since the shield was taken, well beyond its 270, so its timer
    // would have ended the invisibility if the new pickup had not replaced it. The frame after
    // this is the invisibility's own 270th.
    frames(269);
    EXPECT_EQ(plane->planeSubStateDefense(), Defense::Def_Inivisble);
    frames(1);
    EXPECT_EQ(plane->planeSubStateDefense(), Defense::None);
}

TEST_F(HeroPlaneSubStatesTest, ADeathStopsTheTimersOfTheLifeThatEnded) {
    fly("PlaneFaucon");
    ready();
    plane->onHit("CollectableShield");
    plane->onHit("MissileRed01");  // spent; its timer would end 4.5 s after the pickup
    frames(4);
    // A black missile kills at once, whatever life is left.
    plane->onHit("MissileBlack01");
    ASSERT_FALSE(plane->isAlive());
    plane->Start();  // Retry
    frames(266);     // where the old timer would have ended, reopening the loss window
    frames(1);
    // 4 + 266 + 1 frames after the old pickup. Had the old timer survived the death, its end would
    // have made this hit cost nothing and the life would still be 6.
    plane->onHit("MissileRed01");
    EXPECT_EQ(plane->life(), 5);
}

TEST_F(HeroPlaneSubStatesTest, EachStateShowsItsPicture) {
    fly("PlaneFaucon");
    // The coin row is the plain look, as a coin takes no slot. The two states that fade the
    // picture to 0.3 also hide the trail.
    struct Look {
        std::string_view pickup;
        double alpha;
        bool shield, trail;
        std::uint32_t tint;
    } const looks[] = {
        {"CollectableCoin", 1, false, true, 0xFFFFFF},
        {"CollectableShield", 1, true, true, 0xFFFFFF},
        {"CollectableInvisible", 0.3, false, false, 0xFFFFFF},
        {"PowerUpPhoenix", 0.3, false, false, 0xFFFFFF},
        {"CollectablesImmortal", 1, false, true, 0xF2001F},
        {"CollectableFireGun", 1, false, true, 0xFFFFFF},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.pickup);
        ready();
        plane->onHit(look.pickup);
        frames(1);
        EXPECT_DOUBLE_EQ(plane->entImage()->alpha(), look.alpha);
        EXPECT_EQ(plane->shieldDefense()->visible(), look.shield);
        EXPECT_EQ(plane->ribbonTrail()->visible(), look.trail);
        EXPECT_EQ(plane->entImage()->color(), look.tint);
        // Longer than the longest state, 270 frames, so every row must be back to the plain look.
        frames(300);
        EXPECT_DOUBLE_EQ(plane->entImage()->alpha(), 1);
        EXPECT_FALSE(plane->shieldDefense()->visible());
        EXPECT_TRUE(plane->ribbonTrail()->visible());
        EXPECT_EQ(plane->entImage()->color(), 0xFFFFFFu);
    }
}

TEST_F(HeroPlaneSubStatesTest, ImmortalityStaysRedThroughTheEndOfAPoison) {
    fly("PlaneFaucon");
    for (bool cured : {true, false}) {
        ready();
        plane->onHit("MissileYellow01");
        frames(30);
        plane->onHit("CollectablesImmortal");
        if (cured) plane->onHit("CollectableMedicine");
        // Uncured, 30 + 150 makes the poison's 180 frames. Either way the poison's end clears its
        // own tint and must not wipe the red that immortality still needs.
        frames(cured ? 1 : 150);  // the poison's 3 s are over
        EXPECT_EQ(plane->planeSubStateUnder(), Under::None);
        EXPECT_EQ(plane->entImage()->color(), 0xF2001Fu) << (cured ? "cured" : "worn off");
        // A full 4.5 s more, so the immortality is over in both runs.
        frames(270);
        EXPECT_EQ(plane->entImage()->color(), 0xFFFFFFu);
    }
}

// Renders the plane in each state into the contact folder, for a look, and checks the colours
// that tell the states apart on screen.
TEST_F(HeroPlaneSubStatesTest, RendersEveryState) {
    fly("PlaneEagle");
    // Advances first and reads the position afterwards, so the sampled point is where the plane is
    // drawn in the shot. The shift by 8 drops the alpha byte and leaves 0xRRGGBB, the layout that
    // red, green and blue expect.
    const auto pixelOfPlane = [&](std::string_view name, int afterFrames) {
        frames(afterFrames);
        const double x = plane->x(), y = plane->y();
        SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
        std::filesystem::create_directories(VX_CONTACT_DIR);
        display::savePng(shot,
                         std::filesystem::path(VX_CONTACT_DIR) / ("HeroPlane_" + std::string(name) + ".png"));
        // A point of the fuselage, halfway along.
        const std::uint32_t rgba = display::pixelAt(shot, static_cast<int>(x + 30), static_cast<int>(y));
        SDL_FreeSurface(shot);
        return rgba >> 8;
    };
    struct Shot {
        std::string_view name, pickup;
        // A hit gets only 3 frames because its blink lasts 12; at 20 the plane would look plain
        // again.
        int afterFrames;
    } const shots[] = {
        {"Flying", "", 20},
        {"Shield", "CollectableShield", 20},
        {"Invisible", "CollectableInvisible", 20},
        {"Immortal", "CollectablesImmortal", 20},
        {"FireGun", "CollectableFireGun", 20},
        {"Poisoned", "MissileYellow01", 20},
        {"Hit", "MissileRed01", 3},
        {"Phoenix", "PowerUpPhoenix", 20},
    };
    std::map<std::string_view, std::uint32_t> colour;
    for (const Shot& s : shots) {
        ready();
        steer(0);
        // The first row has no pickup and gives the plain colour that the later comparisons need.
        if (!s.pickup.empty()) plane->onHit(s.pickup);
        colour[s.name] = pixelOfPlane(s.name, s.afterFrames);
    }
    const std::uint32_t plain = colour["Flying"];
    // Wide margins and comparisons between channels instead of exact colours, since the sampled
    // pixel mixes the tint with the picture's own shade.
    EXPECT_GT(red(colour["Immortal"]), blue(colour["Immortal"]) + 60);
    EXPECT_GT(red(colour["Hit"]), blue(colour["Hit"]) + 60);
    EXPECT_LT(red(colour["Invisible"]) + green(colour["Invisible"]), red(plain) + green(plain));
    // A yellow tint takes away blue, so the poisoned plane is compared with the plain one in that
    // channel alone.
    EXPECT_LT(blue(colour["Poisoned"]), blue(plain));
}

}  // namespace
