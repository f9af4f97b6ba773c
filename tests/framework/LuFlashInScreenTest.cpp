/*
 * Checks a coloured quad that covers the 800 × 450 scene, fades in and out once when asked, and
 * hides again. The tweens run on the scene's clock, so the tests advance frames and read the
 * quad's alpha and visibility. Raising the quad to the top happens when a flash starts, not when
 * it is built.
 */
#include "framework/Extension/FxGraphics/LuFlashInScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "LudoraTestStage.h"
#include "platform/display/Quad.h"

using namespace Ludora;

TEST(LuFlashInScreen, RisesAndFallsOnTopOfTheSceneThenHides) {
    fixtures::LudoraTestStage stage;
    auto scene = stage.startScene();
    auto flash = std::make_shared<LuFlashInScreen>(scene.get(), 0xFFFFFF);
    const auto& quad = flash->quad();
    EXPECT_EQ(quad->parent(), scene.get());
    EXPECT_FALSE(quad->visible());
    EXPECT_DOUBLE_EQ(quad->width(), 800);
    EXPECT_DOUBLE_EQ(quad->height(), 450);
    scene->addChild(std::make_shared<display::Quad>(10, 10));  // something above the quad

    flash->Appears();
    EXPECT_EQ(scene->getChildIndex(quad.get()), static_cast<int>(scene->numChildren()) - 1);
    EXPECT_TRUE(quad->visible());
    EXPECT_DOUBLE_EQ(quad->alpha(), 0);

    // Frame by frame at 60 fps: 0.1 s up to 0.9, then 0.1 s down to 0, then hidden.
    struct Point {
        int frame;
        double alpha;
        bool visible;
    } timeline[] = {{3, 0.45, true}, {6, 0.9, true}, {9, 0.45, true}, {11, 0.15, true}, {12, 0, false}};
    int done = 0;
    for (const Point& p : timeline) {
        // The table holds frame numbers counted from the start, so just the difference is run.
        // Frame 3 is 0.05 s, half of the rise, hence 0.45; frame 11 has one sixth of the fall
        // left, 0.9 / 6 = 0.15.
        stage.frames(p.frame - done);
        done = p.frame;
        EXPECT_NEAR(quad->alpha(), p.alpha, 1e-9) << "frame " << p.frame;
        EXPECT_EQ(quad->visible(), p.visible) << "frame " << p.frame;
    }
}

TEST(LuFlashInScreen, ASecondFlashDuringOneStartsBesideItAndTheFlashOutlivesItsObject) {
    fixtures::LudoraTestStage stage;
    auto scene = stage.startScene();
    auto flash = std::make_shared<LuFlashInScreen>(scene.get(), 0xFF0000);
    // A copy of the pointer, not a reference into the flash, because the quad is read after the
    // flash is destroyed.
    std::shared_ptr<display::Quad> quad = flash->quad();
    flash->Appears();
    stage.frames(3);
    flash->Appears();
    // The second start puts alpha back to 0 from about 0.45, though the first flash has not ended.
    EXPECT_DOUBLE_EQ(quad->alpha(), 0);
    EXPECT_TRUE(quad->visible());
    flash.reset();  // the tweens run on the scene's clock without it
    stage.frames(20);
    EXPECT_FALSE(quad->visible());
    EXPECT_NEAR(quad->alpha(), 0, 1e-9);
}
