/*
 * A WorldClock passes time, multiplied by its timeScale, to the armatures added to it. The tests
 * read animationTime to see who was advanced, including when an armature leaves the clock from a
 * listener during advanceTime.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "platform/skeleton/WorldClock.h"

using namespace skeleton;

TEST(WorldClock, AdvancesEachArmatureOnceByItsScaledTime) {
    const ArmatureFactory factory = fixture::factory();
    auto a = factory.buildArmature("Arm"), b = factory.buildArmature("Arm");
    a->gotoAndPlay("Spin");
    b->gotoAndPlay("Spin");
    WorldClock clock;
    clock.add(a);
    // Adding twice must not register twice, or one call would advance this armature by 1 instead
    // of 0.5.
    clock.add(a);
    clock.add(b);
    EXPECT_EQ(clock.size(), 2u);
    clock.timeScale = 0.5;
    clock.advanceTime(1);
    EXPECT_DOUBLE_EQ(a->animationTime(), 0.5);
    clock.remove(b.get());
    EXPECT_FALSE(clock.contains(b.get()));
    clock.advanceTime(1);
    EXPECT_DOUBLE_EQ(a->animationTime(), 1);
    EXPECT_DOUBLE_EQ(b->animationTime(), 0.5);
}

TEST(WorldClock, AnArmatureRemovedByACompletionListenerIsNotAdvancedAgain) {
    const ArmatureFactory factory = fixture::factory();
    auto a = factory.buildArmature("Arm");
    WorldClock clock;
    clock.add(a);
    // The listener changes the clock's list while advanceTime is still at work on it.
    a->display()->addEventListener(display::events::Complete,
                                   [&](display::Event&) { clock.remove(a.get()); });
    a->gotoAndPlay("Swing");
    clock.advanceTime(2);
    EXPECT_EQ(clock.size(), 0u);
    // Restarting puts the time at 0, where it stays because the clock no longer holds the
    // armature.
    a->gotoAndPlay("Spin");
    clock.advanceTime(1);
    EXPECT_DOUBLE_EQ(a->animationTime(), 0);
}
