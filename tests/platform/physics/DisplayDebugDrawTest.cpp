#include "platform/physics/DisplayDebugDraw.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/display/RenderToImage.h"

namespace physics::testing {
namespace {

struct Frame {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    explicit Frame(DisplayDebugDraw& drawer)
        : surface(display::renderToSurface(*drawer.display(), 300, 100), SDL_FreeSurface) {}
    // 0xRRGGBB of a pixel.
    std::uint32_t at(int x, int y) const { return display::pixelAt(surface.get(), x, y) >> 8; }
    int lit() const {
        int n = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) n += at(x, y) != 0;
        return n;
    }
};

int brightest(std::uint32_t rgb) {
    return static_cast<int>(std::max({rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF}));
}

TEST_F(PhysicsFixture, DisplayDebugDrawOutlinesAndFillsTheShapesWithinItsArea) {
    make(hero, Shape::box(40.0, 20.0), {50.0, 50.0});
    make(enemy, Shape::circle(20.0), {150.0, 50.0});
    make(enemy, Shape::box(20.0, 20.0), {250.0, 50.0});  // outside the 200-wide area
    DisplayDebugDraw drawer(200.0, 100.0);
    drawer.clear();
    drawer.draw(space);
    drawer.flush();

    Frame frame(drawer);
    // The top edge runs along y = 40; whichever row the rasteriser gives it.
    std::uint32_t boxEdge = 0;
    for (int y = 38; y <= 41; ++y)
        if (brightest(frame.at(50, y)) > brightest(boxEdge)) boxEdge = frame.at(50, y);
    const std::uint32_t boxInside = frame.at(50, 50);
    EXPECT_GT(brightest(boxEdge), 200);   // the outline is drawn opaque
    EXPECT_GT(brightest(boxInside), 20);  // the fill is faint
    EXPECT_LT(brightest(boxInside), 120);
    EXPECT_NE(frame.at(150, 30), 0u);       // circle rim
    EXPECT_NE(frame.at(150, 50), 0u);       // circle fill
    EXPECT_EQ(frame.at(100, 50), 0u);       // between the shapes
    EXPECT_EQ(frame.at(133, 33), 0u);       // beside the circle, inside its box
    EXPECT_NE(boxEdge, frame.at(150, 30));  // two kinds, two colours
    EXPECT_EQ(frame.at(250, 50), 0u);
    EXPECT_EQ(drawer.display()->hitTest({50.0, 50.0}), nullptr);
}

TEST_F(PhysicsFixture, DisplayDebugDrawShowsAFrameOnlyOnceItIsFlushed) {
    Body& body = make(hero, Shape::box(40.0, 20.0), {50.0, 50.0});
    DisplayDebugDraw drawer(300.0, 100.0);
    EXPECT_EQ(Frame(drawer).lit(), 0);
    drawer.clear();
    drawer.draw(space);
    EXPECT_EQ(Frame(drawer).lit(), 0);
    drawer.flush();
    const int shown = Frame(drawer).lit();
    EXPECT_GT(shown, 300);

    // The next frame is built while the last one stays on screen.
    body.setPosition({200.0, 50.0});
    drawer.clear();
    drawer.draw(space);
    EXPECT_NE(Frame(drawer).at(50, 45), 0u);
    drawer.flush();
    Frame moved(drawer);
    EXPECT_EQ(moved.at(50, 45), 0u);
    EXPECT_NE(moved.at(200, 45), 0u);
    EXPECT_EQ(moved.lit(), shown);

    space.remove(body);
    drawer.clear();
    drawer.draw(space);
    drawer.flush();
    EXPECT_EQ(Frame(drawer).lit(), 0);
}

}  // namespace
}  // namespace physics::testing
