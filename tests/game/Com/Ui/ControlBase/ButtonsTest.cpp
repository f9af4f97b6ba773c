/*
 * Builds each kind of button from atlas pictures or plain colours and checks it twice: by its
 * layout numbers and by the pixels it draws. uitest::render returns a pixel buffer, in which
 * countNear counts the pixels close to a colour inside a rectangle. The multi-state test also puts
 * its buttons on a Stage, so that a touch must find its way to the right callback. Fonts are
 * registered before each test because captions are drawn as text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Com/Ui/ControlBase/ButtonIco.h"
#include "game/Com/Ui/ControlBase/ButtonMultiState.h"
#include "game/Com/Ui/ControlBase/ButtonQuadTxt.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "platform/display/Stage.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

using namespace Vx;
using uitest::countNear;

namespace {
class ButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override { uitest::registerFonts(); }
};
}  // namespace

TEST_F(ButtonsTest, TitledButtonPutsItsCaptionAboveThePictureOnOneAxis) {
    auto picture = uitest::texture("UiHome", "Bt_Play");
    auto button = std::make_shared<ButtonTextureTitle>(nullptr, picture, "Play");
    // Measured in the button's own coordinates: the 32 high strip lies above the origin, hence y
    // -32, and 32 spare on either side of the picture makes the width 64 more.
    const display::Rectangle b = button->getBounds(button.get());
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.y, -32);
    EXPECT_DOUBLE_EQ(b.width, picture->width() + 64);
    EXPECT_DOUBLE_EQ(b.height, picture->height() + 32);
    EXPECT_DOUBLE_EQ(button->imBack->x(), 32);

    // Brings the strip down from -32..0 to 0..32; the render starts at 0, so the caption would
    // otherwise be cut off.
    button->setPosition(0, 32);
    const int w = static_cast<int>(b.width), h = static_cast<int>(b.height);
    auto px = uitest::render(*button, w, h, 0x000000);
    // White caption letters in the strip, none of the strip's corners drawn on.
    EXPECT_GT(countNear(px.get(), {0, 0, b.width, 32}, 0xFFFFFF), 40);
    EXPECT_EQ(countNear(px.get(), {0, 0, 20, 32}, 0xFFFFFF), 0);
    // The picture starts 32 in, under the strip.
    EXPECT_EQ(countNear(px.get(), {0, 32, 30, b.height - 32}, 0x000000, 0), 30 * (h - 32));
    // Under half of this area may be exactly the black backdrop, which leaves room for clear parts
    // of the picture.
    EXPECT_LT(countNear(px.get(), {32, 32, picture->width(), b.height - 32}, 0x000000, 0),
              static_cast<int>(picture->width() * (b.height - 32)) / 2);
}

TEST_F(ButtonsTest, IconButtonCentresItsIconOnItsBack) {
    auto back = uitest::texture("UiCom", "Comp_Lu_ButtonBackButtonCircle");
    auto icon = uitest::texture("UiCom", "Ico_Plus");
    auto button = std::make_shared<ButtonIco>(nullptr, icon, back);
    auto* iconImage = button->getChildAt(1);
    // Half the difference of the sizes joins the centres: a back 60 wide with an icon 20 wide
    // would give 20.
    EXPECT_DOUBLE_EQ(iconImage->x(), (back->width() - icon->width()) / 2);
    EXPECT_DOUBLE_EQ(iconImage->y(), (back->height() - icon->height()) / 2);
    auto px = uitest::render(*button, static_cast<int>(back->width()), static_cast<int>(back->height()));
    const double cx = back->width() / 2, cy = back->height() / 2;
    EXPECT_GT(countNear(px.get(), {cx - 2, cy - 2, 4, 4}, 0xFFFFFF, 40), 12);  // the plus, white
    EXPECT_EQ(countNear(px.get(), {cx - 2, cy - 2, 4, 4}, 0x000000, 40), 0);
}

TEST_F(ButtonsTest, QuadButtonIsItsColourWithAWhiteCaption) {
    auto button = std::make_shared<ButtonQuadTxt>(nullptr, "Collectables", 50, 32, 0x0000FF);
    EXPECT_DOUBLE_EQ(button->width(), 50);
    EXPECT_DOUBLE_EQ(button->height(), 32);
    auto px = uitest::render(*button, 60, 40);
    EXPECT_EQ(uitest::rgb(px.get(), 1, 1), 0x0000FFu);
    // Of the quad's 1600 pixels, those not exactly blue belong to the letters and their soft
    // edges.
    EXPECT_GT(50 * 32 - countNear(px.get(), {0, 0, 50, 32}, 0x0000FF, 0), 40);  // the caption
    EXPECT_EQ(countNear(px.get(), {50, 0, 10, 40}, 0x000000, 0), 400);          // the caption shrank to fit
    // On one line: the top and bottom thirds stay plain.
    EXPECT_EQ(
        countNear(px.get(), {0, 0, 50, 10}, 0x0000FF, 0) + countNear(px.get(), {0, 22, 50, 10}, 0x0000FF, 0),
        1000);
}

TEST_F(ButtonsTest, MultiStateShowsOnlyTheButtonAtItsState) {
    display::Stage stage(800, 450);
    const std::uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    std::vector<std::shared_ptr<BtCommandBase>> buttons;
    std::vector<int> taps(4, 0);
    // Each callback copies its own i but shares taps, so a tap raises only the counter of the
    // button it reached.
    for (int i = 0; i < 4; ++i)
        buttons.push_back(std::make_shared<ButtonTexture>([&taps, i] { ++taps[static_cast<std::size_t>(i)]; },
                                                          display::Texture::solid(88, 44, colours[i])));
    auto multi = std::make_shared<ButtonMultiState>(buttons);
    stage.addChild(multi);
    EXPECT_EQ(multi->state(), 0);
    multi->setState(2);
    multi->setState(4);  // outside the list: ignored
    EXPECT_EQ(multi->state(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->visible(), i == 2);

    auto px = uitest::render(*multi, 88, 44);
    EXPECT_EQ(uitest::rgb(px.get(), 40, 20), 0x0000FFu);
    // Down and up at one point make a tap; button 2 must count it once, and the hidden buttons
    // must not take it.
    stage.touchBegan(1, 40, 20);
    stage.touchEnded(1, 40, 20);
    EXPECT_EQ(taps, (std::vector<int>{0, 0, 1, 0}));
}
