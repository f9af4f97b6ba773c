#include "framework/Debug/AnalyserFrameRate.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "framework/Core/LuScene.h"

using namespace Ludora;

namespace {
// Runs frames of the framework and the analyser together, as the console does.
void run(test::Harness& h, AnalyserFrameRate& analyser, int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        h.frame(seconds);
        analyser.Update();
    }
}
}  // namespace

TEST(AnalyserFrameRate, AveragesEachCompleteWindowOfFpsFrames) {
    const struct {
        int frames;
        double seconds;
        double fps, deltaTime;
    } cases[] = {
        {59, 1.0 / 60, 0, 0},  // no complete window yet
        {60, 1.0 / 60, 60, 0.017},  {60, 1.0 / 50, 50, 0.02},
        {90, 1.0 / 30, 30, 0.033},  // the half window after the first does not count
        {120, 1.0 / 40, 40, 0.025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames of " + std::to_string(c.seconds));
        test::Harness h(800, 450);
        h.ready();
        LuLudora::setScene(std::make_shared<LuScene>());
        AnalyserFrameRate analyser(LuLudora::scene());
        run(h, analyser, c.frames, c.seconds);
        EXPECT_DOUBLE_EQ(analyser.fpsComputedAverage(), c.fps);
        EXPECT_DOUBLE_EQ(analyser.deltaTimeAverage(), c.deltaTime);
        EXPECT_EQ(analyser.parentLuScene(), LuLudora::scene());
    }
}

TEST(AnalyserFrameRate, StartBeginsANewWindow) {
    test::Harness h(800, 450);
    h.ready();
    LuLudora::setScene(std::make_shared<LuScene>());
    AnalyserFrameRate analyser;
    run(h, analyser, 90, 1.0 / 60);
    analyser.Start();
    EXPECT_EQ(analyser.fpsComputedAverage(), 0);
    EXPECT_EQ(analyser.deltaTimeAverage(), 0);
    // With the 30 frames from before the start, a window would have closed here.
    run(h, analyser, 30, 1.0 / 60);
    EXPECT_EQ(analyser.fpsComputedAverage(), 0);
    run(h, analyser, 30, 1.0 / 60);
    EXPECT_DOUBLE_EQ(analyser.fpsComputedAverage(), 60);
}
