#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include "platform/display/Fonts.h"
#include "platform/display/TextLayout.h"
#include "platform/runtime/Files.h"

using namespace display;

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto bytes = runtime::files::read("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf");
        ASSERT_TRUE(bytes);
        Fonts::registerOutlineFont("Regular", std::make_shared<std::vector<std::uint8_t>>(*bytes));
    }
    void TearDown() override { Fonts::clear(); }
};

TEST_F(TextFieldTest, AlignmentPlacesTheTextInsideTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        bool left, top, right, bottom;  // which box edges the text touches
    };
    const Case cases[] = {{HAlign::Left, VAlign::Top, true, true, false, false},
                          {HAlign::Right, VAlign::Bottom, false, false, true, true},
                          {HAlign::Center, VAlign::Center, false, false, false, false}};
    for (const Case& c : cases) {
        TextField t(300, 100, "Loading", "Regular", 20, 0x999999);
        t.setHAlign(c.h);
        t.setVAlign(c.v);
        Rectangle b = t.textBounds();
        EXPECT_EQ(std::abs(b.x) < 1e-6, c.left);
        EXPECT_EQ(std::abs(b.y) < 1e-6, c.top);
        EXPECT_EQ(std::abs(b.right() - 300) < 1e-6, c.right);
        EXPECT_EQ(std::abs(b.bottom() - 100) < 1e-6, c.bottom);
        EXPECT_GT(b.width, 40);
        EXPECT_LT(b.width, 120);
    }
}

TEST_F(TextFieldTest, AutoScaleShrinksTheFontUntilTheTextFits) {
    TextField t(90, 50, "123456789", "Regular", 55, 0xFFFFFF);
    t.setWordWrap(false);
    EXPECT_GT(t.textWidth(), 90);
    t.setAutoScale(true);
    EXPECT_LE(t.textWidth(), 90);
    EXPECT_LT(t.appliedFontSize(), 55);
    EXPECT_GT(t.appliedFontSize(), 10);
}

TEST_F(TextFieldTest, WordWrapBreaksAtSpacesAndTextHeightCountsTheLines) {
    TextField one(400, 200, "Missiles avoided", "Regular", 15);
    TextField wrapped(70, 200, "Missiles avoided", "Regular", 15);
    EXPECT_NEAR(wrapped.textHeight(), 2 * one.textHeight(), 1e-6);
}

TEST(TextLayout, BreaksLongWordsAndKeepsExplicitLineBreaks) {
    auto measure = [](std::string_view s) { return static_cast<double>(s.size()); };
    auto lines = breakLines("ab cd\nabcdefgh", 4, true, measure);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "ab");
    EXPECT_EQ(lines[1].text, "cd");
    EXPECT_EQ(lines[2].text, "abcd");
    EXPECT_EQ(lines[3].text, "efgh");
    std::size_t i = 0;
    EXPECT_EQ(nextCodePoint("\xC3\xA9", i), U'é');
    i = 0;
    EXPECT_EQ(nextCodePoint("\xC3", i), 0xFFFDu);
}
