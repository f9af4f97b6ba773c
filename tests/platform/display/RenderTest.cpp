/*
 * Draws small scenes through the software path and checks single pixels, and counts draw calls on
 * a back end that draws nothing. A tiny atlas of one red and one blue region, built in memory,
 * supplies the textures, so expected colours and places can be worked out by hand. The last test
 * builds its own renderer and engine to look at the edges of a letterboxed stage. Colours are
 * compared with some slack instead of exactly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/display/Engine.h"
#include "platform/display/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderToImage.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Files.h"

using namespace display;

namespace {
// A 4 × 2 page: left half red, right half blue, as an atlas of two 2 × 2 regions.
std::shared_ptr<TextureAtlas> twoColourAtlas() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect l{0, 0, 2, 2}, r{2, 0, 2, 2};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    auto page = Texture::fromSurface(s);
    // Blue is a trimmed region: its 2 × 2 pixels sit 1 in from the left and top of a 4 × 4 frame,
    // which the negative frameX and frameY express.
    const char* xml = R"(<TextureAtlas imagePath="t.png">
        <SubTexture name="red" x="0" y="0" width="2" height="2"/>
        <SubTexture name="blue" x="2" y="0" width="2" height="2" frameX="-1" frameY="-1" frameWidth="4" frameHeight="4"/>
      </TextureAtlas>)";
    return std::make_shared<TextureAtlas>(page, xml);
}

struct Rgba {
    int r, g, b, a;
};
// pixelAt gives red in the highest byte and alpha in the lowest, so opaque red, 0xFF0000FF,
// becomes 255, 0, 0, 255.
Rgba at(SDL_Surface* s, int x, int y) {
    std::uint32_t p = pixelAt(s, x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
            static_cast<int>(p & 255)};
}
}  // namespace

TEST(TextureAtlas, RegionsFramesAndPrefixOrder) {
    auto atlas = twoColourAtlas();
    auto blue = atlas->getTexture("blue");
    ASSERT_TRUE(blue);
    EXPECT_DOUBLE_EQ(blue->width(), 4);  // the untrimmed frame
    EXPECT_DOUBLE_EQ(blue->regionInBase().width, 2);
    EXPECT_EQ(atlas->getTexture("green"), nullptr);
    // Sorted by name: the XML lists red first.
    EXPECT_EQ(atlas->getNames(), (std::vector<std::string>{"blue", "red"}));
    EXPECT_EQ(atlas->getTextures("re").size(), 1u);
}

TEST(Render, AtlasImageTintedRotatedQuadAndTextLandOnTheirPixels) {
    auto atlas = twoColourAtlas();
    auto root = std::make_shared<Sprite>();

    auto red = std::make_shared<Image>(atlas->getTexture("red"));
    red->setScale(10);  // 20 × 20 at the top left
    root->addChild(red);

    auto trimmed = std::make_shared<Image>(atlas->getTexture("blue"));
    trimmed->setScale(10);  // frame 40 × 40 at (40, 0); the blue region sits 10 in, 20 × 20
    trimmed->setX(40);
    root->addChild(trimmed);

    auto tinted = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    tinted->setColor(0x00FF00);
    // With the pivot in the middle of the 20 × 20 square, the position names its centre and the
    // rotation turns it in place.
    tinted->setPivotX(10);
    tinted->setPivotY(10);
    tinted->setPosition(110, 30);
    tinted->setRotation(kPi / 4);  // a diamond around (110, 30)
    tinted->setAlpha(0.5);
    root->addChild(tinted);

    auto bytes = runtime::files::read("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf");
    ASSERT_TRUE(bytes);
    Fonts::registerOutlineFont("TestBold", std::make_shared<std::vector<std::uint8_t>>(*bytes));
    auto text = std::make_shared<TextField>(100, 30, "HI", "TestBold", 24, 0xFFFF00);
    text->setPosition(0, 60);
    root->addChild(text);

    SDL_Surface* img = renderToSurface(*root, 160, 100, 1.0, 0x000000);
    ASSERT_NE(img, nullptr);
    Rgba r = at(img, 10, 10);
    EXPECT_GT(r.r, 240);
    EXPECT_LT(r.b, 15);
    // The frame starts at x = 40 and its margin is 10 wide after scaling, so (45, 5) is margin and
    // (60, 20) is the middle of the blue square.
    Rgba frameMargin = at(img, 45, 5), blue = at(img, 60, 20);
    EXPECT_LT(frameMargin.b, 15);  // the trimmed margin stays empty
    EXPECT_GT(blue.b, 240);
    // The turned square reaches 10√2, about 14.1, along each axis. The point (101, 21) is 9 + 9 =
    // 18 away counted along both, so it is outside, though the unturned square would cover it.
    Rgba centre = at(img, 110, 30), corner = at(img, 101, 21);
    EXPECT_NEAR(centre.g, 128, 6);  // green at half alpha over black
    EXPECT_LT(centre.r, 10);
    EXPECT_LT(corner.g, 10);  // outside the diamond
    // Counts clearly yellow pixels over the field's whole 100 × 30 area, so the test does not
    // depend on where the letters fall or how their edges are smoothed.
    int yellow = 0;
    for (int y = 60; y < 90; ++y)
        for (int x = 0; x < 100; ++x)
            if (Rgba p = at(img, x, y); p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
    EXPECT_GT(yellow, 40);
    EXPECT_NE(text->textWidth(), 0);
    // Setting this variable to a path keeps the picture for viewing; it does not affect the
    // checks.
    if (const char* out = std::getenv("VX_RENDER_OUT")) savePng(img, out);
    SDL_FreeSurface(img);
    // The font registry is static, so TestBold would otherwise stay for later tests.
    Fonts::clear();
}

TEST(Render, ImagesOfOneAtlasGoOutInOneDrawCall) {
    auto atlas = twoColourAtlas();
    runtime::NativeStage native(800, 450);
    Engine engine(native, {0, 0, 800, 450}, nullptr, std::make_unique<NullBackend>(800, 450));
    engine.createContextNow();
    engine.start();
    for (int i = 0; i < 500; ++i) {
        // Regions alternate, and each image has its own rotation, but all share one page, which is
        // what lets them go out together.
        auto img = std::make_shared<Image>(atlas->getTexture(i % 2 ? "red" : "blue"));
        img->setRotation(i * 0.1);
        img->setAlpha(0.5);
        engine.stage().addChild(img);
    }
    engine.advanceFrame(1.0 / 60);
    EXPECT_EQ(engine.lastFrameDrawCalls(), 2);  // the stage's background, then every image
    auto plain = std::make_shared<Quad>(5, 5);
    engine.stage().addChild(plain);
    engine.stage().addChild(std::make_shared<Image>(atlas->getTexture("red")));
    engine.advanceFrame(1.0 / 60);
    // Background, the 500 images, the untextured quad, the last image. That image shares the atlas
    // page but must be drawn after the quad, so it cannot join the earlier batch.
    EXPECT_EQ(engine.lastFrameDrawCalls(), 4);
}

// A stage letterboxed in a window whose bars do not end on whole pixels: a pixel is the stage's when
// its centre lies in the viewport, and nothing, not even a child that hangs outside the stage,
// draws into the bars.
TEST(Render, NothingOfTheStageReachesTheBarsAroundItsViewport) {
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {{"bars of 0.8 above and below", 940, 528},
                          {"bars of 106.8 above and below", 940, 740},
                          {"bars of 30.86 left and right", 1001, 526}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tighter side decides: for 940 × 528 it is 940 / 800 = 1.175, so the stage is 526.4
        // high and each bar is (528 - 526.4) / 2 = 0.8.
        const double scale = std::min(c.w / 800.0, c.h / 448.0);
        const Rectangle vp{(c.w - 800 * scale) / 2, (c.h - 448 * scale) / 2, 800 * scale, 448 * scale};
        SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(img);
        {
            // The inner block ends the engine, and with it the back end that uses the renderer,
            // before the renderer is destroyed below.
            runtime::NativeStage native(c.w, c.h);
            Engine engine(native, {0, 0, 800, 448}, nullptr, std::make_unique<SdlBackend>(renderer, false));
            engine.createContextNow();
            engine.setViewPort(vp);
            engine.stage().setColor(0x0000FF);
            // Red all round the stage, just outside it, as a cloud drifting in from above would be.
            for (const Rectangle& r : {Rectangle{-40, -40, 880, 40}, Rectangle{-40, 448, 880, 40},
                                       Rectangle{-40, 0, 40, 448}, Rectangle{800, 0, 40, 448}}) {
                // Each quad touches the stage's edge and reaches 40 units outwards, so drawing
                // even slightly past the viewport would show red.
                auto q = std::make_shared<Quad>(r.width, r.height, 0xFF0000);
                q->setPosition(r.x, r.y);
                engine.stage().addChild(q);
            }
            engine.render();
        }
        int leaks = 0, holes = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const Rgba p = at(img, x, y);
                // Judged at the pixel's centre: with a bar of 0.8, row 0 has its centre at 0.5 and
                // belongs to the bar, while row 1, at 1.5, belongs to the stage and must be fully
                // blue.
                if (vp.contains(x + 0.5, y + 0.5))
                    holes += !(p.b > 240 && p.r < 15);
                else
                    leaks += p.r > 15 || p.b > 15;
            }
        EXPECT_EQ(leaks, 0);
        EXPECT_EQ(holes, 0);
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(img);
    }
}
