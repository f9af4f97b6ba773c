/*
 * Builds price tags for values from one to ten digits and measures their label and coin, checking
 * that long numbers shrink to fit a fixed box while the coin stays in place.
 */
#include "game/Com/Ui/Uca/Shop/UcPrice.h"

#include <gtest/gtest.h>

#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

using PriceTest = test::WorldTest;

TEST_F(PriceTest, ShowsTheValueWithTheCoinRightOfTheLabelsBox) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {{0, "0"}, {380, "380"}, {35000, "35000"}, {1234567890, "1234567890"}};
    // Larger than any real font size, so the first case passes the comparison.
    double lastSize = 1e9;
    Ludora::IPackAssets* asset = Vx::GlobalProperties::bll->assetGame().get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto tag = std::make_shared<Vx::UcPrice>(asset, c.value);
        auto& label = *tag->textField;
        EXPECT_EQ(label.text(), c.text);
        EXPECT_DOUBLE_EQ(label.boxWidth(), 90);
        EXPECT_DOUBLE_EQ(label.boxHeight(), 50);
        // The longer the value, the smaller the text, always inside the box.
        EXPECT_LE(label.appliedFontSize(), lastSize);
        lastSize = label.appliedFontSize();
        EXPECT_LE(label.textBounds().right(), 90 + 1e-9);
        EXPECT_GE(label.textBounds().x, -1e-9);
        ASSERT_EQ(tag->numChildren(), 2u);
        const display::DisplayObject& coin = *tag->getChildAt(1);
        // The box is 90 wide and the coin stands 4 beyond it, however short the text.
        EXPECT_DOUBLE_EQ(coin.x(), 94);
        EXPECT_NEAR(coin.y() + coin.height() / 2, 25, 1);
    }
    // The loop also accepts equal sizes, so this proves that the text really did shrink.
    EXPECT_LT(lastSize, std::make_shared<Vx::UcPrice>(asset, 0)->textField->appliedFontSize());
}

}  // namespace
