/*
 * Creates labels by style key through LabelFactory and compares them with a table of expected
 * boxes, fonts and alignments. Long texts are then set to see which styles shrink their font, and
 * one label is rendered to find where its letters and its debug border fall. The key is the value
 * of a LabelStyleType constant, which can differ from the constant's name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/LabelFactory.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Global/GlobalConf.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

using namespace Vx;
using display::HAlign;
using display::VAlign;

namespace {
// One expected label: the style key, box size, font name, requested size, weight and alignment.
// The last field tells whether text too long for the box gets a smaller font.
struct StyleCase {
    const char* style;
    double width, height;
    const char* font;
    double size;
    bool bold;
    HAlign h;
    VAlign v;
    bool shrinks;
};
const StyleCase kStyles[] = {
    {LabelStyleType::UiCom_LongButton_Title, 128, 32, "OpenSansBold", 40, true, HAlign::Right, VAlign::Top,
     false},
    {LabelStyleType::UiCom_LongButton_SubTitle, 128, 32, "OpenSansRegular", 35, false, HAlign::Right,
     VAlign::Top, false},
    {LabelStyleType::UiCom_CoinValue, 90, 50, "OpenSansBold", 55, true, HAlign::Right, VAlign::Center, true},
    {LabelStyleType::UiCom_InGame_Counter, 180, 80, "BmpOpenSansBold", 35, true, HAlign::Right,
     VAlign::Center, false},
    {LabelStyleType::UiPanel_ShopItem_Title, 220, 42, "OpenSansBold", 35, true, HAlign::Left, VAlign::Top,
     true},
    {LabelStyleType::UiPanel_ShopItem_Span, 220, 60, "OpenSansRegular", 15, false, HAlign::Left, VAlign::Top,
     false},
    {LabelStyleType::UiPanel_ButtonLong_Span, 92, 32, "OpenSansRegular", 20, false, HAlign::Right,
     VAlign::Center, false},
};
}  // namespace

TEST(LabelFactory, MakesEachStyleAsAWhiteUnkLabel) {
    uitest::registerFonts();
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(c.style);
        auto label = LabelFactory::createLabel(c.style);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), "unk");
        EXPECT_EQ(label->color(), 0xFFFFFFu);
        EXPECT_DOUBLE_EQ(label->boxWidth(), c.width);
        EXPECT_DOUBLE_EQ(label->boxHeight(), c.height);
        EXPECT_EQ(label->fontName(), c.font);
        EXPECT_DOUBLE_EQ(label->fontSize(), c.size);
        EXPECT_EQ(label->bold(), c.bold);
        EXPECT_EQ(label->hAlign(), c.h);
        EXPECT_EQ(label->vAlign(), c.v);
        // A number too long for the box: only the coin style and the card title shrink it.
        label->setText("123456789");
        // fontSize() is the size asked for and appliedFontSize() the one left after fitting, so a
        // smaller applied size means the label shrank.
        EXPECT_EQ(label->appliedFontSize() < c.size, c.shrinks);
    }
}

TEST(LabelFactory, ACardTitleWiderThanItsBlockShrinksInsteadOfLosingAWord) {
    uitest::registerFonts();
    auto title = LabelFactory::createLabel(LabelStyleType::UiPanel_ShopItem_Title);
    for (const char* name : {"Machine Gun", "Best Score Stat", "Shield"}) {
        SCOPED_TRACE(name);
        title->setText(name);
        // The bounds must stay inside the style's 220 by 42 box.
        EXPECT_LE(title->textBounds().width, 220);
        EXPECT_LE(title->textBounds().height, 42);  // one whole line
        // The style asks for 35; fitting may take it down to 25 but no further, so that these
        // names stay legible.
        EXPECT_GE(title->appliedFontSize(), 25);
    }
}

TEST(LabelFactory, KnowsTheStyleValuesNotTheConstantNames) {
    // This text is the constant's name, while its value is "UiPanel_Item_Title", so the lookup
    // finds nothing. An unknown key gives null, not a default label, and callers have to check for
    // it.
    EXPECT_EQ(LabelFactory::createLabel("UiPanel_ShopItem_Title"), nullptr);
    EXPECT_EQ(LabelFactory::createLabel("UiPanel_ShopItem_Span"), nullptr);
    EXPECT_EQ(LabelFactory::createLabel(""), nullptr);
    EXPECT_STREQ(LabelStyleType::UiPanel_ShopItem_Title, "UiPanel_Item_Title");
    EXPECT_STREQ(LabelStyleType::UiPanel_ShopItem_Span, "UiPanel_Item_Span");
    auto title = LabelFactory::createLabel("UiPanel_Item_Title");
    ASSERT_TRUE(title);
    // The same width as the 220 in the table above, here tied to the shared layout constant.
    EXPECT_DOUBLE_EQ(title->boxWidth(), CssSize::Shop_ItemCenterWidth);
}

TEST(LabelFactory, DrawsTheTextAndItsBoxOnlyUnderTheDebugSwitch) {
    uitest::registerFonts();
    auto label = LabelFactory::createLabel(LabelStyleType::UiPanel_ShopItem_Span);
    label->setText("Shoots the missiles in front of the plane");
    auto px = uitest::render(*label, 230, 70, CssColor::Black);
    EXPECT_GT(uitest::countNear(px.get(), {0, 0, 220, 25}, 0xFFFFFF, 40), 60);  // top left aligned
    // The text fills only the top of the 60 high box, so its last 15 rows stay empty.
    EXPECT_EQ(uitest::countNear(px.get(), {0, 45, 220, 15}, 0xFFFFFF, 40), 0);
    EXPECT_EQ(uitest::countNear(px.get(), {0, 59, 220, 1}, 0xFFFFFF, 0), 0);

    // Set after the label was made and drawn once, so the switch must be read at each draw. It is
    // global and has to be reset, or labels in later tests would get borders too.
    GlobalConf::DEBUG_DISPLAY_TEXTBOX_BORDER = true;
    px = uitest::render(*label, 230, 70, CssColor::Black);
    GlobalConf::DEBUG_DISPLAY_TEXTBOX_BORDER = false;
    // Row 59 and column 219 are the box's last ones; an unbroken border fills them with 220 and 60
    // white pixels.
    EXPECT_EQ(uitest::countNear(px.get(), {0, 59, 220, 1}, 0xFFFFFF, 0), 220);
    EXPECT_EQ(uitest::countNear(px.get(), {219, 0, 1, 60}, 0xFFFFFF, 0), 60);
}
