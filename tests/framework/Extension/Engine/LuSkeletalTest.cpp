/*
 * Builds armatures from small XML skeletons and a one-picture atlas, then checks that two of them
 * share textures but not animation state, and that bad input surfaces as a runtime_error with an
 * exact text. The helpers make the atlas, parse the XML and dig out the picture whose alpha shows
 * how far an animation has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/Extension/Engine/LuSkeletal.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

using Ludora::LuSkeletal;

namespace {
// The only picture is called Dot, a 4 × 4 corner of an 8 × 8 white texture; a skeleton naming any
// other picture cannot be built on it.
std::shared_ptr<display::TextureAtlas> atlas() {
    return std::make_shared<display::TextureAtlas>(
        display::Texture::solid(8, 8, 0xFFFFFFFF),
        R"(<TextureAtlas><SubTexture name="Dot" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
}

// A parse error is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value.
pugi::xml_document skeletonXml(const char* text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text));
    return document;
}

// The picture of the armature's one slot.
display::Image* dotOf(const skeleton::Armature& armature) {
    // Gives null unless the display is a sprite with exactly one child that is an image, so
    // callers assert on the result first.
    auto* sprite = dynamic_cast<display::Sprite*>(armature.display().get());
    return sprite && sprite->numChildren() == 1 ? dynamic_cast<display::Image*>(sprite->getChildAt(0))
                                                : nullptr;
}

// The alpha runs from 0 to 1 in half a second, so its value tells whether the animation has been
// applied.
constexpr const char* kSkeleton = R"(<skeleton version="1"><armature name="Blink">
    <bone name="root"/><slot name="dot" bone="root"><image name="Dot"/></slot>
    <animation name="Once" duration="0.5"><slot name="dot"><key t="0" alpha="0"/><key t="0.5" alpha="1"/></slot></animation>
  </armature></skeleton>)";
}  // namespace

TEST(LuSkeletal, EachCallGivesAnIndependentArmatureOnTheSameTextures) {
    const auto pictures = atlas();
    const auto xml = skeletonXml(kSkeleton);
    auto first = LuSkeletal::CreateSkArmature("Blink", pictures, xml);
    auto second = LuSkeletal::CreateSkArmature("Blink", pictures, xml);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    display::Image* a = dotOf(*first);
    display::Image* b = dotOf(*second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->texture(), b->texture());

    int completions = 0;
    first->display()->addEventListener("complete", [&](display::Event&) { ++completions; });
    ASSERT_TRUE(first->gotoAndPlay("Once"));
    // The first key takes effect as soon as play starts, before any advance, while the second
    // armature keeps its full alpha.
    EXPECT_DOUBLE_EQ(a->alpha(), 0);
    EXPECT_DOUBLE_EQ(b->alpha(), 1);
    // Thirty frames of 1/60 s make up the 0.5 s of the animation, so it completes once.
    for (int frame = 0; frame < 30; ++frame) first->advanceTime(1.0 / 60);
    EXPECT_EQ(completions, 1);
}

TEST(LuSkeletal, FailuresAreRaisedAsTheTextOfTheFirstError) {
    struct Case {
        const char* armature;
        const char* xml;
        std::string message;
    };
    // The cases fail at different stages: the armature's name, the version, the root element and a
    // picture missing from the atlas. The first has the prefix "Error", the others
    // "SkeletonError".
    const Case cases[] = {
        {"Blinks", kSkeleton, "Error: the armature name do not exist in the armature xml"},
        {"Blink", R"(<skeleton version="9"/>)", "SkeletonError: <skeleton>: version must be \"1\""},
        {"Blink", R"(<TextureAtlas/>)", "SkeletonError: the root element must be <skeleton>"},
        {"Blink",
         R"(<skeleton version="1"><armature name="Blink"><bone name="b"/><slot name="s" bone="b"><image name="Eye"/></slot></armature></skeleton>)",
         "SkeletonError: armature 'Blink', slot 's': image 'Eye' is not in its atlas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            LuSkeletal::CreateSkArmature(c.armature, atlas(), skeletonXml(c.xml));
            // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << "built";
        } catch (const std::runtime_error& e) {
            // One side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(e.what(), c.message);
        }
    }
}
