/*
 * Checks how a frame counter turns into times. The tests call Update() by hand, one call per
 * frame, so no real time passes and the results are exact. A test stage has to exist before the
 * timer is made, because the timer takes its frame rate from the framework; the last test leaves
 * the stage out on purpose.
 */
#include "framework/LuTools/FrameTimer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "LudoraTestStage.h"

using namespace Ludora;

namespace {
void tick(FrameTimer& timer, int frames) {
    for (int i = 0; i < frames; ++i) timer.Update();
}
}  // namespace

TEST(FrameTimer, ReadingsAtSixtyFramesPerSecond) {
    fixtures::LudoraTestStage stage;
    struct Case {
        int frames;
        // The first three are totals, the last two what is left after whole minutes and whole
        // seconds. For 219599 frames, 219599 * 1000 / 60 gives 3659983 ms with the fraction
        // dropped: 3659 seconds, or 60 minutes, 59 seconds and 983 ms. Minutes do not wrap at an
        // hour.
        std::uint32_t ms, s, minutes, seconds, milliseconds;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {59, 983, 0, 0, 0, 983},
        {150, 2500, 2, 0, 2, 500},
        {3630, 60500, 60, 1, 0, 500},
        {219599, 3659983, 3659, 60, 59, 983},
    };
    for (const Case& c : cases) {
        FrameTimer timer;
        ASSERT_EQ(timer.frameRate(), 60u);
        timer.Start();
        tick(timer, c.frames);
        EXPECT_EQ(timer.nbElapsedFrame(), static_cast<std::uint32_t>(c.frames));
        EXPECT_EQ(timer.elapsedMilliseconds(), c.ms) << c.frames;
        EXPECT_EQ(timer.elapsedSeconds(), c.s) << c.frames;
        EXPECT_EQ(timer.elapsedSMinutes(), c.minutes) << c.frames;
        EXPECT_EQ(timer.minutes(), c.minutes) << c.frames;
        EXPECT_EQ(timer.seconds(), c.seconds) << c.frames;
        EXPECT_EQ(timer.milliseconds(), c.milliseconds) << c.frames;
    }
}

TEST(FrameTimer, CountsOnlyWhileEnabledAndResetKeepsTheCountingState) {
    fixtures::LudoraTestStage stage;
    FrameTimer timer;
    tick(timer, 5);
    EXPECT_EQ(timer.nbElapsedFrame(), 0u);  // a new timer does not count
    EXPECT_FALSE(timer.enableCounter());

    timer.Start();
    tick(timer, 10);
    timer.Reset();  // while counting
    EXPECT_EQ(timer.nbElapsedFrame(), 0u);
    EXPECT_TRUE(timer.enableCounter());
    tick(timer, 3);
    EXPECT_EQ(timer.nbElapsedFrame(), 3u);

    // The 7 frames during the pause are lost: 3 before it and 2 after it make 5.
    timer.Pause();
    tick(timer, 7);
    timer.Resume();
    tick(timer, 2);
    EXPECT_EQ(timer.nbElapsedFrame(), 5u);

    timer.Stop();
    // Reset clears the count but does not start a stopped timer, so the next 4 frames are ignored.
    timer.Reset();
    tick(timer, 4);
    EXPECT_EQ(timer.nbElapsedFrame(), 0u);
    EXPECT_FALSE(timer.enableCounter());
    timer.Start();
    tick(timer, 1);
    EXPECT_EQ(timer.nbElapsedFrame(), 1u);
}

TEST(FrameTimer, MadeBeforeTheFrameRateIsKnownItReadsZero) {
    // Needs any stage of an earlier test to have taken its frame rate with it.
    ASSERT_EQ(LuLudora::fps(), 0u);  // no framework yet
    FrameTimer timer;
    timer.Start();
    tick(timer, 150);
    EXPECT_EQ(timer.nbElapsedFrame(), 150u);
    // Frames still count at a rate of 0, but each time reads 0 instead of dividing by it.
    EXPECT_EQ(timer.elapsedMilliseconds(), 0u);
    EXPECT_EQ(timer.elapsedSeconds(), 0u);
    EXPECT_EQ(timer.minutes(), 0u);
    EXPECT_EQ(timer.seconds(), 0u);
    EXPECT_EQ(timer.milliseconds(), 0u);
}
