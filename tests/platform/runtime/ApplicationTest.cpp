/*
 * Checks how the first window size is picked and how the application loop ends. The size cases are
 * plain arithmetic and need no window. The ending cases run a whole Application: runUntilEnded()
 * posts an action to the main queue, starts the loop and returns the exit status with the number
 * of Closing events. NativeApplication and MainQueue are shared by the whole process, so they are
 * reset around a run.
 */
#include "platform/runtime/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>

#include "platform/runtime/Fatal.h"
#include "platform/runtime/MainQueue.h"

using runtime::WindowSize;

namespace runtime {
// Has to sit in WindowSize's own namespace, where googletest finds it by argument lookup.
void PrintTo(const WindowSize& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}
}  // namespace runtime

TEST(PickWindowSize, SixteenByNineThatFitsWithItsDecorations) {
    struct Case {
        int usableWidth, usableHeight;
        WindowSize expected;
    };
    // The expected sizes are whole multiples of 16 x 9. A width of 1080 holds 67 times 16, giving
    // 1072 x 603. For 800 x 480, a full-width 800 x 450 would leave only 30 px of height, so a
    // smaller one is expected.
    const Case cases[] = {
        {3840, 2160, {1920, 1080}}, {2560, 1400, {1920, 1080}},
        {1920, 1080, {1600, 900}},  // 1920 × 1080 leaves no room for the title bar
        {1920, 1053, {1600, 900}},  // a panel takes 27 px
        {1366, 741, {1200, 675}},   // a 1366 × 768 laptop with a panel
        {1280, 800, {1280, 720}},   {1024, 768, {1024, 576}},  // SDL's dummy display
        {1080, 1850, {1072, 603}},                             // portrait: the width decides
        {800, 480, {736, 414}},     {600, 400, {640, 360}},    // never smaller than 640 × 360
        {0, 0, {640, 360}},
    };
    for (const Case& c : cases) {
        const WindowSize size = runtime::pickWindowSize(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size, c.expected) << c.usableWidth << " x " << c.usableHeight;
        // Exactly 16:9: the game's rule then gives a stage of 800 × 450, not 800 × 448.
        EXPECT_EQ(size.width * 9, size.height * 16) << c.usableWidth << " x " << c.usableHeight;
        // Integer division makes this strict: 1072 x 603 gives exactly 450, while a height of 602
        // would give 449.
        EXPECT_EQ(800 * size.height / size.width, 450);
    }
}

namespace {
// A real window on SDL's dummy driver; `during` runs inside the first frame.
struct Ending {
    // Neither of the statuses the tests expect, so it cannot pass for a result.
    int status = -1;
    int closings = 0;
};
Ending runUntilEnded(const std::function<void()>& during) {
    runtime::NativeApplication::instance().resetForTests();
    Ending ending;
    {
        runtime::Application app({"test", 320, 180});
        app.stage().addEventListener(runtime::events::Closing, [&](runtime::Event&) { ++ending.closings; });
        // Posted before run() so that it executes with the loop already going.
        runtime::MainQueue::post(during);
        ending.status = app.run();
    }
    // Runs after the application is destroyed, so leftover tasks and a pending exit request cannot
    // reach the next run.
    runtime::MainQueue::clear();
    runtime::NativeApplication::instance().resetForTests();
    return ending;
}
}  // namespace

TEST(Application, TerminationSignalsEndTheLoopAsClosingTheWindowDoes) {
    for (int signal : {SIGTERM, SIGINT}) {
        // raise() delivers the signal to this thread at once; without a handler installed by then
        // it would kill the test program.
        const Ending ending = runUntilEnded([signal] { std::raise(signal); });
        EXPECT_EQ(ending.status, 0) << signal;
        EXPECT_EQ(ending.closings, 1) << signal;
    }
}

TEST(Application, ExitStatusIsOneAfterAFatalErrorAndZeroOtherwise) {
    struct Case {
        const char* name;
        std::function<void()> during;
        int status;
    };
    const Case cases[] = {
        {"exit request", [] { runtime::NativeApplication::instance().requestExit(); }, 0},
        {"fatal error", [] { runtime::reportFatal("test: content missing"); }, 1},
        {"fatal error, then a plain request",
         [] {
             // The later plain request must not turn the status of 1 back into 0.
             runtime::reportFatal("test: content missing");
             runtime::NativeApplication::instance().requestExit();
         },
         1},
        {"window closed",
         [] {
             SDL_Event e{};
             e.type = SDL_QUIT;
             // SDL copies the event into its queue, so the local variable may go out of scope.
             SDL_PushEvent(&e);
         },
         0},
    };
    for (const Case& c : cases) {
        const Ending ending = runUntilEnded(c.during);
        EXPECT_EQ(ending.status, c.status) << c.name;
        EXPECT_EQ(ending.closings, 1) << c.name;
    }
}
