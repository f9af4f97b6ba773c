#include "platform/runtime/Application.h"

#include <gtest/gtest.h>

#include <ostream>

using runtime::WindowSize;

namespace runtime {
void PrintTo(const WindowSize& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}
}  // namespace runtime

TEST(PickWindowSize, SixteenByNineThatFitsWithItsDecorations) {
    struct Case {
        int usableWidth, usableHeight;
        WindowSize expected;
    };
    const Case cases[] = {
        {3840, 2160, {1920, 1080}},
        {2560, 1400, {1920, 1080}},
        {1920, 1080, {1600, 900}},  // 1920 × 1080 leaves no room for the title bar
        {1920, 1053, {1600, 900}},  // a panel takes 27 px
        {1366, 741, {1200, 675}},   // a 1366 × 768 laptop with a panel
        {1280, 800, {1280, 720}},
        {1024, 768, {1024, 576}},   // SDL's dummy display
        {1080, 1850, {1072, 603}},  // portrait: the width decides
        {800, 480, {736, 414}},
        {600, 400, {640, 360}},     // never smaller than 640 × 360
        {0, 0, {640, 360}},
    };
    for (const Case& c : cases) {
        const WindowSize size = runtime::pickWindowSize(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size, c.expected) << c.usableWidth << " x " << c.usableHeight;
        // Exactly 16:9: the game's rule then gives a stage of 800 × 450, not 800 × 448.
        EXPECT_EQ(size.width * 9, size.height * 16) << c.usableWidth << " x " << c.usableHeight;
        EXPECT_EQ(800 * size.height / size.width, 450);
    }
}
