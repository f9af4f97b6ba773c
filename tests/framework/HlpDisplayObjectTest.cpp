/*
 * Checks the placing helpers by computing positions for boxes of known size on a game screen of
 * known size, and the container helpers on small sprites. A position comes from a key and a margin
 * per axis, and the two axes do not affect each other. The screen helpers take their size from the
 * test stage, so it must exist while they run.
 */
#include "framework/Helper/HlpDisplayObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "LudoraTestStage.h"
#include "framework/Enums/EnumAlign.h"
#include "platform/display/Quad.h"

using namespace Ludora;
using display::Quad;

namespace {
// The stage is declared first, so it is built before the box and destroyed after it.
class HlpDisplayObjectTest : public ::testing::Test {
  protected:
    fixtures::LudoraTestStage stage;  // an 800 × 450 game screen
    Quad box{100, 50};
};
}  // namespace

TEST_F(HlpDisplayObjectTest, AlignmentKeysOnTheScreen) {
    // Vertical margin 10, horizontal margin 99; the other axis gets an unknown key and stays 0.
    struct Case {
        std::string_view vKey, hKey;
        double x, y;
    } cases[] = {
        {EnumVAlign::TOP_OUT, "", 0, -60},
        {EnumVAlign::TOP, "", 0, 10},
        {EnumVAlign::CENTER, "", 0, 200},
        {EnumVAlign::BOTTOM, "", 0, 390},
        {EnumVAlign::BOTTOM_OUT, "", 0, 460},
        {"", EnumHAlign::LEFTOUT, -199, 0},
        {"", EnumHAlign::LEFT, 99, 0},
        {"", EnumHAlign::CENTER, 350, 0},
        {"", EnumHAlign::RIGHT, 601, 0},
        {"", EnumHAlign::RIGHTOUT, 899, 0},
        {EnumVAlign::BOTTOM, EnumHAlign::CENTER, 350, 390},
        {"VAlignTopOut", "HAlignLeftout", 0, 0},  // the other case of the "out" letter is no key
        {"valigntop", "HAlignRight ", 0, 0},
    };
    // With a 100 × 50 box, the outer keys put it past the edge by the margin: -10 - 50 = -60 at
    // the top, 450 + 10 = 460 at the bottom. The inner ones keep it inside: 800 - 100 - 99 = 601
    // at the right. Centring ignores the margin: (800 - 100) / 2 = 350.
    for (const Case& c : cases) {
        display::Point p = HlpDisplayObject::GetPositionPointOnScreen(box, c.vKey, 10, c.hKey, 99);
        EXPECT_EQ(p.x, c.x) << c.vKey << " / " << c.hKey;
        EXPECT_EQ(p.y, c.y) << c.vKey << " / " << c.hKey;
    }
    // The vertical keys spell "out" with a small letter and the horizontal ones with a capital;
    // keys are compared exactly, so the spelling matters.
    EXPECT_EQ(EnumVAlign::TOP_OUT, "VAlignTopout");
    EXPECT_EQ(EnumVAlign::BOTTOM_OUT, "VAlignBottomout");
    EXPECT_EQ(EnumHAlign::LEFTOUT, "HAlignLeftOut");
    EXPECT_EQ(EnumHAlign::RIGHTOUT, "HAlignRightOut");
}

TEST_F(HlpDisplayObjectTest, SetPositionMovesBothCoordinatesAndMeasuresMirroredObjectsPositive) {
    box.setPosition(30, 40);
    // The unknown vertical key does not leave y at 40: both coordinates are written, and y becomes
    // 0.
    HlpDisplayObject::SetPositionOnScreen(box, "", 10, EnumHAlign::RIGHT, 0);
    EXPECT_EQ(box.x(), 700);
    EXPECT_EQ(box.y(), 0);

    Quad mirrored(100, 50);
    // Mirroring must not make the width negative, or the margin would be applied from the wrong
    // place.
    mirrored.setScaleX(-1);
    HlpDisplayObject::SetPositionOnScreen(mirrored, EnumVAlign::TOP_OUT, 0, EnumHAlign::RIGHTOUT, 5);
    EXPECT_EQ(mirrored.x(), 805);
    EXPECT_EQ(mirrored.y(), -50);

    Quad reference(300, 120);
    reference.setPosition(1000, 1000);  // the point is relative to the reference's own origin
    // x is (300 - 100) / 2 = 100 and y is 120 - 50 - 5 = 65; the reference's own position does not
    // enter.
    HlpDisplayObject::SetPositionPointFromDisplayObject(box, reference, EnumVAlign::BOTTOM, 5,
                                                        EnumHAlign::CENTER, 0);
    EXPECT_EQ(box.x(), 100);
    EXPECT_EQ(box.y(), 65);
}

TEST_F(HlpDisplayObjectTest, ContainerHelpers) {
    auto centred = HlpDisplayObject::CreateSpriteWithCenteredDisplayObject(std::make_shared<Quad>(100, 50));
    ASSERT_EQ(centred->numChildren(), 1u);
    // The child is shifted back by half its size, which puts its middle on the sprite's origin.
    EXPECT_EQ(centred->getChildAt(0)->x(), -50);
    EXPECT_EQ(centred->getChildAt(0)->y(), -25);

    EXPECT_EQ(HlpDisplayObject::GetLargerSide(box), 100);
    EXPECT_EQ(HlpDisplayObject::GetLargerSide(Quad(30, 80)), 80);

    display::Sprite row;
    auto grandChild = std::make_shared<Quad>(1, 1);
    auto inner = std::make_shared<display::Sprite>();
    inner->addChild(grandChild);
    row.addChild(std::make_shared<Quad>(10.5, 5))->setX(3.2);
    row.addChild(std::make_shared<Quad>(20, 5));
    row.addChild(inner);
    // Each child is placed from the one before it, and the first keeps its place, fraction
    // included. The third lands at 17 + 20 + 4 = 41.
    HlpDisplayObject::SetHorizontalMarginBetweenChild(row, 4);
    EXPECT_EQ(row.getChildAt(0)->x(), 3.2);
    EXPECT_EQ(row.getChildAt(1)->x(), 17);  // 3.2 + 10.5 + 4, fraction dropped
    EXPECT_EQ(row.getChildAt(2)->x(), 41);

    // Reaches the direct children only; the row itself and the grandchild stay touchable.
    HlpDisplayObject::SetAllChildNoneTouchable(row);
    for (std::size_t i = 0; i < row.numChildren(); ++i) EXPECT_FALSE(row.getChildAt(i)->touchable());
    EXPECT_TRUE(row.touchable());
    EXPECT_TRUE(grandChild->touchable());
}
