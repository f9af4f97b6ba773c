/*
 * Checks two small display objects by rendering them onto a known backdrop and reading single
 * pixels just inside and just outside each expected edge. One centres a picture in a fixed box,
 * the other draws text on a coloured block that has to be refreshed after a resize.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Com/Ui/ControlBaseExt/ImageQuadCentered.h"
#include "game/Com/Ui/ControlBaseExt/TextFieldExt.h"
#include "game/Global/GlobalConf.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

using namespace Vx;

TEST(ImageQuadCentered, CentresThePictureInAnInvisibleBoxOfFixedSize) {
    auto picture = display::Texture::solid(40, 20, 0xFF00FF00);
    ImageQuadCentered cell(picture, 88, 122);
    EXPECT_DOUBLE_EQ(cell.width(), 88);
    EXPECT_DOUBLE_EQ(cell.height(), 122);
    auto px = uitest::render(cell, 100, 130, 0x000000);
    EXPECT_EQ(uitest::rgb(px.get(), 44, 61), 0x00FF00u);
    // (88 - 40) / 2 = 24 and (122 - 20) / 2 = 51; the next two checks step one pixel left and one
    // pixel up from these edges.
    EXPECT_EQ(uitest::rgb(px.get(), 24, 51), 0x00FF00u);  // top left of the picture: (24, 51)
    EXPECT_EQ(uitest::rgb(px.get(), 23, 61), 0x000000u);
    EXPECT_EQ(uitest::rgb(px.get(), 44, 50), 0x000000u);
    EXPECT_EQ(uitest::rgb(px.get(), 2, 2), 0x000000u);  // the box shows nothing

    // A picture larger than the box overflows it evenly on both sides.
    ImageQuadCentered small(display::Texture::solid(100, 10, 0xFF00FF00), 80, 10);
    EXPECT_DOUBLE_EQ(small.getChildAt(1)->x(), -10);

    GlobalConf::DEBUG_DISPLAY_IMAGE_QUADCENTERED = true;
    ImageQuadCentered shown(picture, 88, 122);
    // Reset before the render, so the box must take the switch at construction.
    GlobalConf::DEBUG_DISPLAY_IMAGE_QUADCENTERED = false;
    px = uitest::render(shown, 100, 130, 0x000000);
    EXPECT_TRUE(uitest::isNear(px.get(), 2, 2, 0x800080));  // magenta at half alpha
}

TEST(TextFieldExt, DrawsDarkTextOnItsBackgroundBlock) {
    uitest::registerFonts();
    TextFieldExt band(300, 40, "Error your are not connected", "OpenSansBold", 15, 0x333333, 0xF2001F, 0.5);
    EXPECT_FALSE(band.bold());
    auto px = uitest::render(band, 320, 50, 0xFFFFFF);
    // Each channel is halfway to 255: 242 gives about 248, 0 about 128 and 31 gives 143, hence a
    // near match.
    EXPECT_TRUE(uitest::isNear(px.get(), 2, 2, 0xF88090));  // red at half alpha on white
    EXPECT_EQ(uitest::rgb(px.get(), 310, 45), 0xFFFFFFu);
    EXPECT_GT(uitest::countNear(px.get(), {0, 0, 300, 40}, 0x333333, 30), 50);

    band.setWidth(310);  // the box grows; the block follows only when told
    band.setHeight(45);
    px = uitest::render(band, 320, 50, 0xFFFFFF);
    // (305, 42) is outside the old 300 by 40 block but inside the new 310 by 45 box.
    EXPECT_EQ(uitest::rgb(px.get(), 305, 42), 0xFFFFFFu);
    band.refreshBackground();
    px = uitest::render(band, 320, 50, 0xFFFFFF);
    EXPECT_TRUE(uitest::isNear(px.get(), 305, 42, 0xF88090));
}
