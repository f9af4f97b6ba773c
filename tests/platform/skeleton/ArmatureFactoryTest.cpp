/*
 * Checks what armatures from one factory share and what they keep apart, how long they stay
 * usable, and which errors a missing picture gives. The skeleton, atlas and ready-made factory
 * come from the fixture; the error cases fill their own factories.
 */
#include <gtest/gtest.h>

#include <string>

#include "Fixture.h"

using namespace skeleton;

TEST(ArmatureFactory, BuildsIndependentArmaturesSharingTextures) {
    const ArmatureFactory factory = fixture::factory();
    // Names match by case, and an unknown one gives null, not an exception.
    EXPECT_EQ(factory.buildArmature("arm"), nullptr);
    EXPECT_EQ(factory.buildArmature(""), nullptr);

    auto first = factory.buildArmature("Arm"), second = factory.buildArmature("Arm");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->display(), second->display());
    EXPECT_EQ(first->display()->name(), "Arm");
    EXPECT_EQ(first->slotImages()[0]->texture(), second->slotImages()[0]->texture());
    // Compared by address: both armatures refer to the same parsed data, while their displays and
    // poses are separate.
    EXPECT_EQ(&first->data(), &second->data());

    first->gotoAndPlay("Swing");
    // Swing turns the root from 0 to 90 degrees in one second, so the first body now stands at 45
    // while the second has not moved.
    first->advanceTime(0.5);
    EXPECT_NE(first->slotImages()[0]->rotation(), 0);
    EXPECT_EQ(second->slotImages()[0]->rotation(), 0);
    EXPECT_EQ(second->currentAnimation(), "");
}

TEST(ArmatureFactory, AnArmatureOutlivesItsFactory) {
    // The factory is a temporary that dies at the end of this statement, so the armature itself
    // must keep its data and textures alive.
    std::shared_ptr<BonedArmature> armature = fixture::factory().buildArmature("Arm");
    ASSERT_TRUE(armature);
    ASSERT_TRUE(armature->gotoAndPlay("Spin"));
    armature->advanceTime(1);
    EXPECT_EQ(armature->slotImages()[1]->texture()->width(), 2);
}

TEST(ArmatureFactory, PicturesMissingFromTheAtlasAreErrors) {
    struct Case {
        const char* armature;
        bool withAtlas;
        const char* message;  // "" when it builds
    };
    const Case cases[] = {
        {"Arm", false, "armature 'Arm': no texture atlas given for it"},
        {"Odd", true, "armature 'Odd', slot 'eye': image 'c' is not in its atlas"},
        {"Bare", false, ""},  // shows no picture, so needs no atlas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armature);
        // A new factory for each case, so an atlas added for one cannot satisfy another.
        ArmatureFactory factory;
        factory.addSkeletonData(std::make_shared<SkeletonData>(parseSkeletonText(fixture::kSkeleton)));
        factory.addSkeletonData(std::make_shared<SkeletonData>(parseSkeletonText(R"(<skeleton version="1">
            <armature name="Odd"><bone name="b"/><slot name="eye" bone="b"><image name="a"/><image name="c"/></slot></armature>
            <armature name="Bare"><bone name="b"/><slot name="none" bone="b"/></armature></skeleton>)")));
        if (c.withAtlas) factory.addTextureAtlas(fixture::atlas(), c.armature);
        try {
            EXPECT_TRUE(factory.buildArmature(c.armature));
            // Reached only when the build did not throw, so a case that expects an error fails
            // here.
            EXPECT_STREQ(c.message, "");
        } catch (const SkeletonError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
