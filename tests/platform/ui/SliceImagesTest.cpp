#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "platform/display/TextureAtlas.h"
#include "platform/ui/SliceImages.h"

using namespace ui;
using uitest::rgbAt;
using uitest::rgbOf;

namespace {
// A 12 × 4 picture in three bands of 4: red, green, blue. The atlas keeps it twice: whole, and
// trimmed as if its first and last columns and its top row had been transparent.
std::shared_ptr<display::TextureAtlas> bandsAtlas() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 4, 32, SDL_PIXELFORMAT_RGBA32);
    const std::uint32_t colours[3] = {SDL_MapRGBA(s->format, 255, 0, 0, 255),
                                      SDL_MapRGBA(s->format, 0, 255, 0, 255),
                                      SDL_MapRGBA(s->format, 0, 0, 255, 255)};
    for (int i = 0; i < 3; ++i) {
        SDL_Rect r{i * 4, 0, 4, 4};
        SDL_FillRect(s, &r, colours[i]);
    }
    const char* xml = R"(<TextureAtlas imagePath="t.png">
        <SubTexture name="whole" x="0" y="0" width="12" height="4"/>
        <SubTexture name="trimmed" x="1" y="1" width="10" height="3" frameX="-1" frameY="-1" frameWidth="12" frameHeight="4"/>
      </TextureAtlas>)";
    return std::make_shared<display::TextureAtlas>(display::Texture::fromSurface(s), xml);
}
}  // namespace

TEST(ThreeSliceImage, StretchesTheMiddleAndKeepsTheCapsTrimmedOrNot) {
    auto atlas = bandsAtlas();
    for (const char* name : {"whole", "trimmed"}) {
        SCOPED_TRACE(name);
        const bool trimmed = std::string_view(name) == "trimmed";
        auto image = std::make_shared<ThreeSliceImage>(atlas->getTexture(name), 4, 4);
        EXPECT_DOUBLE_EQ(image->width(), 12);  // the untrimmed picture
        image->setWidth(40);
        image->setScale(2);  // 80 × 8 pixels: caps 8, middle 64
        EXPECT_DOUBLE_EQ(image->width(), 80);
        auto px = uitest::render(*image, 100, 10, 0x000000);
        // Trimming took the outer column of each cap and the top row: those stay background.
        EXPECT_EQ(rgbAt(px.get(), 1, 4), trimmed ? rgbOf(0) : rgbOf(0xFF0000));
        EXPECT_EQ(rgbAt(px.get(), 5, 4), rgbOf(0xFF0000));
        EXPECT_EQ(rgbAt(px.get(), 6, 1), trimmed ? rgbOf(0) : rgbOf(0xFF0000));
        EXPECT_EQ(rgbAt(px.get(), 10, 4), rgbOf(0x00FF00));
        EXPECT_EQ(rgbAt(px.get(), 69, 4), rgbOf(0x00FF00));
        EXPECT_EQ(rgbAt(px.get(), 74, 4), rgbOf(0x0000FF));
        EXPECT_EQ(rgbAt(px.get(), 78, 4), trimmed ? rgbOf(0) : rgbOf(0x0000FF));
        EXPECT_EQ(rgbAt(px.get(), 85, 4), rgbOf(0));
    }
}

TEST(ThreeSliceImage, NarrowerThanItsCapsShrinksThemAlike) {
    auto image = std::make_shared<ThreeSliceImage>(bandsAtlas()->getTexture("whole"), 4, 4);
    image->setWidth(4);
    image->setScale(10);  // caps of 2 units each, no middle
    auto px = uitest::render(*image, 60, 40);
    EXPECT_EQ(rgbAt(px.get(), 10, 20), rgbOf(0xFF0000));
    EXPECT_EQ(rgbAt(px.get(), 30, 20), rgbOf(0x0000FF));
    EXPECT_EQ(rgbAt(px.get(), 45, 20), rgbOf(0));
}

TEST(TiledImage, RepeatsThePictureAndCutsTheLastTiles) {
    auto tiled = std::make_shared<TiledImage>(bandsAtlas()->getTexture("whole"), 30, 6);
    auto px = uitest::render(*tiled, 40, 10);
    EXPECT_EQ(rgbAt(px.get(), 1, 1), rgbOf(0xFF0000));
    EXPECT_EQ(rgbAt(px.get(), 13, 1), rgbOf(0xFF0000));  // second tile
    EXPECT_EQ(rgbAt(px.get(), 25, 5), rgbOf(0xFF0000));  // third column of tiles, second row
    EXPECT_EQ(rgbAt(px.get(), 29, 5), rgbOf(0x00FF00));
    EXPECT_EQ(rgbAt(px.get(), 31, 1), rgbOf(0));  // cut at the box
    EXPECT_EQ(rgbAt(px.get(), 1, 7), rgbOf(0));
}
