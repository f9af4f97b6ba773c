#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "Fixture.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderToImage.h"
#include "platform/skeleton/WorldClock.h"

using namespace skeleton;
using display::kPi;

namespace {
struct Played : ::testing::Test {
    std::shared_ptr<BonedArmature> armature = fixture::factory().buildArmature("Arm");
    WorldClock clock;
    std::vector<std::string> completed;  // the data of every "complete" raised

    void SetUp() override {
        ASSERT_TRUE(armature);
        clock.add(armature);
        armature->display()->addEventListener(display::events::Complete, [this](display::Event& e) {
            completed.push_back(std::any_cast<std::string>(e.data()));
        });
    }
    const display::Image& body() const { return *armature->slotImages()[0]; }
    const display::Image& tip() const { return *armature->slotImages()[1]; }
    // Frames of 1/60 s until the first completion (at most `limit`); the count, or -1.
    int framesToComplete(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            clock.advanceTime(1.0 / 60);
            if (!completed.empty()) return frame;
        }
        return -1;
    }
};
}  // namespace

TEST_F(Played, ShowsTheSetupPoseThroughTheBoneHierarchy) {
    EXPECT_EQ(armature->currentAnimation(), "");
    EXPECT_DOUBLE_EQ(body().x(), 10);
    EXPECT_DOUBLE_EQ(body().y(), 20);
    EXPECT_FALSE(tip().visible());  // display index -1
    // Bounds are those of what shows: the hidden tip, wherever it was left, does not count.
    const display::Rectangle shown{10, 20, 2, 2};
    EXPECT_EQ(armature->display()->getBounds(armature->display().get()), shown);

    ASSERT_TRUE(armature->gotoAndPlay("Swing"));
    clock.advanceTime(0.25);  // root at 22.5°, tip showing "a" about its centre, alpha 0.25
    const double root = kPi / 8;
    EXPECT_NEAR(body().rotation(), root, 1e-12);
    ASSERT_TRUE(tip().visible());
    EXPECT_NEAR(tip().x(), 10 + 10 * std::cos(root), 1e-9);  // the hand sits 10 along the turned root
    EXPECT_NEAR(tip().y(), 20 + 10 * std::sin(root), 1e-9);
    EXPECT_NEAR(tip().rotation(), root + kPi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(tip().pivotX(), 1);
    EXPECT_NEAR(tip().alpha(), 0.25, 1e-12);
    EXPECT_TRUE(tip().touchable());
    EXPECT_EQ(tip().texture(), armature->slotImages()[0]->texture());

    ASSERT_TRUE(armature->gotoAndPlay("Swing"));  // at its start the tip is faded out: touches pass it by
    EXPECT_EQ(armature->display()->hitTest({20.5, 20.5}), nullptr);
    EXPECT_EQ(armature->display()->hitTest({10.5, 20.5}), armature->slotImages()[0].get());
    clock.advanceTime(0.75);  // past 0.5 s the tip shows "b", placed by its corner
    EXPECT_NE(tip().texture(), body().texture());
    EXPECT_DOUBLE_EQ(tip().pivotX(), 0);
}

TEST_F(Played, CompletesOnceAfterItsPlaysAndHoldsTheLastPose) {
    // Play count 2 of 1 s: 120 frames of 1/60, whose sum falls a hair short of 2.
    struct Case {
        double animationScale, clockScale;
        int frames;
    };
    const Case cases[] = {{1, 1, 120}, {0.5, 1, 240}, {1, 0.2, 600}, {2, 1, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        completed.clear();
        armature->setAnimationTimeScale(c.animationScale);
        clock.timeScale = c.clockScale;
        ASSERT_TRUE(armature->gotoAndPlay("Swing"));
        EXPECT_EQ(framesToComplete(1000), c.frames);
        EXPECT_EQ(completed, (std::vector<std::string>{"Swing"}));
        EXPECT_TRUE(armature->isComplete());
        EXPECT_NEAR(body().rotation(), kPi / 2, 1e-12);  // the end of the play, not its start
        clock.advanceTime(5);
        EXPECT_EQ(completed.size(), 1u);
        EXPECT_NEAR(body().rotation(), kPi / 2, 1e-12);
    }
}

TEST_F(Played, SecondPlayStartsOverAndABigStepStillCompletes) {
    ASSERT_TRUE(armature->gotoAndPlay("Swing"));
    clock.advanceTime(1.25);
    EXPECT_TRUE(completed.empty());
    EXPECT_NEAR(armature->animationTime(), 0.25, 1e-12);
    EXPECT_NEAR(body().rotation(), kPi / 8, 1e-12);
    clock.advanceTime(30);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(Played, LoopsWrapAndNeverComplete) {
    ASSERT_TRUE(armature->gotoAndPlay("Spin"));
    EXPECT_EQ(framesToComplete(60 * 20), -1);
    EXPECT_FALSE(armature->isComplete());
    ASSERT_TRUE(armature->gotoAndPlay("Spin"));
    clock.advanceTime(2.5);  // a quarter into the second turn
    EXPECT_NEAR(armature->animationTime(), 0.5, 1e-12);
    EXPECT_NEAR(tip().x(), 10 + 10 + 2, 1e-9);  // keyed x moves the hand in its parent's space
    EXPECT_NEAR(tip().y(), 20, 1e-9);

    ASSERT_TRUE(armature->gotoAndPlay("Rest"));  // a looping still keeps its pose
    EXPECT_EQ(framesToComplete(120), -1);
    EXPECT_DOUBLE_EQ(body().rotation(), 0);
}

TEST_F(Played, GotoAndPlayRestartsAndAnUnknownNameChangesNothing) {
    ASSERT_TRUE(armature->gotoAndPlay("Swing"));
    clock.advanceTime(0.75);
    ASSERT_TRUE(armature->gotoAndPlay("Swing"));
    EXPECT_DOUBLE_EQ(armature->animationTime(), 0);
    EXPECT_DOUBLE_EQ(body().rotation(), 0);  // the first pose at once, before any advance

    clock.advanceTime(0.5);
    EXPECT_FALSE(armature->gotoAndPlay("swing"));
    EXPECT_EQ(armature->currentAnimation(), "Swing");
    EXPECT_NEAR(armature->animationTime(), 0.5, 1e-12);
    EXPECT_EQ(framesToComplete(200), 90);  // 1.5 s left of its two plays
}

TEST_F(Played, ACompletionListenerMayPlayTheNextAnimation) {
    armature->display()->addEventListener(display::events::Complete,
                                          [this](display::Event&) { armature->gotoAndPlay("Spin"); });
    ASSERT_TRUE(armature->gotoAndPlay("Swing"));
    clock.advanceTime(2);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(armature->currentAnimation(), "Spin");
    EXPECT_FALSE(armature->isComplete());
    EXPECT_DOUBLE_EQ(body().rotation(), 0);  // Spin's first pose, not Swing's last
    clock.advanceTime(1);
    EXPECT_NEAR(armature->animationTime(), 1, 1e-12);
}

TEST_F(Played, DrawsItsSlotsInOneBatchWherePosed) {
    ASSERT_TRUE(armature->gotoAndPlay("Swing"));
    clock.advanceTime(1.5);  // both slots showing
    display::NullBackend backend(64, 64);
    display::Painter painter(backend);
    painter.begin({}, std::nullopt, 0);
    armature->display()->render(painter);
    painter.finish();
    EXPECT_EQ(backend.lastFrameDrawCalls(), 1);

    ASSERT_TRUE(armature->gotoAndPlay("Rest"));  // setup pose: "a" 2 × 2 at (10, 20), scaled by 2 below
    SDL_Surface* surface = display::renderToSurface(*armature->display(), 64, 64, 2);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(display::pixelAt(surface, 21, 41), 0xFF0000FFu);
    EXPECT_EQ(display::pixelAt(surface, 19, 41), 0x000000FFu);
    EXPECT_EQ(display::pixelAt(surface, 25, 41), 0x000000FFu);
    SDL_FreeSurface(surface);
}
