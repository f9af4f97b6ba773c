/*
 * Checks that a pooled explosion plays once and gives itself back. Each test places one through
 * the Placer into a pool of two, then ticks the clock at 60 frames a second until the main clip
 * ends and the object dies. The type picks the colour and whether three trails play under the main
 * clip. Clips stay attached between uses, so tests that place twice first let the earlier
 * explosion die in order to get the same object back.
 */
#include "game/Gll/Entity/Fx/ExplosionFx.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/Extension/Optimization/PoolObject/Pool.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "tests/game/Gll/GameplayFixture.h"

namespace {

using Vx::ExplosionFx;

class ExplosionFxTest : public test::GameplayTest {
  protected:
    // The arguments after the count are handed on to build each explosion. The null space is cast
    // to its type because a bare nullptr would not say which pointer is meant; these explosions
    // run without physics.
    void SetUp() override {
        test::GameplayTest::SetUp();
        explosions = std::make_unique<Ludora::Pool>(Ludora::Pool::Of<ExplosionFx>(
            2, static_cast<Ludora::IPackAssets*>(&pack()), scene.get(), static_cast<physics::Space*>(nullptr),
            &forces, layer, std::string_view("ExplosionWhite"), &clock));
        Vx::Placer::Init(nullptr, nullptr);
    }
    ExplosionFx& first() { return dynamic_cast<ExplosionFx&>(*explosions->iPoolableObjects()[0]); }
    // Gives back object 0 whatever the pool picked, so it is right only while that object is free
    // at the call.
    ExplosionFx& place(const char* type, double x = 300, double y = 200) {
        const display::Point at{x, y};
        Vx::Placer::Place(*explosions, type, 1, 2, 0, &at);
        return first();
    }
    // Counts the playing clips other than the main one. Children that are not clips cast to null
    // and are passed over.
    static int playingTrails(const ExplosionFx& e) {
        int n = 0;
        for (const auto& child : e.gpuSprite()->children()) {
            auto* clip = dynamic_cast<display::MovieClip*>(child.get());
            if (clip && clip != e.mainClip().get()) n += clip->isPlaying();
        }
        return n;
    }

    std::unique_ptr<Ludora::Pool> explosions;
};

TEST_F(ExplosionFxTest, BuiltDeadOnTopOfItsLayer) {
    auto& last = dynamic_cast<ExplosionFx&>(*explosions->iPoolableObjects()[1]);
    EXPECT_FALSE(first().isAlive());
    EXPECT_FALSE(first().gpuSprite()->visible());
    EXPECT_EQ(layer->children().back(), last.gpuSprite());
}

TEST_F(ExplosionFxTest, PlainOnesPlayTheirFramesAt48FpsAndDieAtTheLast) {
    ExplosionFx& e = place("ExplosionWhite", 300, 200);
    EXPECT_TRUE(e.isAlive() && e.gpuSprite()->visible());
    EXPECT_DOUBLE_EQ(e.x(), 300);
    EXPECT_EQ(e.mainClip(), e.whiteClip());
    EXPECT_TRUE(e.mainClip()->isPlaying());
    EXPECT_EQ(e.mainClip()->currentFrame(), 0u);
    EXPECT_DOUBLE_EQ(e.mainClip()->fps(), 48);
    EXPECT_DOUBLE_EQ(e.mainClip()->scaleX(), 1.4);
    EXPECT_NEAR(e.mainClip()->x(), -2.0 / 3 * e.mainClip()->width(), 1e-9);
    EXPECT_EQ(playingTrails(e), 0);
    // Clip time turned into ticks and rounded up: 10 pictures last 12.5 ticks and so need 13. The
    // tiny amount taken off keeps an exact result, such as 8 pictures in 10 ticks, from being
    // rounded up to 11.
    const int frames = static_cast<int>(std::ceil(e.mainClip()->numFrames() / 48.0 * 60 - 1e-9));
    ASSERT_GT(frames, 1);
    tick(frames - 1);
    EXPECT_TRUE(e.isAlive());
    tick();
    EXPECT_FALSE(e.isAlive());
    EXPECT_FALSE(e.gpuSprite()->visible());
}

TEST_F(ExplosionFxTest, BigOnesPlayThreeTrailsOfTheirColourBelowTheMainClip) {
    ExplosionFx& e = place("ExplosionYellowBig");
    EXPECT_EQ(e.mainClip(), e.yellowClip());
    EXPECT_EQ(playingTrails(e), 3);
    ASSERT_NE(e.trailSet(), nullptr);
    for (const auto& trail : *e.trailSet()) {
        EXPECT_EQ(trail->currentFrame(), 0u);
        EXPECT_DOUBLE_EQ(trail->fps(), 60);
        EXPECT_DOUBLE_EQ(trail->pivotY(), trail->quadHeight());
    }
    EXPECT_EQ(e.gpuSprite()->children().back(), e.mainClip());
}

TEST_F(ExplosionFxTest, ClipsOnceAddedStayAndAReuseOfTheSameTypeKeepsItsAngle) {
    ExplosionFx& e = place("ExplosionWhiteBig");
    tick(40);
    place("ExplosionYellowBig");
    // Both sets of trails and both main clips are children; only the yellow ones play and show.
    EXPECT_EQ(e.gpuSprite()->numChildren(), 8u);
    EXPECT_EQ(playingTrails(e), 3);
    EXPECT_FALSE(e.whiteClip()->isPlaying());
    EXPECT_FALSE(e.whiteClip()->visible());
    for (const auto& child : e.gpuSprite()->children()) {
        auto* clip = dynamic_cast<display::MovieClip*>(child.get());
        EXPECT_EQ(clip->visible(), clip->isPlaying());
    }
    const double angle = e.gpuSprite()->rotation();
    tick(40);
    // The same type as last time on the same object, so its rotation must be left as it was.
    place("ExplosionYellowBig");
    EXPECT_DOUBLE_EQ(e.gpuSprite()->rotation(), angle);
    EXPECT_EQ(e.gpuSprite()->numChildren(), 8u);
}

TEST_F(ExplosionFxTest, AScenesStartRetiresIt) {
    ExplosionFx& e = place("ExplosionWhite");
    scene->Start();
    EXPECT_FALSE(e.isAlive());
    EXPECT_FALSE(e.mainClip()->isPlaying());
}

}  // namespace
